// TGraph: the general part of a plot view. It holds the view's settings,
// ties the view to the display it draws in (hooking the display's paint
// event), keeps the pen palette and the option word shared with the
// interpreter. Its drawing operations are hooks that TNyPlot fills.
//
// A view is created and destroyed by whoever holds it, before the display
// it draws in goes: the main window keeps its view after its paint box.
#ifndef NYPLOT_VIEW_GRAPH_H
#define NYPLOT_VIEW_GRAPH_H

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "view/graph_types.h"
#include "view/render_options.h"
#include "view/scope_guards.h"
#include "view/view_transform.h"

namespace nyplot {

// The component's version; the interpreter's must agree in its first five
// characters.
constexpr char kGraphVersion[] = "32.07e";

// What the view tells its owner: a plot opened, the view was switched on
// or off, a paint is about to draw.
using TNotifyEvent = std::function<void()>;

class TGraph {
 public:
  TGraph();
  virtual ~TGraph();
  TGraph(const TGraph&) = delete;
  TGraph& operator=(const TGraph&) = delete;

  // Drawing hooks, filled by TNyPlot.
  virtual void OpenPlot() {}
  virtual void ClosePlot() {}
  // A paint of the display: fires OnPaint as PaintTiming says.
  virtual void PaintPlot();
  virtual void PaintCached() {}
  // Fixed palettes; true when the plot brought colours of its own.
  virtual bool LoadPalette();
  // Refits the drawing to its area; the general part has nothing to fit.
  virtual void UpdateMapping() {}

  // Switched on, the view draws in its display's paint event.
  bool Active() const { return active_; }
  void SetActive(bool value);
  // The display the view draws in: a form or a paint box. Without one the
  // view cannot be switched on.
  TDisplay* Display() const { return display_; }
  void SetDisplay(TDisplay* display);
  // The canvas the drawing under way goes to: the display's, or an
  // off-screen picture's for a while.
  TCanvas* OutputCanvas() const { return outputCanvas_; }

  // The plot file: folder and name. Setting either closes the open plot.
  const std::string& GraphDir() const { return graphDir_; }
  void SetGraphDir(const std::string& value);
  const std::string& GraphName() const { return graphName_; }
  void SetGraphName(const std::string& value);
  void SetFileName(const std::string& path);
  // The plot file itself, folder and name, without the start offset that
  // FullName may carry.
  std::string GraphPath() const { return graphDir_ + graphName_; }
  // The plot file, or while a plot the interpreter made is open its
  // object file.
  const std::string& FullName() const { return fullName_; }
  // The option word: in, a start offset for a later page; out, the
  // interpreter's next-page offset.
  int32_t OptionWord() const { return optionWord_; }
  void SetOptionWord(int32_t value) { optionWord_ = value; }
  const std::string& Version() const { return version_; }
  // The print job's title.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }

  TGraphOptions Options() const { return options_; }
  void SetOptions(TGraphOptions value);
  TMapmode MapMode() const { return transform_.MapMode(); }
  void SetMapMode(TMapmode value);
  TAlignment Align() const { return {transform_.Horizontal(), transform_.Vertical()}; }
  // Both sides at once; an open plot is fitted again.
  void SetAlign(TAlignment value);
  // One side; a change marks the view changed and fits it again.
  void SetHorizontalAlignment(THorizAlignment value);
  void SetVerticalAlignment(TVertAlignment value);
  const TRect& PlacementRect() const { return transform_.Placement(); }
  void SetPlacement(const TRect& rect);
  bool BlackPrint() const { return blackPrint_; }
  void SetBlackPrint(bool value);
  bool OptimizePlotSize() const { return optimizePlotSize_; }
  void SetOptimizePlotSize(bool value);
  // The pages a paint draws when the drawing has pages.
  uint16_t StartPage() const { return startPage_; }
  void SetStartPage(uint16_t value) { startPage_ = value; }
  uint16_t EndPage() const { return endPage_; }
  void SetEndPage(uint16_t value) { endPage_ = value; }
  // Prints to scale draw at 1:PrintScale (the settings' shrink factor).
  // Kept apart from Zoom, which every refit of the screen resets.
  double PrintScale() const { return printScale_; }
  void SetPrintScale(double value) { printScale_ = value; }
  // The view begins and ends the print jobs of its hardcopies itself.
  bool OwnPrintJob() const { return ownPrintJob_; }
  void SetOwnPrintJob(bool value) { ownPrintJob_ = value; }

