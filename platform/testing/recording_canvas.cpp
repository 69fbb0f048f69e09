#include "platform/testing/recording_canvas.h"

#include <utility>

namespace nyplot {

std::vector<std::string> TRecordingCanvas::CallNames() const {
  std::vector<std::string> names;
  names.reserve(Calls.size());
  for (const TCanvasCall& call : Calls) names.push_back(call.Name);
  return names;
}

void TRecordingCanvas::Record(std::string name, std::vector<int32_t> args, std::string text) {
  Calls.push_back({std::move(name), std::move(args), std::move(text), Pen, Brush, Font});
}

}  // namespace nyplot
