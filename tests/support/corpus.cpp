#include "corpus.h"

#include <cstdlib>

namespace nyplot::testing {

std::filesystem::path CorpusFolder() {
  if (const char* named = std::getenv("NYPLOT_CORPUS"); named && *named) return named;
  return std::filesystem::path(NYPLOT_SOURCE_DIR).parent_path() / "shared" / "corpus";
}

}  // namespace nyplot::testing
