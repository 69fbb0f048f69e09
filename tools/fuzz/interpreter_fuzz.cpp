// The interpreter under libFuzzer: the input is a plot file. It is run as
// the viewer runs it (NYPLOT with option 0 and 2, NYLABELS, the pages that
// follow a page break) and once more from a start offset that the input's
// first two bytes pick; every object file that comes back must read back
// whole and hold only complete polygon runs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "nyplot/object_file_io.h"
#include "run.h"

namespace nyplot::fuzz {
namespace {

// Continuation pages followed at most, so that a plot of many page breaks
// stays one quick input.
constexpr int kMaxPages = 4;
// Dashes and hatch lines of one run, for the same reason.
constexpr int64_t kMaxOwnLines = 100'000;

struct Run {
  std::string outputPath;  // empty: the run failed
  int32_t word = 0;
};

Run run_once(const std::string& plotPath, int64_t startOffset, int option, RunOutput output) {
  std::string name = plotPath;
  if (startOffset != 0) name += " -Z" + std::to_string(startOffset);
  char buffer[kNameBufferSize] = {};
  std::memcpy(buffer, name.data(), name.size() < sizeof buffer - 1 ? name.size() : sizeof buffer - 1);
  Run result;
  result.word = option;
  RunLimits limits;
  limits.ownLines = kMaxOwnLines;
  run_plot(buffer, &result.word, output, limits);
  result.outputPath = buffer;
  return result;
}

// Line types stay within 0..8, so no ordinary segment reads as a polygon
// marker: every line record is an ordinary segment or part of a complete run.
void check_polygon_runs(const ObjectFile& file) {
  std::size_t runLength = 0;
  uint8_t marker = 0;
  for (const LineRecord& line : file.lines) {
    const uint8_t type = line.prefix.lineType;
    if (runLength == 0 && type < kPolygonMarkerMin) continue;
    ++runLength;
    if (type == 0) {
      NYPLOT_FUZZ_CHECK(runLength >= 2, "a run of one record");
      runLength = 0;
      continue;
    }
    NYPLOT_FUZZ_CHECK(type == kPolygonFilled || type == kPolygonEdged || type == (kPolygonFilled | kPolygonEdged),
                      "marker " + std::to_string(type));
    NYPLOT_FUZZ_CHECK(runLength == 1 || type == marker, "the marker changes inside a run");
    marker = type;
  }
  NYPLOT_FUZZ_CHECK(runLength == 0, "the last polygon run never ends");
}

ObjectFile check_object_file(const std::string& path) {
  const std::string bytes = read_file(path);
  const ObjectFile file = parse_object_file(bytes);
  const ObjectHeader& h = file.header;
  NYPLOT_FUZZ_CHECK(!file.truncated, "the file is shorter than its counts, " + std::to_string(bytes.size()) + " bytes");
  NYPLOT_FUZZ_CHECK(file.trailingBytes == 0, std::to_string(file.trailingBytes) + " bytes after the last record");
  NYPLOT_FUZZ_CHECK(h.rectCount >= 0 && h.wedgeCount >= 0 && h.circleCount >= 0 && h.lineCount >= 0 &&
                        h.labelCount >= 0,
                    "a negative count");
  NYPLOT_FUZZ_CHECK(h.transparencyFlag == 0 || h.transparencyFlag == 1, "transparency flag");
  for (const LabelRecord& label : file.labels) {
    const std::size_t length = strnlen(label.text, sizeof label.text);
    NYPLOT_FUZZ_CHECK(length < sizeof label.text, "a label text without its NUL");
    for (std::size_t i = length; i < sizeof label.text; ++i)
      NYPLOT_FUZZ_CHECK(label.text[i] == '\0', "bytes after a label's NUL");
  }
  check_polygon_runs(file);
  return file;
}

// The label file holds the labels' texts in their order, a line for each
// line of text: records laid out character by character come together on
// one line, and symbols stay out. So every line ends in CR LF, there are no
// more lines than records, and the lines joined up are the records' texts
// joined up with whole records left out. A record that is full holds the
// start of a longer text, which the label file keeps whole.
bool label_file_matches(const std::string& text, const ObjectFile& file) {
  std::string joined;
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) return false;
    joined += text.substr(at, end - at);
    at = end + 2;
  }
  if (lines > file.labels.size()) return false;
  // Which prefixes of the joined lines the records seen so far can make.
  std::vector<bool> reachable(joined.size() + 1, false);
  reachable[0] = true;
  for (const LabelRecord& label : file.labels) {
    const std::string record = label.text;
    if (record.empty()) continue;
    const bool full = record.size() == sizeof label.text - 1;
    for (std::size_t at = joined.size() + 1; at-- > 0;) {
      if (!reachable[at] || joined.compare(at, record.size(), record) != 0) continue;
      for (std::size_t end = at + record.size(); end <= (full ? joined.size() : at + record.size()); ++end)
        reachable[end] = true;
    }
  }
  return reachable[joined.size()];
}

