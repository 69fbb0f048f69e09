// Reading and writing the object file whole: the one place that knows how
// its groups follow each other. The viewer, the dumper and the tests use
// it; the interpreter writes its files record by record as it goes.
//
// Records are read and written byte for byte, the three bytes of the
// record prefix after the width included: they carry LA's line ends,
// joins and miter limit and the width of pens beyond 2.55 mm, 0 where
// the plot keeps to the defaults (object_file.h), so files of older
// interpreters read as they always did.
//
// Header only: the viewer includes it without linking the library.
#ifndef NYPLOT_OBJECT_FILE_IO_H
#define NYPLOT_OBJECT_FILE_IO_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nyplot/object_file.h"

namespace nyplot {

// An object file in memory: the header and its five groups of records.
struct ObjectFile {
  ObjectHeader header{};
  std::vector<RectRecord> rects;
  std::vector<WedgeRecord> wedges;
  std::vector<CircleRecord> circles;
  std::vector<LineRecord> lines;
  std::vector<LabelRecord> labels;
  // Set when the file ended before all records its header counts.
  bool truncated = false;
  // Bytes after the last counted record.
  std::size_t trailingBytes = 0;
};

// The size an object file has when it holds exactly what its header
// counts: readers compare it with the file before they read the file whole,
// so that a damaged file, a device or a link to one is refused instead of
// filling the memory. Nothing when a count is negative (no object file has
// that).
inline std::optional<uint64_t> object_file_size(const ObjectHeader& header) {
  const int32_t counts[] = {header.rectCount, header.wedgeCount, header.circleCount, header.lineCount,
                            header.labelCount};
  const uint64_t sizes[] = {sizeof(RectRecord), sizeof(WedgeRecord), sizeof(CircleRecord), sizeof(LineRecord),
                            sizeof(LabelRecord)};
  uint64_t total = sizeof(ObjectHeader);
  for (int group = 0; group < 5; ++group) {
    if (counts[group] < 0) return std::nullopt;
    total += static_cast<uint64_t>(counts[group]) * sizes[group];
  }
  return total;
}

namespace object_file_detail {

// Takes records from the front of the bytes; a record cut short is none.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  template <class Record>
  bool take(Record& record) {
    if (bytes_.size() < sizeof(Record)) return false;
    std::memcpy(&record, bytes_.data(), sizeof(Record));
    bytes_.remove_prefix(sizeof(Record));
    return true;
  }

  // Up to `count` records in one copy; false when the data ran out first,
  // the whole records before that point taken all the same.
  template <class Record>
  bool take(std::vector<Record>& records, int32_t count) {
    if (count <= 0) return true;
    const std::size_t wanted = static_cast<std::size_t>(count);
    const std::size_t whole = std::min(wanted, bytes_.size() / sizeof(Record));
    records.resize(whole);
    if (whole > 0) std::memcpy(records.data(), bytes_.data(), whole * sizeof(Record));
    bytes_.remove_prefix(whole * sizeof(Record));
    return whole == wanted;
  }

  std::size_t left() const { return bytes_.size(); }

 private:
  std::string_view bytes_;
};

template <class Record>
void append_records(std::string& bytes, const std::vector<Record>& records) {
  if (!records.empty()) bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

}  // namespace object_file_detail

// What the bytes hold, read as far as they go. Every label text ends
// inside its record, so that it can be used as a C string whatever the
// file held.
inline ObjectFile parse_object_file(std::string_view bytes) {
  ObjectFile file;
  object_file_detail::RecordReader in(bytes);
  if (!in.take(file.header)) {
    file.header = ObjectHeader{};
    file.truncated = true;
    return file;
  }
  const ObjectHeader& h = file.header;
  file.truncated =
      !(in.take(file.rects, h.rectCount) && in.take(file.wedges, h.wedgeCount) &&
        in.take(file.circles, h.circleCount) && in.take(file.lines, h.lineCount) && in.take(file.labels, h.labelCount));
  for (LabelRecord& label : file.labels) label.text[sizeof label.text - 1] = '\0';
  file.trailingBytes = in.left();
  return file;
}

// Nothing when the file cannot be read at all.
inline std::optional<ObjectFile> read_object_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse_object_file(bytes);
}

// The header's counts made those of the records the file holds.
inline void count_records(ObjectFile& file) {
  file.header.rectCount = static_cast<int32_t>(file.rects.size());
  file.header.wedgeCount = static_cast<int32_t>(file.wedges.size());
  file.header.circleCount = static_cast<int32_t>(file.circles.size());
  file.header.lineCount = static_cast<int32_t>(file.lines.size());
  file.header.labelCount = static_cast<int32_t>(file.labels.size());
}

// The header as it stands, then the groups in their order. A header whose
// counts differ from the records makes a damaged file, which is what a
// test of damaged files asks for; count_records first makes a sound one.
inline std::string object_file_bytes(const ObjectFile& file) {
  std::string bytes(reinterpret_cast<const char*>(&file.header), sizeof file.header);
  object_file_detail::append_records(bytes, file.rects);
  object_file_detail::append_records(bytes, file.wedges);
  object_file_detail::append_records(bytes, file.circles);
  object_file_detail::append_records(bytes, file.lines);
  object_file_detail::append_records(bytes, file.labels);
  return bytes;
}

}  // namespace nyplot

#endif
