// LB: a text label at the current point. The interpreter lays out nothing;
// it keeps text, position, size, direction and origin for the viewer.
#include <cmath>
#include <cstring>

#include "commands.h"
#include "drawing.h"

namespace nyplot {
namespace {

constexpr double kRadiansPerTenth = 3.14159265358979323846 / 1800;

// Where the reference point lies on the text by the label origin: 1 to 9
// (11 to 19 alike) count left to right in columns of bottom, middle, top.
struct OriginShare {
  double along;  // of the text's length, from its start
  double up;     // of the cell height, from the cell's bottom
};

OriginShare origin_share(int32_t origin) {
  if (origin > 10) origin -= 10;
  if (origin < 1 || origin > 9) origin = 1;
  return {(origin - 1) / 3 * 0.5, (origin - 1) % 3 * 0.5};
}

// The label's character cells, turned by its direction, enter the extents;
// a label without a printable character only by its point.
void enter_text_box(Extents& extents, const LabelNode& node, double x, double y) {
  std::size_t printable = 0;
  for (const char* c = node.text; *c != '\0'; ++c)
    if (static_cast<unsigned char>(*c) >= ' ') ++printable;
  extents.enter(static_cast<float>(x), static_cast<float>(y));
  if (printable == 0) return;
  const double length = static_cast<double>(printable) * node.charWidth;
  const double height = node.charHeight;
  const OriginShare share = origin_share(node.origin);
  const double angle = node.direction * kRadiansPerTenth;
  const double c = std::cos(angle), s = std::sin(angle);
  for (const double u : {-share.along * length, (1 - share.along) * length})
    for (const double v : {-share.up * height, (1 - share.up) * height})
      extents.enter(static_cast<float>(x + u * c - v * s), static_cast<float>(y + u * s + v * c));
}

}  // namespace

void label(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  // The text runs to the label terminator; a NUL byte ends it earlier.
  std::size_t length = 0;
  while (params[length] != '\0' && params[length] != state.labelTerminator) ++length;
  if (length > static_cast<std::size_t>(kMaxLabelLength)) length = kMaxLabelLength;

  // A label whose point lies outside the soft-clip window is not drawn.
  const PointD at = on_page(state, state.x, state.y);
  if (!label_in_window(state, at)) return;
  LabelNode& node = state.labels.empty();
  node.prefix = pen_prefix(state, 0);
  node.origin = state.characters.origin;
  // Labels turn with the coordinate system.
  node.direction = state.characters.direction + 10 * state.coords.rotation();
  node.x = truncated(at.x);
  node.y = truncated(at.y);
  // The sizes are floats; widening them before the product keeps their
  // float error, so 0.2 cm gives 111 and not 110.
  node.charWidth = truncated(std::ceil(static_cast<double>(state.characters.width) * 550));
  node.charHeight = truncated(std::ceil(static_cast<double>(state.characters.height) * 500));
  std::memset(node.text, 0, sizeof node.text);
  std::memcpy(node.text, params, length);
  state.labels.add(run.pool);
  enter_text_box(state.extents, node, at.x, at.y);
}

}  // namespace nyplot
