// Writes the seed corpus of the view target: the object file of every plot
// named on the command line, as the interpreter makes it, and a few object
// files of the kinds no interpreter writes (counts beyond the data, runs
// that never close, coordinates at the integer limits, labels without a
// terminating zero, labels distorted beyond legibility).
//
//   make_view_seeds OUTPUT_DIR [PLOT_FILE...]
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "nyplot/object_file.h"
#include "run.h"

namespace nyplot {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

template <class Record>
void append(std::string& bytes, const Record& record) {
  bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

bool write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

ObjectHeader header(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
  ObjectHeader h{};
  h.xMin = xMin, h.yMin = yMin, h.xMax = xMax, h.yMax = yMax;
  return h;
}

LineRecord line(uint8_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  LineRecord l{};
  l.prefix.pen = 1;
  l.prefix.lineType = type;
  l.prefix.fill = 100;
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
  return l;
}

std::string counts_beyond_the_data() {
  ObjectHeader h = header(0, 0, 1000, 1000);
  h.rectCount = kMax, h.wedgeCount = 3, h.circleCount = -7, h.lineCount = kMax, h.labelCount = kMax;
  std::string bytes;
  append(bytes, h);
  RectRecord r{};
  r.x2 = 500, r.y2 = 500;
  append(bytes, r);
  return bytes;
}

std::string open_polygon_run() {
  ObjectHeader h = header(0, 0, 1000, 1000);
  h.lineCount = 3;
  std::string bytes;
  append(bytes, h);
  append(bytes, line(kPolygonFilled | kPolygonEdged, 0, 0, 1000, 0));
  append(bytes, line(kPolygonFilled, 1000, 0, 1000, 1000));
  append(bytes, line(kPolygonEdged, 1000, 1000, 0, 1000));
  return bytes;
}

std::string integer_limits() {
  ObjectHeader h = header(kMin, kMin, kMax, kMax);
  h.rectCount = h.wedgeCount = h.circleCount = h.lineCount = h.labelCount = 1;
  std::string bytes;
  append(bytes, h);
  append(bytes, RectRecord{{1, 0, 1, 0, 255, {}}, kMin, kMax, kMax, kMin});
  append(bytes, WedgeRecord{{1, 0, 1, 0, 0, {}}, kMax, kMin, kMax, kMin, kMax});
  append(bytes, CircleRecord{{1, 0, 100, 0, 0, {}}, kMin, kMax, kMax});
  append(bytes, line(0, kMin, kMin, kMax, kMax));
  LabelRecord label{};
  label.origin = kMax, label.direction = kMin, label.x = kMax, label.y = kMin;
  label.charWidth = kMax, label.charHeight = kMin;
  std::strcpy(label.text, "limits");
  append(bytes, label);
  return bytes;
}

std::string label_without_zero() {
  ObjectHeader h = header(0, 0, 4000, 4000);
  h.labelCount = 1;
  std::string bytes;
  append(bytes, h);
  LabelRecord label{};
  label.origin = 1, label.x = 100, label.y = 100, label.charWidth = 157, label.charHeight = 188;
  std::memset(label.text, 'W', sizeof label.text);
  append(bytes, label);
  return bytes;
}

// Labels whose characters are far wider than high, or stretched and
// steeply slanted: they once made the font engine fail and Qt crash, at
// any picture size.
std::string distorted_labels() {
  ObjectHeader h = header(0, 0, 1000, 1000);
  h.labelCount = 3;
  std::string bytes;
  append(bytes, h);
  const struct {
    int32_t width, height;
    int8_t slant;
  } labels[] = {{4000, 10, 0}, {400, 100, 89}, {42900, 4, -60}};
  int32_t y = 100;
  for (const auto& l : labels) {
    LabelRecord label{};
    label.prefix.pen = 1;
    label.prefix.fill = static_cast<uint8_t>(l.slant);
    label.origin = 1, label.x = 10, label.y = y, label.charWidth = l.width, label.charHeight = l.height;
    std::strcpy(label.text, "AyWg");
    append(bytes, label);
    y += 300;
  }
  return bytes;
}

bool write_synthetic(const std::filesystem::path& dir) {
  std::string cut = integer_limits();
  cut.resize(cut.size() - 100);
  return write(dir / "counts_beyond_the_data.dat", counts_beyond_the_data()) &&
         write(dir / "open_polygon_run.dat", open_polygon_run()) &&
         write(dir / "integer_limits.dat", integer_limits()) && write(dir / "truncated_label.dat", cut) &&
         write(dir / "label_without_zero.dat", label_without_zero()) &&
         write(dir / "distorted_labels.dat", distorted_labels()) &&
         write(dir / "short_header.dat", counts_beyond_the_data().substr(0, 700));
}

// The interpreter's object file for one plot, if it draws anything.
bool write_object_file_of(const std::filesystem::path& plot, const std::filesystem::path& dir) {
  char name[kNameBufferSize] = {};
  std::strncpy(name, plot.c_str(), kNameBufferSize - 1);
  int32_t word = 0;
  run_plot(name, &word, RunOutput::Objects);
  if (name[0] == '\0') return true;
  std::error_code error;
  const std::filesystem::path target = dir / (plot.filename().string() + ".dat");
  std::filesystem::copy_file(name, target, std::filesystem::copy_options::overwrite_existing, error);
  std::remove(name);
  return !error;
}

}  // namespace
}  // namespace nyplot

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [PLOT_FILE...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  bool ok = nyplot::write_synthetic(dir);
  for (int i = 2; i < argc; ++i) ok = nyplot::write_object_file_of(argv[i], dir) && ok;
  if (!ok) std::fprintf(stderr, "make_view_seeds: could not write every seed into %s\n", argv[1]);
  return ok ? 0 : 1;
}
