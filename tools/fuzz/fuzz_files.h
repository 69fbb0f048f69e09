// Scratch files of a fuzz target: one private folder per process (in
// memory when /dev/shm is there), which also becomes $TMPDIR so that the
// files the code under test creates land in it and not in /tmp.
#ifndef NYPLOT_TOOLS_FUZZ_FUZZ_FILES_H
#define NYPLOT_TOOLS_FUZZ_FUZZ_FILES_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace nyplot::fuzz {

// The folder, created on first use, with a trailing slash.
const std::string& scratch_dir();

// Writes the bytes to the named file in the scratch folder; its path.
std::string write_scratch_file(const std::string& name, const uint8_t* data, std::size_t size);

std::string read_file(const std::string& path);

// Reports a broken invariant and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const std::string& detail = {});

}  // namespace nyplot::fuzz

#define NYPLOT_FUZZ_CHECK(condition, detail) \
  do {                                       \
    if (!(condition)) ::nyplot::fuzz::fail(#condition, detail); \
  } while (false)

#endif
