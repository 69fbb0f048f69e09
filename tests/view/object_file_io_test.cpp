// The object file read whole and written back: groups found by the
// header's counts alone, damaged files read as far as they go.
#include "nyplot/object_file_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace nyplot {
namespace {

ObjectFile SampleFile() {
  ObjectFile file;
  file.header.xMax = 4000;
  file.header.yMax = 2000;
  file.rects.push_back({{1, 0, 1, 0, 25, {}}, 0, 2000, 100, 1900});
  file.wedges.push_back({{2, 0, 1, 0, 25, {}}, 50, 50, 40, 0, 90});
  file.circles.push_back({{3, 0, 100, 0, 25, {}}, 10, 20, 30});
  file.lines.push_back({{4, 2, 100, 0, 35, {}}, 0, 0, 4000, 2000});
  file.lines.push_back({{4, 0, 100, 0, 35, {}}, 4000, 2000, 0, 0});
  LabelRecord label{};
  label.prefix.pen = 5;
  std::strcpy(label.text, "A");
  file.labels.push_back(label);
  count_records(file);
  return file;
}

TEST(ObjectFileIoTest, WrittenFileReadsBackRecordForRecord) {
  const ObjectFile file = SampleFile();
  const std::string bytes = object_file_bytes(file);
  EXPECT_EQ(bytes.size(), *object_file_size(file.header));
  const ObjectFile read = parse_object_file(bytes);
  EXPECT_FALSE(read.truncated);
  EXPECT_EQ(read.trailingBytes, 0u);
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(read.lines[1].x1, 4000);
  EXPECT_EQ(read.wedges.at(0).endAngle, 90);
  EXPECT_STREQ(read.labels.at(0).text, "A");
  // Written again, the same bytes.
  EXPECT_EQ(object_file_bytes(read), bytes);
}

TEST(ObjectFileIoTest, DamagedFilesReadAsFarAsTheyGo) {
  const std::string whole = object_file_bytes(SampleFile());
  struct TCase {
    std::size_t keep;   // bytes of the whole file kept
    std::size_t lines;  // line records read
    std::size_t labels;
    bool truncated;
  };
  const std::size_t lines = sizeof(ObjectHeader) + sizeof(RectRecord) + sizeof(WedgeRecord) + sizeof(CircleRecord);
  for (const TCase& c : {TCase{100, 0, 0, true}, TCase{lines + sizeof(LineRecord) + 3, 1, 0, true},
                         TCase{whole.size() - 1, 2, 0, true}, TCase{whole.size(), 2, 1, false}}) {
    const ObjectFile read = parse_object_file(std::string_view(whole).substr(0, c.keep));
    EXPECT_EQ(read.truncated, c.truncated) << c.keep;
    EXPECT_EQ(read.lines.size(), c.lines) << c.keep;
    EXPECT_EQ(read.labels.size(), c.labels) << c.keep;
  }
  // A header cut short counts nothing.
  EXPECT_EQ(parse_object_file(whole.substr(0, 100)).header.lineCount, 0);
  EXPECT_EQ(parse_object_file(whole + "xyz").trailingBytes, 3u);
}

TEST(ObjectFileIoTest, NegativeCountReadsNothingAndHasNoSize) {
  ObjectFile file = SampleFile();
  file.header.lineCount = -1;
  EXPECT_FALSE(object_file_size(file.header));
  EXPECT_TRUE(parse_object_file(object_file_bytes(file)).lines.empty());
}

TEST(ObjectFileIoTest, LabelTextEndsInsideItsRecord) {
  ObjectFile file = SampleFile();
  std::memset(file.labels[0].text, 'x', sizeof file.labels[0].text);
  const ObjectFile read = parse_object_file(object_file_bytes(file));
  EXPECT_EQ(std::strlen(read.labels.at(0).text), sizeof read.labels[0].text - 1);
}

}  // namespace
}  // namespace nyplot
