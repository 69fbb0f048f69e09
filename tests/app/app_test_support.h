// Scratch folders and small plot files for the program's tests.
#ifndef NYPLOT_TESTS_APP_APP_TEST_SUPPORT_H
#define NYPLOT_TESTS_APP_APP_TEST_SUPPORT_H

#include <string>
#include <vector>

namespace nyplot::testing {

// A fresh folder, removed with everything in it at the end.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return path_; }  // with trailing slash
  std::vector<std::string> Files() const;               // names, sorted

 private:
  std::string path_;
};

// Points $TMPDIR at a fresh folder for the lifetime of a test, so that
// the files the interpreter leaves can be counted.
class TScopedTmpDir : public TTempDir {
 public:
  TScopedTmpDir();
  ~TScopedTmpDir();

 private:
  std::string saved_;
  bool hadValue_ = false;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// A plot of one page: a frame and two labels.
constexpr char kOnePagePlot[] =
    "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;PU1000,1000;LBHello\x03;PU1000,3000;LBWorld\x03;";
// A plot whose second page follows a PG command.
constexpr char kTwoPagePlot[] = "IN;SP1;PU0,0;PD8000,0,8000,6000,0,6000,0,0;PG;PU0,0;PD4000,4000;";

}  // namespace nyplot::testing

#endif
