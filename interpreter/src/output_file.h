// The files a run hands back: new, unique and empty in the temporary
// directory ($TMPDIR, else /tmp), named prefix + unique part + ".tmp".
#ifndef NYPLOT_OUTPUT_FILE_H
#define NYPLOT_OUTPUT_FILE_H

#include <cstdio>
#include <string>

namespace nyplot {

struct OutputFile {
  std::FILE* file = nullptr;  // open for binary writing, with a 32766-byte buffer
  std::string path;
};

// Creates the file; `file` is null when it could not be created or its
// path would not fit the caller's 256-byte name buffer.
OutputFile create_output_file(const char* prefix);

}  // namespace nyplot

#endif
