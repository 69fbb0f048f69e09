// The files a run hands back: new, unique and empty in the temporary
// directory ($TMPDIR, else /tmp), named prefix + unique part + ".tmp".
#ifndef NYPLOT_OUTPUT_FILE_H
#define NYPLOT_OUTPUT_FILE_H

#include <cstdio>
#include <string>

namespace nyplot {

// Longest path the caller's 256-byte name buffer takes back.
constexpr std::size_t kMaxPathLength = 255;

struct OutputFile {
  std::FILE* file = nullptr;  // open for binary writing, with a 32766-byte buffer
  std::string path;
  std::string folder;         // the temporary directory, also when creating failed
  int error = 0;              // errno when `file` is null; ENAMETOOLONG for a path beyond the buffer
};

// Creates the file; `file` is null when it could not be created or its
// path would not fit the caller's 256-byte name buffer.
OutputFile create_output_file(const char* prefix);

}  // namespace nyplot

#endif
