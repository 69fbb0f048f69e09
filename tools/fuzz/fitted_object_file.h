// Fuzz inputs read as object files. The view refuses an object file whose
// size is not what its header counts; to reach the drawing, a target fits
// the counts to the records the input holds.
#ifndef NYPLOT_TOOLS_FUZZ_FITTED_OBJECT_FILE_H
#define NYPLOT_TOOLS_FUZZ_FITTED_OBJECT_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace nyplot::fuzz {

// The input with a whole header (zeros added) and each count cut to the
// records that follow; the bytes beyond them dropped.
std::string fitted_to_its_records(const uint8_t* data, std::size_t size);

}  // namespace nyplot::fuzz

#endif
