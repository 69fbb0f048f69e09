#include "view_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace nyplot::testing {

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nyplot-view-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TTempDir::~TTempDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::vector<std::string> TTempDir::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TScopedTmpDir::TScopedTmpDir() {
  if (const char* value = getenv("TMPDIR")) {
    saved_ = value;
    hadValue_ = true;
  }
  setenv("TMPDIR", Path().c_str(), 1);
}

TScopedTmpDir::~TScopedTmpDir() {
  if (hadValue_)
    setenv("TMPDIR", saved_.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

TObjectFileBuilder& TObjectFileBuilder::Extents(int xMin, int yMin, int xMax, int yMax) {
  Header.xMin = xMin;
  Header.yMin = yMin;
  Header.xMax = xMax;
  Header.yMax = yMax;
  return *this;
}

std::string TObjectFileBuilder::Bytes() const {
  ObjectHeader header = Header;
  if (header.rectCount == 0) header.rectCount = static_cast<int32_t>(Rects.size());
  if (header.wedgeCount == 0) header.wedgeCount = static_cast<int32_t>(Wedges.size());
  if (header.circleCount == 0) header.circleCount = static_cast<int32_t>(Circles.size());
  if (header.lineCount == 0) header.lineCount = static_cast<int32_t>(Lines.size());
  if (header.labelCount == 0) header.labelCount = static_cast<int32_t>(Labels.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  auto append = [&bytes](const auto& records) {
    for (const auto& record : records) bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  };
  append(Rects);
  append(Wedges);
  append(Circles);
  append(Lines);
  append(Labels);
  return bytes;
}

void TObjectFileBuilder::Write(const std::string& path) const { WriteFile(path, Bytes()); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

TFormWithPaintBox::TFormWithPaintBox(int width, int height)
    : Form(std::make_unique<TFakeDisplay>(nullptr, TDisplayKind::dkForm, 640, 480)),
      PaintBox(std::make_unique<TFakeDisplay>(Form.get(), TDisplayKind::dkPaintBox, width, height)) {
  Form->SetName("MainForm");
  PaintBox->SetName("PaintBox1");
}

}  // namespace nyplot::testing