  // Pens outside 1..255 are ignored on set and read as black.
  TColor PenColor(int pen) const;
  void SetPenColor(int pen, TColor color);
  uint8_t PenWidth(int pen) const;
  void SetPenWidth(int pen, uint8_t width);
  TColor Pen1() const { return PenColor(1); }
  TColor Pen2() const { return PenColor(2); }
  TColor Pen3() const { return PenColor(3); }
  TColor Pen4() const { return PenColor(4); }
  TColor Pen5() const { return PenColor(5); }
  TColor Pen6() const { return PenColor(6); }
  TColor Pen7() const { return PenColor(7); }
  TColor Pen8() const { return PenColor(8); }
  void SetPen1(TColor color) { SetPenColor(1, color); }
  void SetPen2(TColor color) { SetPenColor(2, color); }
  void SetPen3(TColor color) { SetPenColor(3, color); }
  void SetPen4(TColor color) { SetPenColor(4, color); }
  void SetPen5(TColor color) { SetPenColor(5, color); }
  void SetPen6(TColor color) { SetPenColor(6, color); }
  void SetPen7(TColor color) { SetPenColor(7, color); }
  void SetPen8(TColor color) { SetPenColor(8, color); }
  void SetAcadPalette();
  void SetSystemPalette();
  // The pens of an HP-GL/2 device: eight colours, the further pens black.
  void SetHpgl2Palette();

  // The drawing settings, as the renderer takes them (render_options.h).
  const TRenderOptions& DrawingSettings() const { return settings_; }
  int32_t WidthCorrection() const { return settings_.WidthCorrection; }
  void SetWidthCorrection(int32_t value) { settings_.WidthCorrection = value; }
  int32_t FillOffset() const { return settings_.FillOffset; }
  void SetFillOffset(int32_t value) { settings_.FillOffset = value; }
  double FontFactor() const { return settings_.FontFactor; }
  void SetFontFactor(double value) { settings_.FontFactor = value; }
  TColor BackgroundColor() const { return settings_.Background; }
  void SetBackgroundColor(TColor value) { settings_.Background = value; }
  bool TransparencyPasses() const { return settings_.TransparencyPasses; }
  void SetTransparencyPasses(bool value) { settings_.TransparencyPasses = value; }
  bool TrueWidths() const { return settings_.TrueWidths; }
  void SetTrueWidths(bool value) { settings_.TrueWidths = value; }
  bool StrokeFont() const { return settings_.StrokeFont; }
  void SetStrokeFont(bool value) { settings_.StrokeFont = value; }
  bool ZoomWidth() const { return settings_.ZoomWidth; }
  void SetZoomWidth(bool value) { settings_.ZoomWidth = value; }
  bool IndividualWidths() const { return settings_.IndividualWidths; }
  void SetIndividualWidths(bool value) { settings_.IndividualWidths = value; }
  bool DosCharset() const { return settings_.DosCharset; }
  void SetDosCharset(bool value) { settings_.DosCharset = value; }
  bool FixedLabelSize() const { return settings_.FixedLabelSize; }
  void SetFixedLabelSize(bool value) { settings_.FixedLabelSize = value; }
  bool KeepPensVisible() const { return settings_.KeepPensVisible; }
  void SetKeepPensVisible(bool value) { settings_.KeepPensVisible = value; }

