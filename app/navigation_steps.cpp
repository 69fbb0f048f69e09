#include "app/navigation_steps.h"

#include <cfenv>
#include <cmath>
#include <utility>

namespace nyplot {

int RoundEven(double value) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(saved);
  return static_cast<int>(rounded);
}

TRect ZoomInRect(int width, int height, int zoomStep) {
  const int shrunkWidth = RoundEven(width * 100.0 / (100 + zoomStep));
  const int dx = RoundEven(shrunkWidth * 0.01 * zoomStep);
  const int shrunkHeight = RoundEven(height * 100.0 / (100 + zoomStep));
  const int dy = RoundEven(shrunkHeight * 0.01 * zoomStep);
  return TRect{dx, dy, width - dx, height - dy};
}

TRect ZoomOutRect(int width, int height, int zoomStep) {
  const int dx = RoundEven(width * 0.01 * zoomStep);
  const int dy = RoundEven(height * 0.01 * zoomStep);
  return TRect{-dx, -dy, width + dx, height + dy};
}

TRect WheelZoomRect(int width, int height, int zoomStep, TPoint pointer, bool zoomIn) {
  const double factor = zoomIn ? 100.0 / (100 + zoomStep) : (100 + zoomStep) / 100.0;
  auto span = [factor](int at, int size) {
    return std::pair{RoundEven(at - at * factor), RoundEven(at + (size - at) * factor)};
  };
  const auto [left, right] = span(pointer.X, width);
  const auto [top, bottom] = span(pointer.Y, height);
  return TRect{left, top, right, bottom};
}

TPoint WheelPanOffset(int width, int panStep, int angleDelta) {
  const int kx = (width / 100) * panStep;
  return TPoint{RoundEven(-kx * angleDelta / 120.0), 0};
}

std::optional<TPoint> PanOffset(TPanButton button, int width, int height, int panStep) {
  const int kx = (width / 100) * panStep;
  const int ky = (height / 100) * panStep;
  int left = 0, up = 0, right = 0, down = 0;
  switch (button) {
    case TPanButton::btC: return std::nullopt;
    case TPanButton::btL: left = kx; break;
    case TPanButton::btU: up = ky; break;
    case TPanButton::btR: right = kx; break;
    case TPanButton::btD: down = ky; break;
    case TPanButton::btUL: left = kx - 10; up = ky - 10; break;
    case TPanButton::btUR: right = kx - 10; up = ky - 10; break;
    case TPanButton::btDL: left = kx - 10; down = ky - 10; break;
    case TPanButton::btDR: right = kx - 10; down = ky - 10; break;
  }
  return TPoint{left - right, down - up};
}

}  // namespace nyplot
