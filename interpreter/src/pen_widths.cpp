// Pen widths: PW in the unit WU chose, millimetres or per cent of the P1-P2
// diagonal. The object file keeps widths in hundredths of a millimetre in
// one byte, what lies beyond it held at its ends; a pen wider than the
// byte holds also has its width in tenths of a millimetre in its look.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "commands.h"
#include "number_reader.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

constexpr int32_t kWidestWidth = 255;
constexpr float kDefaultMetricWidth = 0.35f;         // mm
constexpr double kDefaultRelativeWidth = 0.1;         // per cent
constexpr int kMetricUnit = 0, kRelativeUnit = 1;

// A width in hundredths of a millimetre, as the width byte and, for a
// wide pen, its width in tenths.
struct PenWidth {
  uint8_t byte = 0;
  uint8_t wideTenths = 0;
};

PenWidth width_of(double hundredths) {
  if (!(hundredths > 0)) return {};
  return {static_cast<uint8_t>(std::min(std::trunc(hundredths), static_cast<double>(kWidestWidth))),
          wide_width_tenths(hundredths)};
}

// A width as PW gives it.
PenWidth hundredths_of(const InterpreterState& state, float width) {
  if (state.relativeWidths) return width_of(width / 100.0 * state.coords.p1_p2_diagonal() * kMmPerUnit * 100);
  return width_of(width * 100.0f);
}

PenWidth default_width(const InterpreterState& state) {
  return state.relativeWidths ? hundredths_of(state, static_cast<float>(kDefaultRelativeWidth))
                              : hundredths_of(state, kDefaultMetricWidth);
}

void use_width(InterpreterState& state, PenWidth width) {
  state.penWidth = width.byte;
  state.looks.set_wide_width(width.wideTenths);
}

void every_pen(InterpreterState& state, PenWidth width) {
  std::memset(state.penWidths, width.byte, sizeof state.penWidths);
  std::memset(state.penWideWidths, width.wideTenths, sizeof state.penWideWidths);
  use_width(state, width);
}

}  // namespace

// PW width[,pen]: without a pen the width is every pen's; PW; gives every
// pen the default width of the unit. Reads past both numbers and leaves the
// cursor after them.
void pen_width(InterpreterState& state, const char*& cursor) {
  const Parameters given = read_parameters(cursor);
  const float width = read_number(cursor);
  const int32_t pen = truncated(read_number(cursor));
  state.linePattern.clear_residue();
  if (given.count == 0) return every_pen(state, default_width(state));
  const PenWidth hundredths = hundredths_of(state, width);
  if (given.count == 1) return every_pen(state, hundredths);
  if (pen > 0 && pen < 256) {
    state.penWidths[pen] = hundredths.byte;
    state.penWideWidths[pen] = hundredths.wideTenths;
    if (pen == state.pen) use_width(state, hundredths);
  } else {
    use_width(state, hundredths);
  }
}

// WU type: 0 millimetres, 1 per cent of the diagonal; WU; is 0. Every pen
// gets the default width of the new unit.
void width_unit(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const Parameters p = read_parameters(params);
  const double type = p.count == 0 ? kMetricUnit : std::trunc(p.value[0]);
  if (type != kMetricUnit && type != kRelativeUnit) return;
  state.relativeWidths = type == kRelativeUnit;
  state.linePattern.clear_residue();
  every_pen(state, default_width(state));
}

// LA kind,value[,kind,value...]: line ends (kind 1), joins (2) and the
// miter limit (3); LA; is LA1,1,2,1,3,5. A kind without a value, or one
// out of range, changes nothing.
void line_attributes(Interpreter& run, const char* params) {
  StrokeLooks& looks = run.state.looks;
  const Parameters p = read_parameters(params);
  if (p.count == 0) return looks.reset_attributes();
  for (int i = 0; i + 1 < p.count; i += 2) {
    const double kind = std::nearbyint(p.value[i]), value = p.value[i + 1];
    if (!std::isfinite(value)) continue;
    if (kind == 1) looks.set_line_end(static_cast<int32_t>(std::nearbyint(std::clamp(value, -1.0, 9.0))));
    if (kind == 2) looks.set_line_join(static_cast<int32_t>(std::nearbyint(std::clamp(value, -1.0, 9.0))));
    if (kind == 3) looks.set_miter_limit(value);
  }
}

}  // namespace nyplot
