#include "line_patterns.h"

#include <algorithm>
#include <cmath>

#include "commands.h"
#include "interpreter_state.h"
#include "number_reader.h"
#include "plotter_units.h"

namespace nyplot {
namespace {

// The plotter's own patterns, in per cent of the pattern length.
struct BuiltInPattern {
  int count;
  double percent[8];
};
constexpr BuiltInPattern kBuiltIn[kLinePatternTypes + 1] = {
    {0, {}},
    {2, {0, 100}},
    {2, {50, 50}},
    {2, {70, 30}},
    {4, {80, 10, 0, 10}},
    {4, {70, 10, 10, 10}},
    {6, {50, 10, 10, 10, 10, 10}},
    {6, {70, 10, 0, 10, 0, 10}},
    {8, {50, 10, 0, 10, 10, 10, 0, 10}},
};

constexpr double kDefaultLengthPerCent = 4;
constexpr int kRestoreLineType = 99;
// However fine a pattern, one line is cut into at most this many of them: a
// finer one is stretched to fit, so that no plot can ask for more dashes
// than there is memory for.
constexpr double kMaxPatternsPerLine = 10000;
// Lengths below this (plotter units) are taken as none.
constexpr double kTiny = 1e-9;

DashPattern built_in(int type) {
  DashPattern pattern;
  pattern.count = kBuiltIn[type].count;
  for (int i = 0; i < pattern.count; ++i) pattern.share[i] = kBuiltIn[type].percent[i] / 100;
  return pattern;
}

// The viewer draws line types 1 to 4 in styles of its own; anything else a
// plot asks of a line type is drawn here, dash by dash.
void update_emitted(InterpreterState& state) {
  LinePatternState& lines = state.linePattern;
  const int32_t type = state.lineType;
  lines.emitted = type >= 1 && type <= kLinePatternTypes && (lines.lengthGiven || lines.userDefined[type] || type >= 5);
}

void restore_built_in(LinePatternState& lines, int type) {
  lines.patterns[type] = built_in(type);
  lines.userDefined[type] = false;
}

}  // namespace

LinePatternState::LinePatternState() {
  for (int type = 1; type <= kLinePatternTypes; ++type) patterns[type] = built_in(type);
}

// LT type[,length[,mode]], LT;, LT99.
void line_type(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  LinePatternState& lines = state.linePattern;
  const Parameters p = read_parameters(params);
  if (p.count == 0) {
    // LT; draws solid and keeps the line type for LT99.
    lines.saved = {state.lineType, lines.adaptive, lines.residue};
    lines.savedBySolid = true;
    state.lineType = 0;
    lines.adaptive = false;
    lines.clear_residue();
    update_emitted(state);
    return;
  }
  if (!p.finite()) return;
  const double type = std::trunc(p.value[0]);
  if (type == kRestoreLineType) {
    if (!lines.savedBySolid || state.lineType != 0) return;
    state.lineType = lines.saved.lineType;
    lines.adaptive = lines.saved.adaptive;
    lines.residue = lines.saved.residue;
    lines.savedBySolid = false;
    update_emitted(state);
    return;
  }
  // Types the plotter does not know leave the line type as it was, like
  // every other number it refuses.
  if (type < -kLinePatternTypes || type > kLinePatternTypes) return;
  if (p.count >= 2 && !(p.value[1] > 0)) return;
  const double mode = p.count >= 3 ? std::trunc(p.value[2]) : 0;
  if (mode != 0 && mode != 1) return;
  state.lineType = static_cast<int32_t>(std::fabs(type));
  lines.adaptive = type < 0;
  if (p.count >= 2) {
    lines.length = p.value[1];
    lines.lengthGiven = true;
  }
  if (p.count >= 3) lines.inMillimetres = mode == 1;
  lines.savedBySolid = false;
  lines.clear_residue();
  update_emitted(state);
}

// UL index[,gap...]; UL; puts back every built-in pattern.
void user_line_type(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  LinePatternState& lines = state.linePattern;
  const Parameters p = read_parameters(params);
  if (p.count == 0) {
    for (int type = 1; type <= kLinePatternTypes; ++type) restore_built_in(lines, type);
  } else {
    if (!p.finite()) return;
    const double index = std::fabs(std::trunc(p.value[0]));
    if (index < 1 || index > kLinePatternTypes) return;
    const int type = static_cast<int>(index);
    const int gaps = p.count - 1;
    if (gaps == 0) {
      restore_built_in(lines, type);
    } else {
      if (gaps > kMaxPatternElements) return;
      double sum = 0;
      for (int i = 1; i <= gaps; ++i) {
        if (p.value[i] < 0) return;
        sum += p.value[i];
      }
      if (!(sum > 0) || !std::isfinite(sum)) return;
      DashPattern pattern;
      pattern.count = gaps;
      for (int i = 0; i < gaps; ++i) pattern.share[i] = p.value[i + 1] / sum;
      lines.patterns[type] = pattern;
      lines.userDefined[type] = true;
    }
  }
  lines.clear_residue();
  update_emitted(state);
}

void reset_line_patterns(InterpreterState& state) {
  LinePatternState& lines = state.linePattern;
  for (int type = 1; type <= kLinePatternTypes; ++type) restore_built_in(lines, type);
  state.lineType = 0;
  lines.adaptive = false;
  lines.length = kDefaultLengthPerCent;
  lines.inMillimetres = false;
  lines.lengthGiven = false;
  lines.savedBySolid = false;
  lines.clear_residue();
  update_emitted(state);
}

double pattern_length(const InterpreterState& state) {
  const LinePatternState& lines = state.linePattern;
  double units = lines.length * kUnitsPerMm;
  if (!lines.inMillimetres) units = lines.length / 100 * state.coords.p1_p2_diagonal();
  return std::isfinite(units) ? std::max(units, 1.0) : 1.0;
}

AdaptiveCurve::AdaptiveCurve(InterpreterState& state, double length) : pattern_(state.linePattern) {
  if (!pattern_.adaptive || !(length > 0) || !std::isfinite(length)) return;
  const double whole = std::max(1.0, std::nearbyint(length / pattern_length(state)));
  pattern_.curvePatternLength = length / std::min(whole, kMaxPatternsPerLine);
  // The curve starts with a dash, as every adaptive line does.
  pattern_.clear_residue();
}

AdaptiveCurve::~AdaptiveCurve() {
  if (pattern_.curvePatternLength == 0) return;
  pattern_.curvePatternLength = 0;
  pattern_.clear_residue();
}

namespace detail {

DashWalk start_dash_walk(InterpreterState& state, double segmentLength) {
  const LinePatternState& lines = state.linePattern;
  DashWalk walk{};
  walk.pattern = &lines.patterns[state.lineType];
  walk.length = std::isfinite(segmentLength) ? segmentLength : 0;
  // Inside an adaptive curve the chords share the curve's fitted pattern.
  const bool inCurve = lines.curvePatternLength > 0;
  walk.adaptive = lines.adaptive && !inCurve;
  double patternLength = inCurve ? lines.curvePatternLength : pattern_length(state);
  if (walk.adaptive && walk.length > 0) {
    // Whole patterns, stretched or squeezed to fill the line.
    const double whole = std::max(1.0, std::nearbyint(walk.length / patternLength));
    patternLength = walk.length / std::min(whole, kMaxPatternsPerLine);
  } else if (walk.length / patternLength > kMaxPatternsPerLine) {
    patternLength = walk.length / kMaxPatternsPerLine;
  }
  walk.patternLength = patternLength;
  if (!walk.adaptive) {
    walk.element = std::clamp(lines.residue.element, 0, std::max(walk.pattern->count - 1, 0));
    walk.offset = lines.residue.offset;
  }
  return walk;
}

bool next_dash(InterpreterState& state, DashWalk& walk, double& from, double& to) {
  const DashPattern& pattern = *walk.pattern;
  if (pattern.count == 0) return false;
  for (;;) {
    const double room = walk.length - walk.done;
    if (room <= kTiny) {
      if (!walk.adaptive) state.linePattern.residue = {walk.element, walk.offset};
      return false;
    }
    if (!state.budget.lines_left()) {
      // Out of dashes: the rest of the line is drawn solid.
      from = walk.done;
      to = walk.done = walk.length;
      return true;
    }
    const double elementLength = pattern.share[walk.element] * walk.patternLength;
    const bool down = walk.element % 2 == 0;
    const double step = std::clamp(elementLength - walk.offset, 0.0, room);
    const double start = walk.done;
    walk.done += step;
    walk.offset += step;
    if (walk.offset >= elementLength - kTiny) {
      walk.element = (walk.element + 1) % pattern.count;
      walk.offset = 0;
    }
    // A dash of no length is a dot; a dash cut to nothing by the line's
    // start is not.
    if (down && (step > kTiny || elementLength <= kTiny)) {
      from = start;
      to = walk.done;
      state.budget.take_line();
      return true;
    }
  }
}

}  // namespace detail
}  // namespace nyplot
