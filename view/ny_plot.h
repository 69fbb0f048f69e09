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
#include <functional>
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
#include "view/label_search.h"
#include "view/measurement.h"
#include "view/page_layout.h"
#include "view/pen_layers.h"
#include "view/plot_document.h"
#include "view/plot_pages.h"
#include "view/plot_point.h"
#include "view/print_job.h"
#include "view/print_sheets.h"
#include "view/snap_index.h"

namespace nyplot {

class TOpenRun;
struct TPlotFileLookup;

// What a reload did.
struct TReloadResult {
  enum class TOutcome : uint8_t {
    Reloaded,
    FileMissing,  // the plot file is gone: the last picture stays
    NothingOpen,  // no plot file to reload
    Stopped,      // the user stopped it, or the view was busy: the last picture stays
  };
  TOutcome Outcome = TOutcome::NothingOpen;
  int32_t Page = 0;       // the page shown now
  bool PageKept = false;  // it is the page shown before (false: that page is gone, the last one is shown)
};

// Which of the plot's pages a print or an export takes.
enum class TPlotPagesChoice : uint8_t { Current, All };

// A snap radius that finds a line end the cursor is on, not one nearby.
inline constexpr double kSnapRadiusPixels = 6;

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
  // The header with the extents a fit of the whole plot takes: grown to
  // hold the ink of pens drawn as wide as the plot says. In true scale the
  // coordinates keep their place on the paper and the pages take the ink.
  ObjectHeader FitExtents() const;
  // How far those extents reach beyond the coordinates; stretched by an
  // anisotropic fit where it draws one axis smaller than the pens.
  TInkReach FitInk() const;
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

  // The sheets a print puts out, for a preview to draw and count: Print
  // 1:1 as `spec` asks (its file aside: the page on view, or every page of
  // the plot), or a hardcopy (the window when zoomed, else each page
  // fitted to a sheet). Fewest turns the printer to the orientation that
  // takes fewer sheets, as measuring does; AsPrinter keeps the printer's.
  // No sheets when there is no plot.
  TPrintSheets PlanPrintToScale(const TPrintSpec& spec, TPlotPagesChoice pages, TSheetOrientation orientation);
  TPrintSheets PlanHardcopy(TPlotPagesChoice pages, TSheetOrientation orientation);
  // Prints those sheets in one job, told to spec.Progress (Print 1:1) or
  // to the print page handler (hardcopy).
  TPrintResult PrintToScale(const TPrintSpec& spec, TPlotPagesChoice pages);
  TPrintResult Hardcopy(TPlotPagesChoice pages);

  // Pages in one view. With CountPlotPages on, opening a plot counts its
  // pages in the background; GoToPage shows any page known. Off (as for a
  // view that shows one page per process), only the page opened is known.
  // Switched on with a plot open, its pages are counted from there.
  bool CountPlotPages() const { return countPlotPages_; }
  void SetCountPlotPages(bool value);
  // Called on the counting thread whenever the count found something; the
  // window has UpdatePages run on its own thread then.
  void SetOnPageNews(std::function<void()> news) { pageNews_ = std::move(news); }
  // Takes over what the count found; fires OnPagesChanged when the known
  // pages or the count changed.
  void UpdatePages();
  void SetOnPagesChanged(TNotifyEvent handler) { onPagesChanged_ = std::move(handler); }
  // The page shown (from 1); 0 while none is, or while it is not known
  // which page it is (a page opened by its offset before it was counted).
  int32_t CurrentPage() const;
  // The pages whose start is known, and their number once the last one is.
  int32_t KnownPages() const { return pages_.Known(); }
  std::optional<int32_t> PageCount() const { return pages_.Count(); }
  bool CountingPages() const { return pages_.Counting(); }
  // Waits until the count has ended, then takes over what it found.
  void WaitForPageCount();
  // Shows page `page` of the plot in this view; false when it is not known
  // (yet) or the view is busy. Zoom and pan start afresh, the turn stays.
  bool GoToPage(int32_t page);
  // Opens the plot file again where it is shown: zoom, pan, turn and page
  // stay (the last page when the plot has fewer pages now). A plot file
  // that is gone leaves the last picture. Failures to open raise as
  // opening does.
  TReloadResult Reload();
  // The names every page of an export is saved under: the name given for
  // the first, "-2", "-3" ... before the extension for the others.
  static std::vector<std::string> PageFileNames(const std::string& fileName, int32_t pages);
  // Saves every page of the plot as SaveDrawing saves one (labels by
  // SaveLabels for ".TXT"), each page whole as the window fits it, under
  // PageFileNames; a copy of the plot file is made once. With
  // `replaceOthers` false nothing is written when a file of a later page
  // exists (an Exception names them). Returns the files written. With
  // `saveShown`, it saves each page (in the view's place while it runs)
  // under its name, in a format the view does not write itself.
  std::vector<std::string> SaveEveryPage(const std::string& fileName, bool replaceOthers,
                                         const std::function<void(const std::string& fileName)>& saveShown = {});

