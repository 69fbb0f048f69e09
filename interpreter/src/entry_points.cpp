// The four entries of libnyplot32.so, bound by name at run time.
#include "nyplot32.h"
#include "nyplot/object_file.h"
#include "run.h"

extern "C" {

NYPLOT_EXPORT char* NYPLOT(char* name, int32_t* word) { return nyplot::run_plot(name, word, nyplot::RunOutput::Objects); }

NYPLOT_EXPORT char* NYLABELS(char* name, int32_t* word) { return nyplot::run_plot(name, word, nyplot::RunOutput::Labels); }

NYPLOT_EXPORT const char* VERSION(void) { return nyplot::kInterpreterVersion; }

NYPLOT_EXPORT void RESET(void) { nyplot::cancel_runs(); }
}
