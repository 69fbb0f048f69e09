#include "platform/testing/recording_canvas.h"

#include <utility>

#include "platform/exceptions.h"

namespace nyplot {

std::vector<std::string> TRecordingCanvas::CallNames() const {
  std::vector<std::string> names;
  names.reserve(Calls.size());
  for (const TCanvasCall& call : Calls) names.push_back(call.Name);
  return names;
}

std::vector<TCanvasCall> TRecordingCanvas::CallsNamed(const std::string& name) const {
  std::vector<TCanvasCall> calls;
  for (const TCanvasCall& call : Calls)
    if (call.Name == name) calls.push_back(call);
  return calls;
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points) {
  std::vector<int32_t> args;
  args.reserve(points.size() * 2);
  for (const TPoint& point : points) {
    args.push_back(point.X);
    args.push_back(point.Y);
  }
  Record("Polygon", std::move(args));
}

void TRecordingCanvas::Record(std::string name, std::vector<int32_t> args, std::string text) {
  if (FailAfter == 0) throw EInOutError("Canvas does not allow drawing");
  if (FailAfter > 0) --FailAfter;
  Calls.push_back({std::move(name), std::move(args), std::move(text), Pen, Brush, Font});
}

}  // namespace nyplot
