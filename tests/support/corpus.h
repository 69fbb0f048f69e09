// Real plot files from other programs, kept beside the project rather than
// in it: the folder is looked for when a test runs, so that a tree without
// it builds all the same and its tests skip, saying so.
#ifndef NYPLOT_TESTS_SUPPORT_CORPUS_H
#define NYPLOT_TESTS_SUPPORT_CORPUS_H

#include <filesystem>

namespace nyplot::testing {

// The folder NYPLOT_CORPUS names, else shared/corpus beside the source
// tree; it may not exist.
std::filesystem::path CorpusFolder();

}  // namespace nyplot::testing

#endif
