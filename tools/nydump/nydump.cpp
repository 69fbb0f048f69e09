// nydump FILE [option]: runs the interpreter on a plot file and prints the
// object file it writes as text, or prints an existing object file
// (.tmp or .dat).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "nyplot32.h"
#include "object_file_text.h"

namespace {

bool is_object_file_name(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto ends_with = [&](const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return name.size() >= n && name.compare(name.size() - n, n, suffix) == 0;
  };
  return ends_with(".tmp") || ends_with(".dat");
}

int print_object_file(const std::string& path) {
  const auto file = nyplot::read_object_file(path);
  if (!file) {
    std::cerr << "nydump: cannot read " << path << "\n";
    return 1;
  }
  std::cout << nyplot::object_file_text(*file);
  return 0;
}

int usage() {
  std::cerr << "usage: nydump FILE [option]\n"
               "  Interprets the plot FILE and prints its drawing objects as text;\n"
               "  a .tmp or .dat FILE is printed as the object file it is.\n"
               "  option: 0 silent (default), 1 reports on standard error,\n"
               "          2 scaling points enter the extents.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) return usage();
  const std::string plot = argv[1];
  if (is_object_file_name(plot)) return print_object_file(plot);

  char name[256] = {};
  if (plot.size() > 255) {
    std::cerr << "nydump: the name is longer than 255 characters\n";
    return 1;
  }
  std::memcpy(name, plot.data(), plot.size());
  int32_t word = argc == 3 ? std::atoi(argv[2]) : 0;
  NYPLOT(name, &word);
  if (name[0] == '\0') {
    // The library names the cause behind the empty name when the plot's
    // content is not to blame.
    if (name[1] != '\0')
      std::cerr << "nydump: " << (name + 1) << "\n";
    else
      std::cerr << "nydump: " << plot << ": no drawing (the file holds no plotter data or draws nothing)\n";
    return 1;
  }
  const std::string objectFile = name;
  const int result = print_object_file(objectFile);
  if (word != 0) std::cout << "next page at byte " << word << "\n";
  std::remove(objectFile.c_str());
  return result;
}
