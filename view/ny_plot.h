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
#include "view/graph.h"
#include "view/plot_document.h"
#include "view/print_page_pieces.h"
#include "view/print_job.h"

namespace nyplot {

// The range of a device coordinate: 16 bits, as the canvases take them.
inline constexpr double kDeviceMin = -32768;
inline constexpr double kDeviceMax = 32767;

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

  // Drawing the object file onto the output canvas.
  void DrawObjects();
  // Every record group once, then the page's decorations; with
  // TransparencyPasses only the records of that transparency.
  void DrawPass(uint8_t transparency);
  void DrawRectangles();
  void DrawWedges();
  void DrawCircles();
  void DrawLines();
  void DrawLabels();
  void DrawSegment(double x1, double y1, double x2, double y2);
  // Maps a segment to device units; false when it is not to be drawn
  // (beyond the page, or collapsed onto one device point).
  bool MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const;
  // MapSegment for a line: a line with an end beyond what a device
  // coordinate holds is cut where it leaves that range, so that it keeps
  // its direction instead of bending towards the held end.
  bool MapLine(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const;
  TPoint MapPoint(double x, double y) const;
  // A zero-length segment as one point; false when beyond the page.
  bool MapDot(double x, double y, TPoint& point) const;
  // False when the circle is to be skipped.
  bool MapCircle(double x, double y, double r, TPoint& centre, int32_t& radius) const;
  struct TWedgeShape {
    TRect Box;
    TPoint Start, End;
  };
  TWedgeShape WedgeGeometry(double x, double y, double radius, double startAngle, double endAngle) const;
  bool ClipSegment(double x1, double y1, double x2, double y2) const;
  bool CircleOffPage(double x, double y, double r) const;
  // Rounds halves to even and holds the value to 16 bits.
  static int32_t ToDevice(double value, bool& clamped);
  // The part of a mapped segment within the device range, rounded; false
  // when none of it is.
  static bool CutToDeviceRange(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2);
  // A mapped polygon cut to the device range, rounded.
  static std::vector<TPoint> CutToDeviceRange(const std::vector<std::array<double, 2>>& polygon);

  // Canvas state selected by the records.
  void SelectPen(uint8_t pen);
  // The colour pen n draws in on the current output.
  TColor ShownPenColor(uint8_t pen) const;
  void SelectLineStyle(uint8_t lineType);
  void ApplyPenWidth(uint8_t pen, uint8_t width);
  void SelectPenState(uint8_t pen, uint8_t lineType, uint8_t width);
  uint8_t SelectFill(uint8_t pen, uint8_t mode, int32_t level);
  void BuildDitherBrush(int32_t level);
  const std::optional<TBrushPattern>& DitherBitmap() const { return ditherBitmap_; }

  // Labels.
  void SetLabelDirection(double angle);
  void SetLabelSize(int32_t width, int32_t height);
  static std::string FilterText(const std::string& text);
  // The top left corner of a label's text whose label origin lies at `at`.
  TPoint PlaceLabel(TPoint at, int32_t origin, std::size_t length, int32_t charWidth, int32_t charHeight);

  // The open plot's object file, or nullptr while none is open.
  const TPlotDocument* Document() const { return document_ ? &*document_ : nullptr; }
  // The open plot's header; all zero while none is open.
  const ObjectHeader& Header() const;
  bool TemporaryObjectFile() const { return temporaryObjectFile_; }
  // A plot is being opened in the background.
  bool Opening() const { return openRun_ != nullptr; }
  bool TwoPassDrawing() const { return twoPassDrawing_; }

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

  // Drawing state (records select pen, width, fill and line style).
  uint8_t CurrentPen = 0;
  uint8_t CurrentWidth = 0;
  uint8_t CurrentFill = 0;
  uint8_t CurrentLineStyle = 0;
  uint8_t LastLabelWidth = 0;
  uint8_t LastLabelHeight = 0;
  int32_t EscapementCache = 0;
  uint8_t TransparencyPass = 0;
  bool DosCharset = false;
  bool FixedLabelSize = false;
  // Pens too close to the background are drawn in black or white, except
  // on the printer (see pen_contrast.h).
  bool KeepPensVisible = true;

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
  bool Drawable(const RecordPrefix& prefix) const;
  void SelectRecordFill(const RecordPrefix& prefix);
  // Each of the next `count` records of a filled kind that this pass
  // draws, its fill and pen selected, handed to `draw` with the canvas.
  template <class Record, class Draw>
  void DrawFilledRecords(std::span<const Record> records, Draw draw);
  // The polygon run that starts at lines[first]; the index of the record
  // that closed it, or of the last one when none did.
  std::size_t DrawPolygon(std::span<const LineRecord> lines, std::size_t first);
  // MapSegment, and with `cutToRange` MapLine.
  bool MapSegmentTo(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2, bool cutToRange) const;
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
  bool twoPassDrawing_ = false;
  bool labelSizeCached_ = false;
  std::optional<TBrushPattern> ditherBitmap_;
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

inline int32_t TNyPlot::ToDevice(double value, bool& clamped) {
  // Also false for NaN.
  if (!(value >= kDeviceMin && value <= kDeviceMax)) {
    clamped = true;
    return value > kDeviceMax ? static_cast<int32_t>(kDeviceMax)
                              : value < kDeviceMin ? static_cast<int32_t>(kDeviceMin) : 0;
  }
  // Halves to even, as std::nearbyint in the default rounding mode but
  // without its library call: adding 1.5 * 2^52 leaves no bits for a
  // fraction, so the sum is rounded to a whole number by the hardware.
  constexpr double kRoundingShift = 6755399441055744.0;
  return static_cast<int32_t>((value + kRoundingShift) - kRoundingShift);
}

inline bool TNyPlot::ClipSegment(double x1, double y1, double x2, double y2) const {
  if (!PagedView()) return false;
  return (x1 < PageClipLeft && x2 < PageClipLeft) || (x1 > PageClipRight && x2 > PageClipRight) ||
         (y1 < PageClipLow && y2 < PageClipLow) || (y1 > PageClipHigh && y2 > PageClipHigh);
}

inline bool TNyPlot::MapSegmentTo(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2,
                                  bool cutToRange) const {
  double mx1, my1, mx2, my2;
  transform_.Map(x1, y1, mx1, my1);
  transform_.Map(x2, y2, mx2, my2);
  if (ClipSegment(mx1, my1, mx2, my2)) return false;
  bool clamped = false;
  p1 = {ToDevice(mx1, clamped), ToDevice(my1, clamped)};
  p2 = {ToDevice(mx2, clamped), ToDevice(my2, clamped)};
  if (cutToRange && clamped && !CutToDeviceRange(mx1, my1, mx2, my2, p1, p2)) return false;
  return p1 != p2;
}

inline bool TNyPlot::MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const {
  return MapSegmentTo(x1, y1, x2, y2, p1, p2, false);
}

inline bool TNyPlot::MapLine(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const {
  return MapSegmentTo(x1, y1, x2, y2, p1, p2, true);
}

}  // namespace nyplot

#endif