  // What the status bar shows. The display's resolution, for true scale
  // and for zoom as a share of true size (96 dots per inch until told).
  void SetDisplayPixelsPerInch(double x, double y);
  // The plot point under a pixel of the display; nothing without a plot.
  std::optional<TPlotPosition> PlotPositionAt(TPoint pixel) const;
  // The display pixel a plot point lands on (unrounded x, y).
  std::optional<std::array<double, 2>> PixelAt(TPlotPoint point) const;
  // The zoom as a percentage of true size on the display (100: one
  // millimetre of the plot is one millimetre of the screen); 0 without a
  // plot.
  double ZoomPercent() const;
  // Zooms to that percentage, keeping the middle of the window where it is.
  void ZoomToPercent(double percent);
  // Zooms `factor` times larger (smaller below 1) about a pixel of the
  // display, whose plot point stays under it: the wheel's zoom.
  void ZoomAt(TPoint pixel, double factor);
  // The plot's width and height in millimetres; nothing without a plot.
  std::optional<TPlotPoint> PlotSizeMm() const;

  // Measuring: the line end, corner or centre nearest to a pixel of the
  // display, within `radiusPixels` on the screen; nothing when none is that
  // near. The points are gathered once per page shown (PrepareSnapping
  // does it ahead).
  std::optional<TSnapPoint> SnapAt(TPoint pixel, double radiusPixels = kSnapRadiusPixels) const;
  void PrepareSnapping() const;

  // Pens as layers: the pens the page shown draws with, and the ones left
  // out of the drawing. Hidden pens are left out of exports, copies and
  // prints too while ExportShown is on.
  std::vector<TPenUse> PensInUse() const;
  bool PenHidden(int pen) const;
  void SetPenHidden(int pen, bool hidden);
  void ShowAllPens();
  bool ExportShown() const { return exportShown_; }
  void SetExportShown(bool value) { exportShown_ = value; }

  // Finding text: the labels of the page shown whose text holds `query`
  // (UTF-8, as typed), in any letter case, in the order they were drawn.
  std::vector<TLabelHit> FindLabels(const std::string& query) const;
  // Moves the view so that `box` is seen: centred when it was not wholly
  // in the window, zoomed out when it does not fit. False when nothing
  // had to move.
  bool BringIntoView(const TPlotBox& box);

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
  // The pages of the drawing, each through the print plan, on the output
  // canvas; the outline of the printer pages first where it is asked for.
  void DrawPages();
  void LayOutPages();
  // The drawing settings of an export or a print: the display's, with the
  // hidden pens only while ExportShown is on.
  TRenderOptions OutputOptions() const;
  // Lets the document go (and the interpreter's object file), leaving the
  // display hooked and the pages known; false while the view is busy.
  bool DropDocument();
  void BeginPages(const TOpenRun& run, int32_t nextOffset);
  void FirePagesChanged() {
    if (onPagesChanged_) onPagesChanged_();
  }
  // The documents a print or an export of `pages` takes; nothing when there
  // is no plot.
  std::optional<std::vector<TPlotDocument>> DocumentsOf(TPlotPagesChoice pages) const;
  TPrintSpec HardcopySpec(TPlotPagesChoice pages) const;
  // Display pixels and the device units the view's transform maps to.
  std::array<double, 2> DeviceOfPixel(double x, double y) const;
  std::array<double, 2> PixelOfDevice(double x, double y) const;
  // The transform the display draws with: the first page's in a paged view.
  TViewTransform ShownTransform() const;
  // The visible part of the display in device units.
  std::array<double, 4> VisibleDeviceArea() const;
  class TShownPage;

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
  // An export, not a paint of the display, is being drawn.
  bool exporting_ = false;
  bool exportShown_ = false;

  TPlotPages pages_;
  bool countPlotPages_ = false;
  std::function<void()> pageNews_;
  TNotifyEvent onPagesChanged_;
  // The offset of the page shown, as it was asked for, and where the count
  // of the plot's further pages begins (nothing: there are none).
  int32_t openedOffset_ = 0;
  std::optional<int32_t> countFrom_;
  // What a reload knows before the page it reopens has opened: the pages
  // up to it and the window shown.
  std::optional<std::vector<int32_t>> reloadedStarts_;
  std::optional<TViewTransform> reloadedWindow_;

  double pixelsPerInchX_ = 96;
  double pixelsPerInchY_ = 96;
  mutable std::unique_ptr<TSnapIndex> snapIndex_;
};

}  // namespace nyplot

#endif