// The run's next-page offset must lie beyond where it started, or a
// viewer following the pages would never end.
void check_next_page(const Run& run, int64_t startOffset, std::size_t fileSize) {
  if (run.word == 0) return;
  NYPLOT_FUZZ_CHECK(run.word > startOffset && static_cast<std::size_t>(run.word) <= fileSize,
                    "next page at " + std::to_string(run.word) + " after a start at " + std::to_string(startOffset) +
                        " in a file of " + std::to_string(fileSize));
}

// One page with option 0, checked; the object file is removed.
Run run_page(const std::string& plotPath, int64_t startOffset, std::size_t size,
             ObjectFile* objects = nullptr) {
  Run run = run_once(plotPath, startOffset, 0, RunOutput::Objects);
  check_next_page(run, startOffset, size);
  if (!run.outputPath.empty()) {
    const ObjectFile file = check_object_file(run.outputPath);
    if (objects != nullptr) *objects = file;
    std::remove(run.outputPath.c_str());
  }
  return run;
}

}  // namespace
}  // namespace nyplot::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace nyplot;
  using namespace nyplot::fuzz;
  const std::string plotPath = write_scratch_file("input.plt", data, size);

  ObjectFile firstPage;
  Run page = run_page(plotPath, 0, size, &firstPage);
  const bool firstPageDrawn = !page.outputPath.empty();
  for (int pages = 1; pages < kMaxPages && page.word != 0; ++pages) {
    const int64_t start = page.word;
    page = run_page(plotPath, start, size);
  }

  // Option 2 adds IP points to the extents and changes nothing else.
  const Run withScaling = run_once(plotPath, 0, 2, RunOutput::Objects);
  check_next_page(withScaling, 0, size);
  if (!withScaling.outputPath.empty()) {
    const ObjectFile file = check_object_file(withScaling.outputPath);
    std::remove(withScaling.outputPath.c_str());
    if (firstPageDrawn)
      NYPLOT_FUZZ_CHECK(file.header.lineCount == firstPage.header.lineCount &&
                            file.header.labelCount == firstPage.header.labelCount,
                        "option 2 drew other objects");
  }

  // The label file holds the same labels as the object file, line by line.
  const Run labels = run_once(plotPath, 0, 0, RunOutput::Labels);
  NYPLOT_FUZZ_CHECK(labels.outputPath.empty() == !firstPageDrawn, "NYLABELS and NYPLOT disagree on success");
  if (!labels.outputPath.empty()) {
    const std::string text = read_file(labels.outputPath);
    std::remove(labels.outputPath.c_str());
    NYPLOT_FUZZ_CHECK(label_file_matches(text, firstPage), "the label file differs from the object file's labels");
  }

  // A start offset anywhere in the file, or just beyond it.
  if (size >= 2) {
    const int64_t offset = (data[0] | (data[1] << 8)) % static_cast<int64_t>(size + 2);
    run_page(plotPath, offset, size);
  }
  return 0;
}
