// TNyPlot: the plot view. It opens a plot through the interpreter library
// (or an object file directly), holds the object file in memory, maps plot
// units onto the output canvas and lets the user zoom, pan and rotate.
#ifndef NYPLOT_VIEW_NY_PLOT_H
#define NYPLOT_VIEW_NY_PLOT_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "nyplot/object_file.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/metafile.h"
#include "view/graph.h"
#include "view/memory_stream.h"

namespace nyplot {

enum class TRecordKind { Rect, Wedge, Circle, Line, Label };

class TOpenRun;
struct TPlotFileLookup;

class TNyPlot : public TGraph {
 public:
  explicit TNyPlot(TComponent* owner);
  ~TNyPlot() override;

  void SetZoom(double zoom) override;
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

  // Drawing the object file onto the output canvas.
  void DrawObjects();
  void DrawRectangles();
  void DrawWedges();
  void DrawCircles();
  void DrawLines();
  void DrawLabels();
  void DrawSegment(double x1, double y1, double x2, double y2);
  // Maps a segment to device units; false when it is not to be drawn
  // (beyond the page, or collapsed onto one device point).
  bool MapSegment(double x1, double y1, double x2, double y2, TPoint& p1, TPoint& p2) const;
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

  // Canvas state selected by the records.
  void SelectPen(uint8_t pen);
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

  // Loading and reading back the object file.
  void ReadHeader();
  // Fills the destination with the next record of its kind; true when
  // fewer bytes were left, which ends the group.
  bool ReadRecord(RectRecord& record);
  bool ReadRecord(WedgeRecord& record);
  bool ReadRecord(CircleRecord& record);
  bool ReadRecord(LineRecord& record);
  bool ReadRecord(LabelRecord& record);
  const ObjectHeader& Header() const { return header_; }
  TMemoryStream* ObjectStream() const { return objectStream_.get(); }
  bool TemporaryObjectFile() const { return temporaryObjectFile_; }
  // A plot is being opened in the background.
  bool Opening() const { return openRun_ != nullptr; }
  bool TwoPassDrawing() const { return twoPassDrawing_; }

  // Mapping and navigation.
  void UpdateMapping() override;
  void FitToArea(double& width, double& height);
  double MapX(double x) const;
  double MapY(double y) const;
  void SetupRotation(double angle);
  void SetRotation(double angle);
  void ZoomAll();
  void ZoomToRect(TRect rect);
  void Pan(TPoint delta);

  // Page layout: one pass without pages.
  bool NextPage();
  bool BeginPages();
  void DrawPageFrames() {}
  // Page limits in device units for the page test of a paged drawing.
  double PageClipRight = 32767;
  double PageClipLow = -32768;
  double PageClipHigh = 32767;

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

  // Mapping state, plot units unless noted.
  double FarX = 0;  // the visible window's far corner
  double FarY = 0;
  double OriginX = 0;
  double OriginY = 0;
  double ScaleX = 0;  // device units per plot unit
  double ScaleY = 0;
  double FitScaleX = 0;
  double FitScaleY = 0;
  double Rotation = 1.0;  // degrees; 1 so that a first rotation to 0 applies
  double WindowWidth = 0;
  double WindowHeight = 0;
  std::array<std::array<double, 3>, 3> RotationMatrix{};
  bool RotationActive = false;
  bool QuarterTurn = false;
  bool Zoomed = false;
  bool Panned = false;

  // Page layout state.
  int32_t PageIndex = 0;
  int32_t PageColumn = 0;
  int32_t PageRow = 0;
  int32_t PageCount = 1;
  int32_t PagesAcross = 1;
  int32_t PagesDown = 1;
  double PageWidthUnits = 0;
  double PageHeightUnits = 0;
  double TileOffsetX = 0;
  double TileOffsetY = 0;
  double TileRight = 0;
  double TileBottom = 0;

 private:
  void SelectPageLayout();
  bool ReadInto(void* record, std::size_t size);
  bool Drawable(const RecordPrefix& prefix) const;
  void SelectRecordFill(const RecordPrefix& prefix);
  bool DrawPolygon(const LineRecord& first, int32_t& index);
  double ViewRotation() const;
  // Rotated and mapped, not yet rounded.
  void MapReal(double x, double y, double& mx, double& my) const;
  void RestoreCanvasAfterDrawing(TColor penColor, TColor brushColor);
  void EndDrawing();
  // Opening runs as a background task (background_run.h): started here,
  // completed once it has finished, at once or after the paint that asked.
  std::shared_ptr<TOpenRun> StartOpening(const TPlotFileLookup& plot);
  void ResumeOpening();
  void CompleteOpening();
  void TakeOverRun(TOpenRun& run);
  void StartPrintJob();
  void ComputePageLayout();
  void MeasureArea();

  std::shared_ptr<TOpenRun> openRun_;  // while a plot opens
  bool waitingForRun_ = false;
  std::unique_ptr<TMemoryStream> objectStream_;
  ObjectHeader header_{};
  bool temporaryObjectFile_ = false;
  bool twoPassDrawing_ = false;
  bool labelSizeCached_ = false;
  std::optional<TBrushPattern> ditherBitmap_;
  std::unique_ptr<TBitmap> memoryBitmap_;
  std::unique_ptr<TMetafile> metafile_;
  TCanvas* savedCanvas_ = nullptr;
};

}  // namespace nyplot

#endif
