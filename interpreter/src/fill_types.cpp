#include "fill_types.h"

#include <algorithm>
#include <cmath>

#include "commands.h"
#include "drawing.h"
#include "number_reader.h"

namespace nyplot {
namespace {

constexpr int32_t kMergeOperation = 168;          // MC1 without an opcode

int32_t level_of_share(float share) { return static_cast<int32_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)); }

// The level the current fill type fills with, before MC.
int32_t level_of_fill_type(const InterpreterState& state, int32_t shadingLevel) {
  const RasterPatterns& patterns = state.rasterPatterns;
  const int32_t pattern = state.fill.pattern;
  switch (state.fill.type) {
    case kShading: return shadingLevel;
    case kRasterFill:
      if (pattern >= 1 && pattern <= RasterPatterns::kCount && patterns.defined[pattern])
        return level_of_share(patterns.share[pattern]);
      return kFullLevel;
    case kPclPattern: {
      const auto found = patterns.pcl.find(pattern);
      return found == patterns.pcl.end() ? kFullLevel : level_of_share(found->second);
    }
    default: return kFullLevel;
  }
}

// A raster operation's result for a fill pixel (0 where the pattern prints,
// 1 where it is clear, as white is 1) over a destination that is black (0)
// or white (1). The source, the area being filled, is black.
int rop_result(int32_t rop, int pattern, int destination) { return rop >> (pattern << 2 | destination) & 1; }

enum class Merge { Black, White, Kept, Inverted };

Merge merge_for(int32_t rop, int pattern) {
  const int onBlack = rop_result(rop, pattern, 0), onWhite = rop_result(rop, pattern, 1);
  if (onBlack == onWhite) return onBlack == 0 ? Merge::Black : Merge::White;
  return onBlack == 0 ? Merge::Kept : Merge::Inverted;
}

}  // namespace

// FT type[,option1[,option2]]. Shading takes its level from option 1, the
// raster fills their pattern; the hatchings take their spacing (current
// units, measured along x; 0 for the default) and angle, each keeping the
// last given when one is left out.
void fill_type(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const char* cursor = params;
  const int32_t type = read_integer(cursor);
  const Parameters p = read_parameters(params);
  state.fill.type = p.count == 0 ? 1 : type;
  if ((type == kRasterFill || type == kPclCrossHatch || type == kPclPattern) && p.count >= 2 && p.finite())
    state.fill.pattern = truncated(p.value[1]);
  const int32_t shadingLevel = type == kShading ? read_integer(cursor) : kFullLevel;
  state.fillLevel = level_of_fill_type(state, shadingLevel);
  if (type != kHatching && type != kCrossHatching) return;
  const int family = hatch_family(type);
  if (p.count >= 2 && std::isfinite(p.value[1]))
    state.fill.spacing[family] = std::fabs(state.coords.dx_to_plotter(static_cast<float>(p.value[1])));
  if (p.count >= 3 && std::isfinite(p.value[2])) state.fill.angle[family] = p.value[2];
}

// RF index[,width,height,pen...]: a raster pattern of width by height pixels
// (up to 255 each), row by row from the top, each the number of the pen it
// is drawn in, 0 for none. RF index alone, or RF;, takes patterns away.
void raster_fill(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  RasterPatterns& patterns = state.rasterPatterns;
  const char* cursor = params;
  if (has_no_digit(params)) {
    patterns.clear_raster_fills();
  } else {
    const int32_t index = read_integer(cursor);
    if (index < 1 || index > RasterPatterns::kCount) return;
    if (!another_number_follows(cursor)) {
      patterns.defined[index] = false;
    } else {
      const int32_t width = read_integer(cursor), height = read_integer(cursor);
      constexpr int32_t kMaxSide = 255;
      if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
      // Pixels the command leaves out are clear.
      const int32_t pixels = width * height;
      int32_t set = 0;
      for (int32_t i = 0; i < pixels && another_number_follows(cursor); ++i)
        if (read_integer(cursor) != 0) ++set;
      patterns.share[index] = static_cast<float>(set) / static_cast<float>(pixels);
      patterns.defined[index] = true;
    }
  }
  state.fillLevel = level_of_fill_type(state, state.fillLevel);
}

