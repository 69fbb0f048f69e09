#include "label_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "angles.h"
#include "drawing.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

constexpr double kMaxSlant = 89;  // degrees either way: a byte's worth of lean

// The label's characters, turned by its direction and leaning by its
// slant, enter the extents as the viewer draws them; a label without a
// printable character enters only by its point.
void enter_text_box(Extents& extents, const InterpreterState& state, const LabelNode& node, double x, double y) {
  std::size_t printable = 0;
  for (const char* c = node.text; *c != '\0'; ++c)
    if (static_cast<unsigned char>(*c) >= ' ') ++printable;
  extents.enter(static_cast<float>(x), static_cast<float>(y));
  if (printable == 0) return;
  const double width = kUnitsPerCm * state.characters.width, height = kUnitsPerCm * state.characters.height;
  const double length = kCellShare * width * static_cast<double>(printable - 1) + width;
  const OriginShare share = origin_share(node.origin);
  const double start = -share.along * length + share.offsetAlong * width;
  const double base = -share.up * height + share.offsetUp * height;
  const double lean = std::tan(static_cast<int8_t>(node.prefix.fill) * kRadiansPerDegree) * height;
  const double angle = node.direction * kRadiansPerTenth;
  const double c = std::cos(angle), s = std::sin(angle);
  for (const double v : {base, base + height})
    for (const double u : {start, start + length}) {
      const double along = u + (v - base) / height * lean;
      extents.enter(static_cast<float>(x + along * c - v * s), static_cast<float>(y + along * s + v * c));
    }
}

// SL's tangent as the signed whole degrees the record's fill byte holds.
uint8_t slant_byte(float tangent) {
  const double degrees = std::clamp(std::nearbyint(std::atan(tangent) * kDegreesPerRadian), -kMaxSlant, kMaxSlant);
  if (!std::isfinite(degrees)) return 0;
  return static_cast<uint8_t>(static_cast<int8_t>(degrees));
}

}  // namespace

OriginShare origin_share(int32_t origin) {
  const bool offset = origin > 10 && origin < 20;
  if (offset) origin -= 10;
  if (origin < 1 || origin > 9) origin = 1;
  const int column = (origin - 1) / 3, row = (origin - 1) % 3;
  OriginShare share{column * 0.5, row * 0.5};
  if (offset) {
    share.offsetAlong = 0.5 * (1 - column);  // right of a point on the left, left of one on the right
    share.offsetUp = 0.5 * (1 - row);        // above a point below, below one above
  }
  return share;
}

void add_label_record(Interpreter& run, PointD at, int32_t origin, const char* text, std::size_t length,
                      LabelKind kind) {
  InterpreterState& state = run.state;
  // The point is held as the pen holds its position: a line of text laid
  // out from the pen lands where the pen itself would.
  at = {static_cast<float>(at.x), static_cast<float>(at.y)};
  // A label whose point lies outside the soft-clip window is not drawn.
  const PointD page = on_page(state, at.x, at.y);
  if (!label_in_window(state, page)) return;
  LabelNode& node = state.labels.next_to_fill();
  node.prefix = pen_prefix(state, 0);
  node.prefix.fill = slant_byte(state.text.layout.slant);
  node.kind = kind;
  node.origin = origin;
  // Labels turn with the coordinate system.
  node.direction = state.characters.direction + 10 * state.coords.rotation();
  node.x = truncated(page.x);
  node.y = truncated(page.y);
  // The sizes are floats; widening them before the product keeps their
  // float error, so 0.2 cm gives 111 and not 110.
  node.charWidth = truncated(std::ceil(static_cast<double>(state.characters.width) * 550));
  node.charHeight = truncated(std::ceil(static_cast<double>(state.characters.height) * 500));
  node.wholeText = nullptr;
  if (length > static_cast<std::size_t>(kMaxLabelLength)) {
    char* whole = static_cast<char*>(run.pool.allocate(length + 1));
    std::memcpy(whole, text, length);
    whole[length] = '\0';
    node.wholeText = whole;
  }
  std::memset(node.text, 0, sizeof node.text);
  std::memcpy(node.text, text, std::min(length, static_cast<std::size_t>(kMaxLabelLength)));
  state.labels.add(run.pool);
  enter_text_box(state.extents, state, node, page.x, page.y);
}

}  // namespace nyplot
