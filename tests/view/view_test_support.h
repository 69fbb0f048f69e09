// Helpers of the view tests: scratch folders, object files written by
// hand, and a form with a paint box to hook views into.
#ifndef NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H
#define NYPLOT_TESTS_VIEW_VIEW_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "platform/testing/fake_display.h"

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

// Points $TMPDIR at a fresh folder for the lifetime of a test.
class TScopedTmpDir : public TTempDir {
 public:
  TScopedTmpDir();
  ~TScopedTmpDir();

 private:
  std::string saved_;
  bool hadValue_ = false;
};

// An object file put together record by record; the counts follow the
// records unless set otherwise.
struct TObjectFileBuilder {
  ObjectHeader Header{};
  std::vector<RectRecord> Rects;
  std::vector<WedgeRecord> Wedges;
  std::vector<CircleRecord> Circles;
  std::vector<LineRecord> Lines;
  std::vector<LabelRecord> Labels;

  TObjectFileBuilder& Extents(int xMin, int yMin, int xMax, int yMax);
  std::string Bytes() const;
  void Write(const std::string& path) const;
};

void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A form with a paint box on it, as the main window has them.
struct TFormWithPaintBox {
  explicit TFormWithPaintBox(int width = 408, int height = 208);
  std::unique_ptr<TFakeDisplay> Form;
  std::unique_ptr<TFakeDisplay> PaintBox;
};

}  // namespace nyplot::testing

#endif