// MC mode[,opcode]: 0 merges by the default raster operation, 1 by the
// opcode (168 without one); an opcode beyond 0..255 is the default.
void merge_control(Interpreter& run, const char* params) {
  const Parameters p = read_parameters(params);
  int32_t rop = kDefaultRasterOperation;
  if (p.count >= 1 && p.finite() && p.value[0] == 1) {
    rop = kMergeOperation;
    if (p.count >= 2) rop = p.value[1] >= 0 && p.value[1] <= 255 ? truncated(p.value[1]) : kDefaultRasterOperation;
  }
  run.state.rasterOperation = rop;
}

std::optional<int32_t> area_fill_level(const InterpreterState& state) {
  const int32_t level = state.fillLevel;
  const Merge printed = merge_for(state.rasterOperation, 0), clear = merge_for(state.rasterOperation, 1);
  if (printed == Merge::Kept && (clear == Merge::Kept || level == kFullLevel)) return std::nullopt;
  if (printed == Merge::Black && clear == Merge::Black) return kFullLevel;
  if (printed == Merge::Kept && clear == Merge::Black) return kFullLevel - level;
  return level;
}

void keep_pcl_pattern(RasterPatterns& patterns, const unsigned char* data, std::size_t size) {
  // Header: format, continuation, pixel encoding, reserved, height and
  // width (two bytes each, high first); the formats with a resolution
  // have four bytes more. Then the rows, one bit a pixel, 1 printed.
  constexpr std::size_t kHeader = 8, kResolutionHeader = 12;
  if (size < kHeader || data[2] != 1) return;
  const std::size_t header = data[0] == 20 ? kResolutionHeader : kHeader;
  const std::size_t height = std::size_t{data[4]} << 8 | data[5], width = std::size_t{data[6]} << 8 | data[7];
  const std::size_t rowBytes = (width + 7) / 8;
  if (width == 0 || height == 0 || size < header + rowBytes * height) return;
  std::size_t set = 0;
  for (std::size_t row = 0; row < height; ++row)
    for (std::size_t x = 0; x < width; ++x) set += data[header + row * rowBytes + x / 8] >> (7 - x % 8) & 1;
  patterns.pcl[patterns.pclId] = static_cast<float>(set) / static_cast<float>(width * height);
}

PclCrossHatch pcl_cross_hatch(int32_t pattern) {
  switch (pattern) {
    case 2: return {90, false};   // vertical lines
    case 3: return {45, false};   // diagonals rising to the right
    case 4: return {135, false};  // diagonals falling to the right
    case 5: return {0, true};     // a square grid
    case 6: return {45, true};    // a diagonal grid
    default: return {0, false};   // 1: horizontal lines
  }
}

// AC x,y: the point every fill pattern starts from; AC; puts it back at the
// origin.
void anchor_corner(Interpreter& run, const char* params) {
  InterpreterState& state = run.state;
  const Parameters p = read_parameters(params);
  if (p.count == 0) {
    state.fill.anchorGiven = false;
    return;
  }
  if (p.count < 2 || !p.finite()) return;
  const CoordinateSystem& c = state.coords;
  state.fill.anchor = on_page(state, c.x_to_plotter(static_cast<float>(p.value[0])),
                              c.y_to_plotter(static_cast<float>(p.value[1])));
  state.fill.anchorGiven = true;
}

void reset_fill_type(InterpreterState& state) {
  state.fill = FillSettings{};
  state.fillLevel = kFullLevel;
}

bool fill_is_hatched(const InterpreterState& state) {
  return state.fill.type == kHatching || state.fill.type == kCrossHatching || state.fill.type == kPclCrossHatch;
}

}  // namespace nyplot
