// One call of NYPLOT or NYLABELS from start to end, and the library-wide
// state that lives between calls.
#ifndef NYPLOT_RUN_H
#define NYPLOT_RUN_H

#include <cstdint>

namespace nyplot {

enum class RunOutput { Objects, Labels };

// The caller's name buffer holds 256 bytes: the plot file's name in, the
// output file's path (or nothing) out.
constexpr int kNameBufferSize = 256;

char* run_plot(char* name, int32_t* word, RunOutput output);

// Releases the run's memory and clears the busy flag.
void reset_library();

}  // namespace nyplot

#endif
