// How a drawing request becomes a complete drawing: the plot is opened on
// first use, the target is prepared (display, printer, bitmap or metafile),
// the object file is drawn once per page and the target is finished, with
// drawing errors ending the drawing quietly.
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/services.h"
#include "view/ny_plot.h"
#include "view/view_registry.h"

namespace nyplot {
namespace {

constexpr char kMetafileCreator[] = "NyPlot Export";

// One side of the off-screen picture: the area rounded (halves to even)
// plus both margins, as the display shows it, held to the largest
// picture. A true scale area is as large as the plot's extents, which a
// damaged file may put at the integer limits.
int32_t PictureSide(double area, int32_t margin) {
  const double side = std::nearbyint(area) + 2.0 * margin;
  if (!(side > 0)) return 0;
  return static_cast<int32_t>(std::min(side, static_cast<double>(kLargestPictureSide)));
}

}  // namespace

// What every drawing does last, however far it got: the target finished
// and, for a paint, the output canvas's colours as they were.
class TNyPlot::TDrawingEnd {
 public:
  TDrawingEnd(TNyPlot& view, bool restoreColours) : view_(view), restore_(restoreColours) {
    if (TCanvas* canvas = view_.OutputCanvas()) {
      penColor_ = canvas->Pen.Color;
      brushColor_ = canvas->Brush.Color;
    }
  }
  ~TDrawingEnd() {
    view_.EndDrawing();
    TCanvas* canvas = view_.OutputCanvas();
    if (!restore_ || !canvas) return;
    canvas->Pen.Color = penColor_;
    canvas->Brush.Color = brushColor_;
  }
  TDrawingEnd(const TDrawingEnd&) = delete;
  TDrawingEnd& operator=(const TDrawingEnd&) = delete;

 private:
  TNyPlot& view_;
  bool restore_;
  TColor penColor_ = clBlack;
  TColor brushColor_ = clWhite;
};

TPoint TNyPlot::OffscreenSize() const {
  // In true scale the margins are a millimetre of 0.01 mm each.
  const int32_t margin = transform_.TrueScale() ? transform_.OffsetX() : TViewTransform::kMargin;
  return {PictureSide(transform_.AreaWidth(), margin),
          PictureSide(transform_.AreaHeight(), transform_.TrueScale() ? transform_.OffsetY() : margin)};
}

void TNyPlot::BeginOffscreen() {
  if (recordMetafile_) {
    savedCanvas_ = OutputCanvas();
    const TPoint size = OffscreenSize();
    metafile_->SetSize(size.X, size.Y);
    metafile_->UnitsPerInch = 0;
    TCanvas& recording = metafile_->BeginRecording(*savedCanvas_, kMetafileCreator, GraphName());
    metafile_->SetSize(size.X, size.Y);
    // A picture of the drawing alone shows what the display shows of the
    // plot, not the room around it.
    if (const std::optional<TRect> drawing = transform_.DrawingBox())
      metafile_->SetDrawingBox({std::max(drawing->Left, 0), std::max(drawing->Top, 0), std::min(drawing->Right, size.X),
                                std::min(drawing->Bottom, size.Y)});
    SetOutputCanvas(&recording);
    recording.Brush.Color = BackgroundColor();
    recording.Pen.Color = BackgroundColor();
    recording.SetWindowExtent({size.X, size.Y});
    recording.FillRect({0, 0, size.X, size.Y});
    recording.SetMapMode(MM_ANISOTROPIC);
  } else if (bitmapTarget_) {
    const TPoint size = OffscreenSize();
    memoryBitmap_->SetSize(size.X, size.Y, BackgroundColor());
    TCanvas& canvas = memoryBitmap_->Canvas();
    canvas.Brush.Color = BackgroundColor();
    canvas.Pen.Color = BackgroundColor();
    canvas.FillRect({0, 0, size.X, size.Y});
    savedCanvas_ = OutputCanvas();
    SetOutputCanvas(&canvas);
  }
  OutputCanvas()->SetMapMode(transform_.DeviceMapMode());
}

void TNyPlot::EndMetafile() {
  if (!recordMetafile_) return;
  metafile_->EndRecording();
  if (savedCanvas_) SetOutputCanvas(savedCanvas_);
  savedCanvas_ = nullptr;
  metafile_->Enhanced = enhancedMetafile_;
  recordMetafile_ = false;
  if (clipboardCopy_) {
    clipboardCopy_ = false;
    // A copy that did not reach the clipboard (refused, or no memory for
    // it) is for the export to report; the drawing itself is complete.
    try {
      Clipboard().PutMetafile(*metafile_);
    } catch (const std::exception&) {
      clipboardFailure_ = std::current_exception();
    }
  } else {
    const TPoint size = OffscreenSize();
    metafile_->SetSize(size.X, size.Y);
    metafile_->UnitsPerInch = 0;
  }
}

void TNyPlot::EndBitmap() {
  if (!bitmapTarget_ || !savedCanvas_) return;
  SetOutputCanvas(savedCanvas_);
  savedCanvas_ = nullptr;
}

void TNyPlot::EndDrawing() noexcept {
  // The target is finished whatever happened while drawing on it; neither
  // step can fail.
  EndMetafile();
  EndBitmap();
}

void TNyPlot::EndPaintCycle() { SetChanged(false); }

void TNyPlot::PaintPlot() {
  if (PaintBusy() || RegistryBusy()) return;
  // The first drawing request opens the plot; later ones draw from memory.
  if (!PlotOpen()) OpenPlot();
  if (!Document() || !OutputCanvas()) return;
  TBusyCursor busyCursor;
  TGraph::PaintPlot();
  if (!OutputCanvas()) return;  // an event handler took the display away
  try {
    // A failing canvas, or no memory for a huge figure, ends the drawing
    // where it was: what is drawn stays, the target is finished and the
    // canvas gets its colours back.
    const TDrawingEnd end(*this, true);
    BeginOffscreen();
    SelectPageLayout();
    DrawPages();
  } catch (...) {
    // The failure goes on to the display's error box. The view lets go of
    // the display as a failed opening does, or every repaint the box
    // causes would fail and raise it again.
    ClosePlot();
    throw;
  }
  EndPaintCycle();
}

void TNyPlot::RenderPlot() {
  if (PaintBusy() || RegistryBusy()) return;
  if (!PlotOpen()) OpenPlot();
  if (!Document() || !OutputCanvas()) return;
  {
    // As on the display; the picture keeps its own colours.
    const TFlagScope exporting(exporting_);
    const TDrawingEnd end(*this, false);
    BeginOffscreen();
    SelectPageLayout();
    TBusyCursor busyCursor;
    DrawPages();
  }
  EndPaintCycle();
}

void TNyPlot::PaintCached() {
  TCanvas* canvas = OutputCanvas();
  if (!canvas) return;
  if (bitmapTarget_)
    canvas->Draw(0, 0, *memoryBitmap_);
  else
    canvas->Draw(0, 0, *metafile_);
}

void TNyPlot::RenderToBitmap() {
  EndMetafile();
  bitmapTarget_ = true;
  RenderPlot();
}

void TNyPlot::RenderToMetafile() {
  bitmapTarget_ = false;
  recordMetafile_ = true;
  RenderPlot();
}

}  // namespace nyplot
