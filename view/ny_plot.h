// TNyPlot: the plot view the window talks to. It opens a plot through the
// interpreter library (or an object file directly) into a plot document,
// keeps the view transform that zoom, pan and rotation change, and draws
// through the renderer on its display, into its off-screen pictures and,
// through the print plan, on the printer.
#ifndef NYPLOT_VIEW_NY_PLOT_H
#define NYPLOT_VIEW_NY_PLOT_H

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nyplot/object_file.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/metafile.h"
#include "view/device_mapping.h"
#include "view/graph.h"
#include "view/page_layout.h"
#include "view/plot_document.h"
#include "view/print_job.h"

namespace nyplot {

class TOpenRun;
struct TPlotFileLookup;

class TNyPlot : public TGraph {
 public:
  TNyPlot();
  ~TNyPlot() override;

  // The first drawing request opens the plot; a missing plot file is no
  // error, a failure of the interpreter or of the file is raised.
  void OpenPlot() override;
  void ClosePlot() override;
  // A paint of the display: the plot drawn on the display's canvas.
  void PaintPlot() override;
  // The drawing rendered into the off-screen picture: the memory bitmap
  // while BitmapTarget is set, else the metafile.
  void RenderPlot();
  // The last off-screen picture copied onto the display's canvas.
  void PaintCached() override;
  bool LoadPalette() override;
  // The drawing into the memory bitmap, which later renderings go on to
  // use until RenderToMetafile; the drawing recorded into the metafile.
  void RenderToBitmap();
  void RenderToMetafile();
  // The whole plot fitted, then drawn `zoom` times larger.
  void SetZoom(double zoom);

  // The off-screen pictures and their size in device units.
  TPoint OffscreenSize() const;
  TBitmap& MemoryBitmap() { return *memoryBitmap_; }
  TMetafile& Metafile() { return *metafile_; }
  bool BitmapTarget() const { return bitmapTarget_; }
  bool RecordMetafile() const { return recordMetafile_; }
  // A metafile export also goes onto the clipboard (once).
  bool ClipboardCopy() const { return clipboardCopy_; }
  void SetClipboardCopy(bool value) { clipboardCopy_ = value; }
  // Metafiles are enhanced (EMF), else the old format with its placeable
  // header (WMF).
  bool EnhancedMetafile() const { return enhancedMetafile_; }
  void SetEnhancedMetafile(bool value) { enhancedMetafile_ = value; }

  // Export: the drawing, the object file or a copy of the plot into a file
  // by its extension (with ClipboardCopy set a metafile also goes onto the
  // clipboard); the label texts into a ".TXT" file.
  void SaveDrawing(const std::string& fileName);
  void SaveLabels(const std::string& fileName);
  // Renders the drawing into Metafile as for a metafile export (format by
  // EnhancedMetafile, onto the clipboard too with ClipboardCopy set) and
  // hands it back; "No plot is open" when there is nothing to draw.
  const TMetafile& RenderPicture();

  // The drawing settings with what the output adds: the renderer's
  // options for a drawing now.
  TRenderOptions RenderOptions() const;

  // The open plot's object file, or nullptr while none is open.
  const TPlotDocument* Document() const { return document_ ? &*document_ : nullptr; }
  // The open plot's header; all zero while none is open.
  const ObjectHeader& Header() const;
  bool TemporaryObjectFile() const { return temporaryObjectFile_; }
  // A plot is being opened in the background.
  bool Opening() const { return openRun_ != nullptr; }

  // Mapping and navigation.
  void UpdateMapping() override;
  // Where the whole plot is fitted: the display (scrolling or not) or
  // true scale, as the options say.
  TFitTarget FitTarget() const;
  void SetRotation(double angle);
  // The angle the view is turned by (0 until it is first turned).
  double Rotation() const { return transform_.TurnDegrees(); }
  bool Zoomed() const { return transform_.Zoomed(); }
  bool Panned() const { return transform_.Panned(); }
  void ZoomAll();
  void ZoomToRect(TRect rect);
  void Pan(TPoint delta);
  // The display size that shows the visible window at the present scale,
  // with the margins on every side.
  TPoint DisplaySizeForDrawing() const;

  // The pages the drawing is laid out on: one, or a print to scale's on
  // the current printer in true scale without scrolling.
  const TPageLayout& Layout() const { return layout_; }
  // Printing what the window shows on one page (the whole plot fitted to
  // it, or the zoomed window), and measuring the plot for the printer:
  // nothing when it could not be measured.
  TPrintResult Hardcopy();
  std::optional<TPrintPageCount> GetPrintPageCount() const;
  std::optional<TPlotInfo> GetPlotInfo() const;
  // What a print takes from the view's drawing settings.
  TRenderOptions PrintSettings() const;
  // Told before each page of a hardcopy of the whole plot; false cancels it.
  void SetOnPrintPage(TPrintProgressEvent handler) { onPrintPage_ = std::move(handler); }
  // The shrink factor a print to scale is drawn and laid out with.
  double ShrinkFactor() const { return ShrinkOf(PrintScale()); }

 private:
  class TDrawingEnd;
  class TExportFlags;
  // Off-screen targets of a drawing.
  void BeginOffscreen();
  void EndMetafile();
  void EndBitmap();
  // Finishes the off-screen target; cannot fail.
  void EndDrawing() noexcept;
  // What every paint or render does last, however far it got.
  void EndPaintCycle();
  // Opening runs as a background task (background_run.h): started here,
  // completed once it has finished, at once or after the paint that asked.
  std::shared_ptr<TOpenRun> StartOpening(const TPlotFileLookup& plot);
  // Starts the run and waits for it: true once it has finished here,
  // false when it goes on while the window paints.
  bool WaitForOpening(const TPlotFileLookup& plot);
  void ResumeOpening();
  void CompleteOpening();
  void TakeOverRun(TOpenRun& run);
  void SaveObjectFile(const std::string& fileName);
  void SaveBitmap(const std::string& fileName);
  // The printer's page shows the zoomed window as the display does.
  void PrintCurrentView();
  // The pages of the drawing, each through the print plan, on the output
  // canvas; the outline of the printer pages first where it is asked for.
  void DrawPages();
  void LayOutPages();

  std::shared_ptr<TOpenRun> openRun_;  // while a plot opens
  bool waitingForRun_ = false;
  std::optional<TPlotDocument> document_;
  bool temporaryObjectFile_ = false;
  std::unique_ptr<TBitmap> memoryBitmap_;
  std::unique_ptr<TMetafile> metafile_;
  TCanvas* savedCanvas_ = nullptr;
  TPageLayout layout_;
  bool recordMetafile_ = false;
  bool bitmapTarget_ = false;
  bool clipboardCopy_ = false;
  bool enhancedMetafile_ = false;
  TPrintProgressEvent onPrintPage_;
  std::exception_ptr clipboardFailure_;
};

}  // namespace nyplot

#endif
