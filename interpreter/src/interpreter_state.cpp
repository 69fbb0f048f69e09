#include "interpreter_state.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace nyplot {

void InterpreterState::start(MemoryPool& pool) {
  std::memset(penWidths, 25, sizeof penWidths);
  lines.start(pool);
  labels.start(pool);
  circles.start(pool);
  rects.start(pool);
  wedges.start(pool);
  lastLine = &lines.empty();
}

int32_t truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace nyplot
