// An object file read from disk into a document: whole, in its groups, and
// refused with the file's name when it is no file to read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "object_file_builder.h"
#include "platform/exceptions.h"
#include "scratch_files.h"
#include "view/object_file_check.h"

namespace nyplot {
namespace {

using testing::TObjectFileBuilder;
using testing::TTempDir;
using testing::WriteFile;

TEST(ObjectFileReadingTest, TheGroupsComeBackAsWritten) {
  TTempDir dir;
  TObjectFileBuilder large;
  large.Extents(0, 0, 4000, 3000);
  // More than one read of the device's takes: a few megabytes.
  for (int i = 0; i < 150000; ++i) large.lines.push_back({{1, 0, 100, 0, 25, {}}, i, i % 3000, i + 1, 0});
  large.rects.push_back({{2, 0, 1, 0, 25, {}}, 0, 10, 10, 0});
  large.labels.resize(2);
  TObjectFileBuilder empty;
  for (const TObjectFileBuilder* plot : {&empty, &large}) {
    const std::string path = dir.Path() + "objects.dat";
    plot->Write(path);
    const TPlotDocument document = ReadObjectFile(path);
    EXPECT_EQ(document.Bytes(), plot->Bytes());
    EXPECT_EQ(document.Lines().size(), plot->lines.size());
  }
}

TEST(ObjectFileReadingTest, AFileShorterThanItsHeaderIsAnEmptyDrawing) {
  TTempDir dir;
  const std::string path = dir.Path() + "objects.dat";
  WriteFile(path, "abc");
  const TPlotDocument document = ReadObjectFile(path);
  EXPECT_EQ(document.Header().lineCount, 0);
  EXPECT_EQ(document.Header().xMax, 0);
}

TEST(ObjectFileReadingTest, WhatCannotBeReadIsRefusedWithTheFilesName) {
  TTempDir dir;
  const std::string fifo = dir.Path() + "pipe.dat";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string Path;
    std::string Reason;
  };
  const std::vector<Case> cases = {
      {dir.Path() + "missing.dat", "No such file or directory"},
      {dir.Path(), "It is not a plain file."},
      // A pipe without a writer must not keep the viewer waiting.
      {fifo, "It is not a plain file."},
  };
  for (const Case& c : cases) {
    try {
      ReadObjectFile(c.Path);
      ADD_FAILURE() << c.Path << " was read";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), "Cannot open file \"" + c.Path + "\". " + c.Reason);
    }
  }
}

// The size it was checked at is all a read may take: a file put in the
// checked one's place since then is refused, not read.
TEST(ObjectFileReadingTest, AFileLargerThanItsCheckedSizeIsRefused) {
  TTempDir dir;
  const std::string path = dir.Path() + "objects.dat";
  WriteFile(path, std::string(2000, 'x'));
  try {
    ReadObjectFile(path, 1340);
    ADD_FAILURE() << "the grown file was read";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "Cannot open file \"" + path + "\". It has grown to 2000 bytes since it was checked.");
  }
  EXPECT_NO_THROW(ReadObjectFile(path, 2000));
}

}  // namespace
}  // namespace nyplot
