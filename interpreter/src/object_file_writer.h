// Writing a run's objects: the binary object file for the viewer, or the
// label file with one label text per line.
#ifndef NYPLOT_OBJECT_FILE_WRITER_H
#define NYPLOT_OBJECT_FILE_WRITER_H

#include <cstdio>

#include "cancellation.h"
#include "interpreter_state.h"

namespace nyplot {

// A polygon vertex run longer than this is written as consecutive runs.
constexpr int kMaxRunPoints = 4000;

// Both write to an open file and close it. They return 0, or the errno of
// the write or close that failed (ECANCELED when `cancel` was requested on
// the way), so that the caller does not hand out a damaged file. The object
// file goes to the file's descriptor in large blocks, so nothing may wait
// in the stream's buffer when it is handed over.
int write_object_file(std::FILE* file, const InterpreterState& state, int32_t* lineCount = nullptr,
                      const Cancellation* cancel = nullptr);
int write_label_file(std::FILE* file, const InterpreterState& state, const Cancellation* cancel = nullptr);

}  // namespace nyplot

#endif
