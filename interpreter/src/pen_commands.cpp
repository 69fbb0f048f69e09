// Pen motion (PA, PR, PD, PU), the other P commands, pen selection and
// attributes, and tick marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "commands.h"
#include "pen_motion.h"
#include "number_reader.h"
#include "pair_reader.h"

namespace nyplot {
namespace {

// PC 0, red, green, blue: plots that fill with pen 0 (the page's white on
// a raster device) may give it a colour of its own; "PC0;" takes it back.
void pen_zero_colour(InterpreterState& state, const char* cursor) {
  if (!another_number_follows(cursor)) {
    state.penZeroColour = 0;
    state.looks.set_pen_zero(false);
    return;
  }
  const int32_t red = low_byte(read_integer(cursor));
  const int32_t green = low_byte(read_integer(cursor));
  const int32_t blue = low_byte(read_integer(cursor));
  state.penZeroColour = kPenZeroColoured | red << 16 | green << 8 | blue;
  state.looks.set_pen_zero(state.penZeroSelected);
}

// PC pen, red, green, blue. Pens outside the colour table change nothing.
void pen_colour(InterpreterState& state, const char* params) {
  const char* cursor = params;
  const bool penGiven = another_number_follows(cursor);
  const int32_t pen = read_integer(cursor);
  if (pen == 0 && penGiven) return pen_zero_colour(state, cursor);
  if (pen <= 0 || pen > 255) return;
  state.penRed[pen] = low_byte(read_integer(cursor));
  state.penGreen[pen] = low_byte(read_integer(cursor));
  state.penBlue[pen] = low_byte(read_integer(cursor));
  state.penRed[0] = 1;
  if (pen > state.penGreen[0]) state.penGreen[0] = low_byte(pen);
}

// "PG;" and "PG n;" (the page count is of no matter here: one page ends)
// advance the page; any other parameters are taken as pairs.
bool is_page_advance(const char* params) {
  const char* p = params;
  if (*p == ';') return true;
  while (*p == ' ') ++p;
  if (*p < '0' || *p > '9') return false;
  while (*p >= '0' && *p <= '9') ++p;
  while (*p == ' ') ++p;
  return *p == ';';
}

// PG;: the page ends here. The next page starts right after the "PG;"
// (or after the SP0 that marked the page's end, were that later), unless
// the file has hardly anything left.
void page_break(Interpreter& run) {
  InterpreterState& state = run.state;
  const int64_t afterBreak = run.in.tell();
  if (state.pagePosition == 0) state.pagePosition = afterBreak - 3;
  const int64_t length = run.in.size();
  run.in.seek(length);
  if (length - state.pagePosition > 20) state.nextPageOffset = std::max(afterBreak, state.pagePosition);
}

// PA, PR, PD, PU: what the letter sets before the pairs are drawn.
void pen_mode(InterpreterState& state, char letter) {
  switch (letter) {
    case 'A': state.relative = false; break;
    case 'R': state.relative = true; break;
    case 'D': state.penDown = true; break;
    case 'U': state.penDown = false; break;
    default: break;
  }
}

template <class Source>
void move_through_pairs(Interpreter& run, Source& source) {
  read_pairs(source, [&run](float x, float y) {
    run.state.targetX = x;
    run.state.targetY = y;
    move_to(run);
    if (run.state.text.symbol != 0) draw_symbol(run);
  });
}

}  // namespace

void pen_motion(Interpreter& run, char letter) {
  pen_mode(run.state, letter);
  StreamSource source(run.in);
  move_through_pairs(run, source);
  source.finish();
}

bool pen_family(Interpreter& run, char letter, const char* params) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  switch (letter) {
    case 'C': pen_colour(state, params); return false;
    case 'P': skip_parameters(cursor); return false;
    case 'G':
      if (is_page_advance(params)) {
        page_break(run);
        return true;
      }
      break;
    case 'M': polygon_mode(run, params); return false;
    case 'S': plot_size(run, params); return false;
    case 'T': read_number(cursor); return false;
    case 'W': pen_width(state, cursor); break;
    default: pen_mode(state, letter); break;
  }
  // Whatever is left is a list of coordinate pairs.
  TextSource source{cursor};
  move_through_pairs(run, source);
  return false;
}

void use_pen(InterpreterState& state, int32_t pen) {
  if (pen < 0 || pen > 255) return;
  state.pen = pen == 0 ? 1 : pen;
  state.penZeroSelected = pen == 0;
  state.looks.set_pen_zero(pen == 0 && state.penZeroColour != 0);
  state.pensUsed[state.pen] = 1;
  state.penWidth = state.penWidths[state.pen];
  state.looks.set_wide_width(state.penWideWidths[state.pen]);
  state.linePattern.clear_residue();
}

void select_pen(Interpreter& run, const char* params) {
  const int32_t pen = leading_integer(params);
  if (pen < 0 || pen > 255) return;
  use_pen(run.state, pen);
  // SP0 marks where a page ends, for the page break that follows.
  if (params[0] == '0') run.state.pagePosition = run.in.tell();
}

void transparency(Interpreter& run, const char* params) {
  run.state.transparency = leading_integer(params);
  if (run.state.transparency != 0) run.state.transparencyFlag = true;
}

// TL above[,below]: the tick's parts on either side of the pen, in per cent
// of P2 - P1 along the tick; one number leaves out the part below, and TL;
// puts back half a per cent each.
void tick_length(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const Parameters p = read_parameters(params);
  if (p.count == 0) {
    state.tickAbove = state.tickBelow = 0.5f;
    return;
  }
  if (!p.finite()) return;
  state.tickAbove = static_cast<float>(p.value[0]);
  state.tickBelow = p.count > 1 ? static_cast<float>(p.value[1]) : 0.0f;
}

// XT draws a tick up and down through the pen, YT one right and left, as
// TL sets it, whether the pen is up or down; the pen then stands where it
// was, up or down as it was.
void tick_mark(Interpreter& run, bool horizontal) {
  InterpreterState& state = run.state;
  // Ticks are no part of a polygon's outline: polygon mode ignores them.
  if (state.polygon.open) return;
  const CoordinateSystem& c = state.coords;
  const double span = horizontal ? std::fabs(c.p2x() - c.p1x()) : std::fabs(c.p2y() - c.p1y());
  const float above = static_cast<float>(state.tickAbove / 100 * span);
  const float below = static_cast<float>(state.tickBelow / 100 * span);
  const float x = state.x, y = state.y;
  const bool penDown = state.penDown;
  state.x = horizontal ? x - below : x;
  state.y = horizontal ? y : y - below;
  state.penDown = true;
  move_to_plotter(run, horizontal ? x + above : x, horizontal ? y : y + above);
  state.x = x;
  state.y = y;
  state.penDown = penDown;
}

}  // namespace nyplot
