#include "object_file_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace nyplot {
namespace {

class ByteReader {
 public:
  explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}

  template <class Record>
  bool take(Record& record) {
    if (bytes_.size() - pos_ < sizeof(Record)) return false;
    std::memcpy(&record, bytes_.data() + pos_, sizeof(Record));
    pos_ += sizeof(Record);
    return true;
  }

  // Reads up to `count` records; false when the data ran out first.
  template <class Record>
  bool take(std::vector<Record>& records, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      Record record;
      if (!take(record)) return false;
      records.push_back(record);
    }
    return true;
  }

  std::size_t left() const { return bytes_.size() - pos_; }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

ObjectFile parse_object_file(const std::string& bytes) {
  ObjectFile file;
  ByteReader in(bytes);
  if (!in.take(file.header)) {
    file.truncated = true;
    return file;
  }
  const ObjectHeader& h = file.header;
  file.truncated = !(in.take(file.rects, h.rectCount) && in.take(file.wedges, h.wedgeCount) &&
                     in.take(file.circles, h.circleCount) && in.take(file.lines, h.lineCount) &&
                     in.take(file.labels, h.labelCount));
  file.trailingBytes = in.left();
  return file;
}

std::optional<ObjectFile> read_object_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse_object_file(bytes);
}

}  // namespace nyplot