  // How a paint of the display goes on: PaintTiming places the display's
  // own handler and OnPaint before or after the drawing.
  TPaintTiming PaintTiming() const { return paintTiming_; }
  void SetPaintTiming(TPaintTiming value) { paintTiming_ = value; }
  // The display's paints only show the last off-screen picture; taken up
  // when the view is switched on.
  bool SmoothRefresh() const { return smoothRefresh_; }
  void SetSmoothRefresh(bool value) { smoothRefresh_ = value; }
  void SetOnPaint(TNotifyEvent handler) { onPaint_ = std::move(handler); }
  void SetOnFileopen(TNotifyEvent handler) { onFileopen_ = std::move(handler); }
  void SetOnActivate(TNotifyEvent handler) { onActivate_ = std::move(handler); }
  void SetOnDeactivate(TNotifyEvent handler) { onDeactivate_ = std::move(handler); }

  // State the paint cycle, printing and the main window look at.
  bool PlotOpen() const { return plotOpen_; }
  bool DisplayHooked() const { return displayHooked_; }
  bool PaintBusy() const { return paintBusy_; }
  bool PagedView() const { return pagedView_; }
  // What is shown of the plot and where it lands on the device.
  const TViewTransform& Transform() const { return transform_; }
  int32_t DeviceMapMode() const { return transform_.DeviceMapMode(); }
  double Zoom() const { return transform_.Zoom(); }
  // A setting that affects the drawing changed since the last complete
  // paint; the window repaints when it sees it.
  bool Changed() const { return changed_; }
  void SetChanged(bool value) { changed_ = value; }

 protected:
  bool DisplayIsHookable() const;
  void HookDisplay(bool on);
  // Paint requests are dropped while the view opens its plot or draws on
  // a canvas other than its display's.
  [[nodiscard]] TFlagScope HoldPaintBusy() { return TFlagScope(paintBusy_); }
  void SetPlotOpen(bool open) { plotOpen_ = open; }
  // The layout the options ask for: true scale draws in 0.01 mm and,
  // unless it scrolls, page by page; every other view is one page.
  void SelectPageLayout();
  void SetFullName(const std::string& name) { fullName_ = name; }
  // Off-screen drawing puts its own canvas in place for a while.
  void SetOutputCanvas(TCanvas* canvas) { outputCanvas_ = canvas; }
  void FireFileopen() {
    if (onFileopen_) onFileopen_();
  }

  TViewTransform transform_;
  // The pens, the background and how the plot is drawn.
  TRenderOptions settings_;

 private:
  // The registry ties views to displays; only the hooking view of a
  // display knows the handler that was there.
  friend void AttachGraph(TGraph& view, TDisplay& display);
  friend void DetachGraph(TGraph& view) noexcept;
  friend TPaintHandler DisplayPaintOf(TGraph& view, TDisplay& display);
  // The handler in the display's paint event: the display's own handler
  // and every view of the display, as PaintTiming places them.
  void DisplayPaint(TDisplay& display);
  void ApplyOptionFlags();

  std::string version_ = kGraphVersion;
  std::string fullName_;
  std::string graphName_;
  std::string graphDir_;
  std::string title_;
  TDisplay* display_ = nullptr;
  TCanvas* outputCanvas_ = nullptr;
  TGraphOptions options_{};
  int32_t optionWord_ = 0;
  uint16_t startPage_ = 1;
  uint16_t endPage_ = 9999;
  double printScale_ = 1.0;
  TPaintTiming paintTiming_ = ptBefore;
  TNotifyEvent onPaint_, onFileopen_, onActivate_, onDeactivate_;
  // What the display's paint runs for this view: PaintPlot, or
  // PaintCached in smooth refresh.
  TPaintHandler paintMethod_;
  // The display's own handler while this view's is installed in its place.
  TPaintHandler savedDisplayPaint_;
  bool plotOpen_ = false;
  bool active_ = false;
  bool displayHooked_ = false;
  bool pagedView_ = false;
  bool blackPrint_ = false;
  bool paintBusy_ = false;
  bool optimizePlotSize_ = true;
  bool ownPrintJob_ = true;
  bool smoothRefresh_ = false;
  bool changed_ = false;
};

}  // namespace nyplot

#endif
