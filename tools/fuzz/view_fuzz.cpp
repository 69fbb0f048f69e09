// The view under libFuzzer: the input is an object file, opened directly as
// a ".dat" file the way a user opens a saved drawing. Each input is shown in
// the screen mode and in true scale (paged and scrolling), painted on the
// recording canvas, zoomed, panned and turned a quarter, and every record
// is read back and mapped onto the device.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_files.h"
#include "platform/testing/fake_display.h"
#include "platform/testing/fake_printer.h"
#include "view/ny_plot.h"

namespace nyplot::fuzz {
namespace {

struct Scenario {
  TGraphOptions options;
  TMapmode mapMode;
};

// The screen in both scalings, and true scale with and without pages.
constexpr Scenario kScenarios[] = {
    {{}, mmIsotropic},
    {{}, mmAnisotropic},
    {{goOrigScale}, mmIsotropic},
    {{goOrigScale, goScroll}, mmIsotropic},
};

// A form with a paint box, as the main window has them.
struct Window {
  TFakeDisplay form{nullptr, TDisplayKind::dkForm, 640, 480};
  TFakeDisplay paintBox{&form, TDisplayKind::dkPaintBox, 408, 208};
};

// Maps a point the way the drawing does; the result only has to exist.
void map_point(const TNyPlot& view, int32_t x, int32_t y) {
  volatile double mapped = view.MapX(x) + view.MapY(y);
  (void)mapped;
}

// Walks the groups in file order as the drawing does: each group ends at
// its count or at the first record that the data no longer holds.
template <class Record, class Visit>
void read_group(TNyPlot& view, int32_t count, Visit visit) {
  for (int32_t i = 0; i < count; ++i) {
    Record record{};
    if (view.ReadRecord(record)) return;
    visit(record);
  }
}

void read_all_records(TNyPlot& view) {
  if (view.ObjectStream() == nullptr) return;
  view.ReadHeader();
  const ObjectHeader& h = view.Header();
  read_group<RectRecord>(view, h.rectCount, [&](const RectRecord& r) {
    map_point(view, r.x1, r.y1);
    map_point(view, r.x2, r.y2);
  });
  read_group<WedgeRecord>(view, h.wedgeCount, [&](const WedgeRecord& w) { map_point(view, w.x, w.y); });
  read_group<CircleRecord>(view, h.circleCount, [&](const CircleRecord& c) { map_point(view, c.x, c.y); });
  read_group<LineRecord>(view, h.lineCount, [&](const LineRecord& l) {
    map_point(view, l.x1, l.y1);
    map_point(view, l.x2, l.y2);
  });
  read_group<LabelRecord>(view, h.labelCount, [&](const LabelRecord& l) {
    NYPLOT_FUZZ_CHECK(l.text[sizeof l.text - 1] == '\0', "a label text without its NUL");
    map_point(view, l.x, l.y);
  });
}

void paint_and_read(Window& window, TNyPlot& view) {
  window.paintBox.Repaint();
  read_all_records(view);
}

void show(const std::string& path, const Scenario& scenario) {
  Window window;
  auto view = std::make_unique<TNyPlot>(&window.form);
  view->SetDisplay(&window.paintBox);
  view->SetOptions(scenario.options);
  view->SetMapMode(scenario.mapMode);
  view->SetFileName(path);
  view->SetActive(true);
  // The first paint opens the plot; open it directly when it did not.
  window.paintBox.Repaint();
  if (!view->PlotOpen()) view->OpenPlot(nullptr);
  if (!view->PlotOpen()) return;
  read_all_records(*view);

  view->SetZoom(3.5);
  paint_and_read(window, *view);
  view->ZoomToRect({10, 10, 200, 120});
  view->Pan({37, -23});
  paint_and_read(window, *view);
  view->SetRotation(90);
  paint_and_read(window, *view);
  view->ZoomToRect({50, 20, 120, 180});
  paint_and_read(window, *view);
  view->SetRotation(0);
  view->ZoomAll();
  paint_and_read(window, *view);
  view->SetActive(false);
  view->ClosePlot();
}

}  // namespace
}  // namespace nyplot::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace nyplot;
  using namespace nyplot::fuzz;
  static TScopedFakePrinter printer;
  const std::string path = write_scratch_file("input.dat", data, size);
  for (const Scenario& scenario : kScenarios) show(path, scenario);
  return 0;
}
