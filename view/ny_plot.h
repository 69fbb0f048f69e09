// TNyPlot: the plot view. It opens a plot through the interpreter library
// (or an object file directly), holds the object file in memory, maps plot
// units onto the output canvas and lets the user zoom, pan and rotate.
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
#include "view/plot_document.h"
#include "view/print_page_pieces.h"
#include "view/print_job.h"

namespace nyplot {

class TOpenRun;
struct TPlotFileLookup;

class TNyPlot : public TGraph {
 public:
  explicit TNyPlot(TComponent* owner);
  ~TNyPlot() override;

  // The whole plot fitted, then drawn `zoom` times larger.
  void SetZoom(double zoom);
  void OpenPlot(TObject* sender) override;
  void ClosePlot() override;
  void PaintPlot(TObject* sender) override;
  void RenderPlot(TObject* sender) override;
  void PaintCached(TObject* sender) override;
  bool LoadPalette() override;
  virtual void RenderToBitmap(TObject* sender);
  virtual void RenderToMetafile(TObject* sender);

  // Off-screen targets of a drawing.
  void BeginOffscreen();
  void EndMetafile();
  void EndBitmap();
  // Width and height of the off-screen picture in device units.
  TPoint OffscreenSize() const;
  TBitmap& MemoryBitmap() { return *memoryBitmap_; }
  TMetafile& Metafile() { return *metafile_; }

  // Export: the drawing, the object file or a copy of the plot into a file
  // by its extension (with ClipboardCopy set a metafile also goes onto the
  // clipboard); the label texts into a ".TXT" file.
  int SaveDrawing(const std::string& fileName);
  void SaveLabels(const std::string& fileName);
  // Renders the drawing into Metafile as for a metafile export (format by
  // EnhancedMetafile, onto the clipboard too with ClipboardCopy set) and
  // hands it back; "No plot is open" when there is nothing to draw.
  const TMetafile& RenderPicture();

  // The drawing settings with what the output and the page being drawn
  // add: the renderer's options for a drawing now.
  TRenderOptions RenderOptions() const;
  // One page of the drawing on the output canvas: the records, then the
  // page's decorations.
  void DrawObjects();

  // The open plot's object file, or nullptr while none is open.
  const TPlotDocument* Document() const { return document_ ? &*document_ : nullptr; }
  // The open plot's header; all zero while none is open.
  const ObjectHeader& Header() const;
  bool TemporaryObjectFile() const { return temporaryObjectFile_; }
  // A plot is being opened in the background.
  bool Opening() const { return openRun_ != nullptr; }

  // Mapping and navigation.
  void UpdateMapping() override;
  // Where the whole plot is fitted: the display, the printer's page or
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

  // Printing: the pages of a print to scale, their outline on the display,
  // the page labels, the hardcopy of the window and measuring for the
  // printer. Both Get operations return true when nothing was measured.
  bool NextPage();
  bool BeginPages();
  void DrawPageFrames();
  void DrawPageDecorations();
  TPrintResult Hardcopy();
  void PrintCurrentView();
  bool GetPrintPageCount(int32_t& widthMm, int32_t& heightMm, uint16_t& pages);
  bool GetPlotInfo(TPlotInfo& info);
  // Told before each page a job of this view's own prints; false ends the
  // drawing and leaves PrintCancelled set.
  TPrintProgressEvent OnPrintPage;
  bool PrintCancelled() const { return printCancelled_; }
  // What stopped the printer taking pages, when something did.
  std::exception_ptr PrintFailure() const { return printFailure_; }
  // The shrink factor a print to scale is drawn and laid out with.
  double ShrinkFactor() const;
  // Page limits in device units for the page test of a paged drawing.
  double PageClipLeft = 0;
  double PageClipRight = kDeviceMax;
  double PageClipLow = kDeviceMin;
  double PageClipHigh = kDeviceMax;

  // Page layout state.
  int32_t PageIndex = 0;
  int32_t PageColumn = 0;
  int32_t PageRow = 0;
  int32_t PageCount = 1;
  int32_t PagesAcross = 1;
  int32_t PagesDown = 1;
  double PageWidthUnits = 0;
  double PageHeightUnits = 0;
  double TileRight = 0;
  double TileBottom = 0;

 private:
  void EndDrawing();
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
  void StartPrintJob();
  void SaveObjectFile(const std::string& fileName);
  void SaveBitmap(const std::string& fileName);
  void ComputePageLayout();
  // A page too large for 16-bit device coordinates from its corner is
  // drawn in pieces (print_page_pieces.h): the next piece of the page
  // being drawn, false after its last.
  bool NextPagePiece();
  void SelectPagePiece(int32_t piece);
  // Tells the printer where the piece being drawn lies on its page.
  void ShowPagePiece();
  bool ReportPrintPage();

  std::shared_ptr<TOpenRun> openRun_;  // while a plot opens
  bool waitingForRun_ = false;
  std::optional<TPlotDocument> document_;
  bool temporaryObjectFile_ = false;
  std::unique_ptr<TBitmap> memoryBitmap_;
  std::unique_ptr<TMetafile> metafile_;
  TCanvas* savedCanvas_ = nullptr;
  TPagePieces pagePieces_;
  int32_t pagePiece_ = 0;
  int32_t piecesPage_ = 0;  // the page whose pieces are being drawn
  TPoint pageInset_{};      // OffsetX and OffsetY of a page drawn whole
  bool printCancelled_ = false;
  int32_t reportedPage_ = 0;
  std::exception_ptr printFailure_;
  std::exception_ptr clipboardFailure_;
};

}  // namespace nyplot

#endif
