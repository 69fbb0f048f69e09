// An object file as readable text: the header fields, then one line per
// record. Small enough to compare with golden texts in tests.
#ifndef NYPLOT_TOOLS_OBJECT_FILE_TEXT_H
#define NYPLOT_TOOLS_OBJECT_FILE_TEXT_H

#include <string>

#include "nyplot/object_file_io.h"

namespace nyplot {

std::string header_text(const ObjectHeader& header);
std::string records_text(const ObjectFile& file);
std::string object_file_text(const ObjectFile& file);

}  // namespace nyplot

#endif
