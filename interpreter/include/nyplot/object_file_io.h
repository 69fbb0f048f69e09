// Reading and writing the object file whole: the one place that knows how
// its groups follow each other. The viewer, the dumper and the tests use
// it, the viewer also in place over a file it maps; the interpreter writes
// its files record by record as it goes.
//
// Records are read and written byte for byte, the three bytes of the
// record prefix after the width included: they carry LA's line ends,
// joins and miter limit, the width of pens beyond 2.55 mm and whether pen
// 0 drew the record in a colour of its own (kept in the header's last
// word), 0 where the plot keeps to the defaults (object_file.h), so files
// of older interpreters read as they always did.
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
#include <span>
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

// Where the records of an object file of `size` bytes lie: the groups
// follow the header in their order, each as far as the bytes hold whole
// records of it. The one place that knows the layout; the readers below
// copy or view what it finds.
struct ObjectFileLayout {
  static constexpr int kGroups = 5;
  std::size_t offsets[kGroups] = {};  // of each group's first record
  std::size_t counts[kGroups] = {};   // whole records there
  // The bytes up to the end of the last whole record.
  std::size_t used = 0;
  // Set when the bytes end before all records the header counts.
  bool truncated = false;
};

inline ObjectFileLayout object_file_layout(const ObjectHeader& header, std::size_t size) {
  const int32_t counts[] = {header.rectCount, header.wedgeCount, header.circleCount, header.lineCount,
                            header.labelCount};
  const std::size_t sizes[] = {sizeof(RectRecord), sizeof(WedgeRecord), sizeof(CircleRecord), sizeof(LineRecord),
                               sizeof(LabelRecord)};
  ObjectFileLayout layout;
  std::size_t at = std::min(size, sizeof(ObjectHeader));
  layout.truncated = size < sizeof(ObjectHeader);
  for (int group = 0; group < ObjectFileLayout::kGroups; ++group) {
    layout.offsets[group] = at;
    if (layout.truncated || counts[group] <= 0) continue;
    const std::size_t wanted = static_cast<std::size_t>(counts[group]);
    layout.counts[group] = std::min(wanted, (size - at) / sizes[group]);
    at += layout.counts[group] * sizes[group];
    // A group cut short ends the file: what follows belongs to no group.
    layout.truncated = layout.counts[group] < wanted;
  }
  layout.used = at;
  return layout;
}

// An object file in memory seen in place: the header and spans of its
// groups over the bytes, nothing copied. The records are packed, so any
// address will do; the bytes must outlive the view.
struct ObjectFileView {
  ObjectHeader header{};
  std::span<const RectRecord> rects;
  std::span<const WedgeRecord> wedges;
  std::span<const CircleRecord> circles;
  std::span<const LineRecord> lines;
  std::span<const LabelRecord> labels;
  bool truncated = false;
  std::size_t trailingBytes = 0;
  // The header and the whole records: a prefix of the bytes.
  std::size_t usedBytes = 0;
};

// What the bytes hold, as far as they go. Label texts are as the bytes have
// them: a reader that uses them as C strings checks labels_terminated().
inline ObjectFileView view_object_file(std::span<const std::byte> bytes) {
  ObjectFileView view;
  if (bytes.size() >= sizeof(ObjectHeader)) std::memcpy(&view.header, bytes.data(), sizeof view.header);
  const ObjectFileLayout layout = object_file_layout(view.header, bytes.size());
  const auto group = [&]<class Record>(int index, std::span<const Record>& records) {
    records = {reinterpret_cast<const Record*>(bytes.data() + layout.offsets[index]), layout.counts[index]};
  };
  group(0, view.rects);
  group(1, view.wedges);
  group(2, view.circles);
  group(3, view.lines);
  group(4, view.labels);
  view.truncated = layout.truncated;
  view.usedBytes = layout.used;
  view.trailingBytes = layout.truncated ? 0 : bytes.size() - layout.used;
  return view;
}

// Every label text ends inside its record.
inline bool labels_terminated(std::span<const LabelRecord> labels) {
  return std::all_of(labels.begin(), labels.end(),
                     [](const LabelRecord& label) { return label.text[sizeof label.text - 1] == '\0'; });
}

namespace object_file_detail {

template <class Record>
void append_records(std::string& bytes, const std::vector<Record>& records) {
  if (!records.empty()) bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

}  // namespace object_file_detail

// The records of the view copied out of its bytes. Every label text ends
// inside its record, so that it can be used as a C string whatever the
// file held.
inline ObjectFile copy_object_file(const ObjectFileView& view) {
  ObjectFile file;
  file.header = view.header;
  file.rects.assign(view.rects.begin(), view.rects.end());
  file.wedges.assign(view.wedges.begin(), view.wedges.end());
  file.circles.assign(view.circles.begin(), view.circles.end());
  file.lines.assign(view.lines.begin(), view.lines.end());
  file.labels.assign(view.labels.begin(), view.labels.end());
  for (LabelRecord& label : file.labels) label.text[sizeof label.text - 1] = '\0';
  file.truncated = view.truncated;
  file.trailingBytes = view.trailingBytes;
  return file;
}

// What the bytes hold, read as far as they go, as copy_object_file has it.
inline ObjectFile parse_object_file(std::string_view text) {
  return copy_object_file(view_object_file(std::as_bytes(std::span(text.data(), text.size()))));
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
