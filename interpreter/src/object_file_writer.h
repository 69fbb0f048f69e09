// Writing a run's objects: the binary object file for the viewer, or the
// label file with one label text per line.
#ifndef NYPLOT_OBJECT_FILE_WRITER_H
#define NYPLOT_OBJECT_FILE_WRITER_H

#include <cstdio>

#include "interpreter_state.h"

namespace nyplot {

// A polygon vertex run longer than this is written as consecutive runs.
constexpr int kMaxRunPoints = 4000;

// Both write to an open file and close it; false when a write or the close
// failed, so that the caller does not hand out a damaged file.
bool write_object_file(std::FILE* file, const InterpreterState& state, int32_t* lineCount = nullptr);
bool write_label_file(std::FILE* file, const InterpreterState& state);

}  // namespace nyplot

#endif
