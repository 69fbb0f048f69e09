// The view under libFuzzer: the input is an object file, opened directly as
// a ".dat" file the way a user opens a saved drawing (and once more with
// its counts fitted to the records it holds, since a file whose size does
// not match its header is refused). Each input is drawn on
// the recording canvas in the screen mode and in true scale (paged and
// scrolling), into a bitmap and a metafile, zoomed, panned and turned a
// quarter, labels included, and printed to scale and on one page; every
// record is also read back directly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fitted_object_file.h"
#include "fuzz_files.h"
#include "platform/testing/fake_display.h"
#include "platform/testing/fake_printer.h"
#include "platform/exceptions.h"
#include "view/ny_plot.h"
#include "view/print_job.h"

namespace nyplot::fuzz {
namespace {

struct Scenario {
  TGraphOptions options;
  TMapmode mapMode;
  bool transparencyPasses = false;
  bool dosCharset = false;
  bool fixedLabelSize = false;
};

// The screen in both scalings, true scale with and without pages, and the
// printer.
const Scenario kScenarios[] = {
    {{}, mmIsotropic},
    {{}, mmAnisotropic, true, true, true},
    {{goOrigScale}, mmHiMetric},
    {{goOrigScale, goScroll}, mmHiMetric, true},
};

// A form with a paint box, as the main window has them.
struct Window {
  TFakeDisplay form{TDisplayKind::dkForm, 640, 480};
  TFakeDisplay paintBox{TDisplayKind::dkPaintBox, 408, 208};
};

// Maps a point the way the drawing does; the result only has to exist.
void map_point(const TNyPlot& view, int32_t x, int32_t y) {
  volatile double mapped = view.Transform().MapX(x) + view.Transform().MapY(y);
  (void)mapped;
}

// Every record of the document, as the drawing reads them.
void read_all_records(const TNyPlot& view) {
  const TPlotDocument* document = view.Document();
  if (document == nullptr) return;
  for (const RectRecord& r : document->Rects()) {
    map_point(view, r.x1, r.y1);
    map_point(view, r.x2, r.y2);
  }
  for (const WedgeRecord& w : document->Wedges()) map_point(view, w.x, w.y);
  for (const CircleRecord& c : document->Circles()) map_point(view, c.x, c.y);
  for (const LineRecord& l : document->Lines()) {
    map_point(view, l.x1, l.y1);
    map_point(view, l.x2, l.y2);
  }
  for (const LabelRecord& l : document->Labels()) {
    NYPLOT_FUZZ_CHECK(l.text[sizeof l.text - 1] == '\0', "a label text without its NUL");
    map_point(view, l.x, l.y);
  }
}

// One paint as the display asks for it. Only the drawing matters, not
// what the canvas recorded: the records of the last paint go.
void paint(Window& window, TNyPlot&, TFakePrinter&) {
  window.paintBox.Canvas().Calls.clear();
  window.form.Canvas().Calls.clear();
  window.paintBox.Repaint();
}

// Printed to scale over a few of its pages (the thousands a stray point
// far away asks for would draw the same again), and fitted to one page.
void print(const std::string& path, TFakePrinter& printer) {
  TPrintSpec spec;
  spec.FileName = path;
  spec.LastPage = 4;
  for (TGraphOptions options : {TGraphOptions{goPrint, goOrigScale, goPageNums}, TGraphOptions{goPrint}}) {
    spec.Options = options;
    PrintPlotFile("fuzz", spec);
    NYPLOT_FUZZ_CHECK(!printer.Printing(), "a print left its job running");
    printer.Pages.clear();
  }
}

void show(const std::string& path, const Scenario& scenario, TFakePrinter& printer) {
  Window window;
  auto view = std::make_unique<TNyPlot>();
  view->SetDisplay(&window.paintBox);
  // The map mode first: it sets or clears true scale in the options.
  view->SetMapMode(scenario.mapMode);
  view->SetOptions(scenario.options);
  view->SetTransparencyPasses(scenario.transparencyPasses);
  view->SetDosCharset(scenario.dosCharset);
  view->SetFixedLabelSize(scenario.fixedLabelSize);
  // A few pages show all that printing does apart from the screen (page
  // clipping, pieces, labels); the thousands a stray point far away asks
  // for would draw the same again and make the run too slow to find
  // anything.
  view->SetEndPage(4);
  view->SetFileName(path);
  view->SetActive(true);
  // The first paint opens the plot.
  paint(window, *view, printer);
  if (!view->PlotOpen()) view->OpenPlot();
  if (!view->PlotOpen()) return;
  read_all_records(*view);

  view->SetZoom(3.5);
  paint(window, *view, printer);
  view->ZoomToRect({10, 10, 200, 120});
  view->Pan({37, -23});
  paint(window, *view, printer);
  view->SetRotation(90);
  paint(window, *view, printer);
  view->ZoomToRect({50, 20, 120, 180});
  paint(window, *view, printer);
  view->RenderToBitmap();
  view->RenderToMetafile();
  view->SetRotation(0);
  view->ZoomAll();
  paint(window, *view, printer);
  view->SetActive(false);
  view->ClosePlot();
}

// The input as it came: refused when its size is not what its header
// counts, and then not left open.
void open_as_it_came(const std::string& path) {
  Window window;
  TNyPlot view;
  view.SetFileName(path);
  try {
    view.OpenPlot();
  } catch (const EInOutError&) {
    NYPLOT_FUZZ_CHECK(!view.PlotOpen(), "a refused file left open");
  }
}

}  // namespace
}  // namespace nyplot::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace nyplot;
  using namespace nyplot::fuzz;
  // A printer of its own for each input: it keeps every page it printed.
  TScopedFakePrinter printer;
  open_as_it_came(write_scratch_file("input.dat", data, size));
  const std::string fitted = fitted_to_its_records(data, size);
  const std::string path =
      write_scratch_file("fitted.dat", reinterpret_cast<const uint8_t*>(fitted.data()), fitted.size());
  for (const Scenario& scenario : kScenarios) show(path, scenario, printer);
  print(path, printer);
  return 0;
}
