// The arithmetic of the zoom and pan commands, in paint box pixels.
#ifndef NYPLOT_APP_NAVIGATION_STEPS_H
#define NYPLOT_APP_NAVIGATION_STEPS_H

#include <array>
#include <optional>

#include "platform/geometry.h"

namespace nyplot {

// The pan pad's buttons in the order of their tags.
enum class TPanButton { btC, btUL, btU, btUR, btR, btDR, btD, btDL, btL };
constexpr int kPanButtonCount = 9;

// The button of the opposite direction, by tag.
constexpr std::array<TPanButton, kPanButtonCount> kPanTable = {
    TPanButton::btC, TPanButton::btDR, TPanButton::btD,  TPanButton::btDL, TPanButton::btL,
    TPanButton::btUL, TPanButton::btU, TPanButton::btUR, TPanButton::btR};

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value);

TRect ZoomInRect(int width, int height, int zoomStep);
TRect ZoomOutRect(int width, int height, int zoomStep);
// One wheel notch: zooms in (or out) by the zoom step, keeping the pixel
// under the pointer where it is.
TRect WheelZoomRect(int width, int height, int zoomStep, TPoint pointer, bool zoomIn);

// The offset a sideways turn of the wheel (or Shift with the wheel) hands
// to the view's Pan: a notch of 120 pans as far as a pan button, forward
// (positive) to the left, as scrolling goes.
TPoint WheelPanOffset(int width, int panStep, int angleDelta);

// The offset handed to the view's Pan for `button` (after any swap by the
// pan direction); nothing for btC, which zooms all instead.
std::optional<TPoint> PanOffset(TPanButton button, int width, int height, int panStep);

}  // namespace nyplot

#endif
