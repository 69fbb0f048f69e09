// An object file read from disk into a document, or mapped when the
// program's own run wrote it: whole, in its groups, and refused with the
// file's name when it is no file to read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "object_file_builder.h"
#include "platform/exceptions.h"
#include "scratch_files.h"
#include "view/object_file_check.h"

namespace nyplot {
namespace {

using testing::ReadFile;
using testing::TObjectFileBuilder;
using testing::TTempDir;
using testing::WriteFile;

struct TReader {
  const char* Name;
  std::function<TPlotDocument(const std::string&)> Open;
};

const TReader kReaders[] = {{"read", [](const std::string& path) { return ReadObjectFile(path); }},
                            {"mapped", [](const std::string& path) { return MapObjectFile(path); }}};

TEST(ObjectFileReadingTest, TheGroupsComeBackAsWritten) {
  TTempDir dir;
  TObjectFileBuilder large;
  large.Extents(0, 0, 4000, 3000);
  // More than one read of the device's takes: a few megabytes.
  for (int i = 0; i < 150000; ++i) large.lines.push_back({{1, 0, 100, 0, 25, {}}, i, i % 3000, i + 1, 0});
  large.rects.push_back({{2, 0, 1, 0, 25, {}}, 0, 10, 10, 0});
  large.labels.resize(2);
  std::strcpy(large.labels[1].text, "Title");
  TObjectFileBuilder empty;
  for (const TReader& reader : kReaders) {
    for (const TObjectFileBuilder* plot : {&empty, &large}) {
      SCOPED_TRACE(reader.Name);
      const std::string path = dir.Path() + "objects.dat";
      plot->Write(path);
      const TPlotDocument document = reader.Open(path);
      EXPECT_EQ(document.Bytes(), plot->Bytes());
      EXPECT_EQ(document.Lines().size(), plot->lines.size());
      EXPECT_EQ(document.Rects().size(), plot->rects.size());
      ASSERT_EQ(document.Labels().size(), plot->labels.size());
      if (!plot->labels.empty()) {
        EXPECT_STREQ(document.Labels()[1].text, "Title");
      }
    }
  }
}

// The view's own object file goes as soon as the plot is in memory
// (nyconvert removes it at once); its mapped records stay readable, also
// in a copy of the document.
TEST(ObjectFileReadingTest, AMappedFileCanGoWhileItsDocumentLives) {
  TTempDir dir;
  TObjectFileBuilder plot;
  for (int i = 0; i < 2000; ++i) plot.lines.push_back({{1, 0, 100, 0, 25, {}}, i, 0, i + 1, 7});
  const std::string path = dir.Path() + "plt1.tmp";
  plot.Write(path);
  std::optional<TPlotDocument> copy;
  {
    const TPlotDocument document = MapObjectFile(path);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    copy = document;
  }
  ASSERT_EQ(copy->Lines().size(), 2000u);
  EXPECT_EQ(copy->Lines()[1999].x2, 2000);
  EXPECT_EQ(copy->Bytes(), plot.Bytes());
}

// Labels are used as C strings. A mapping cannot be written to end a text
// that fills its record: such a file is read into memory instead.
TEST(ObjectFileReadingTest, ALabelTextEndsInsideItsRecordHoweverTheFileIsOpened) {
  TTempDir dir;
  TObjectFileBuilder plot;
  plot.labels.resize(2);
  std::memset(plot.labels[1].text, 'A', sizeof plot.labels[1].text);
  const std::string path = dir.Path() + "labels.dat";
  plot.Write(path);
  for (const TReader& reader : kReaders) {
    SCOPED_TRACE(reader.Name);
    const TPlotDocument document = reader.Open(path);
    ASSERT_EQ(document.Labels().size(), 2u);
    EXPECT_EQ(std::strlen(document.Labels()[1].text), 255u);
  }
  EXPECT_EQ(ReadFile(path), plot.Bytes()) << "the file itself stays as it was";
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

TEST(ObjectFileReadingTest, AMappedFileIsCheckedFirst) {
  TTempDir dir;
  const std::string path = dir.Path() + "objects.tmp";
  WriteFile(path, TObjectFileBuilder().Bytes() + "junk");
  try {
    MapObjectFile(path);
    ADD_FAILURE() << "the damaged file was mapped";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(),
              path + " is not an object file: its size (1344 bytes) does not match the 1340 bytes its header counts");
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
