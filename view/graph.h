// TGraph: the general part of a plot view. It holds the published
// settings, ties the view to the display it draws in (hooking the
// display's paint event), chooses the output canvas and keeps the pen
// palette and the option word shared with the interpreter. Its drawing
// operations are hooks that TNyPlot fills.
#ifndef NYPLOT_VIEW_GRAPH_H
#define NYPLOT_VIEW_GRAPH_H

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/component.h"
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

// Values that persistence treats as defaults (creation sets others, see
// the constructor).
struct TGraphDefaults {
  static constexpr std::array<TColor, 8> Pens = {0, 255, 32768, 65535, 16711680, 8388736, 16776960, 128};
  static constexpr uint16_t PrintCopies = 1;
  static constexpr uint16_t StartPage = 1;
  static constexpr uint16_t EndPage = 9999;
  static constexpr TGraphOptions Options{};
  static constexpr TMapmode MapMode = mmAnisotropic;
  static constexpr TPaintTiming PaintTiming = ptReplace;
};

class TGraph : public TComponent {
 public:
  // Without an owner the application's main form becomes the owner.
  explicit TGraph(TComponent* owner);
  ~TGraph() override;

  // Drawing hooks, filled by TNyPlot.
  virtual void OpenPlot(TObject* sender);
  virtual void ClosePlot();
  virtual void PaintPlot(TObject* sender);
  virtual void RenderPlot(TObject* sender);
  virtual void PaintCached(TObject* sender);
  // The handler installed in the display's paint event.
  void DisplayPaint(TObject* sender);
  // Fixed palettes; true when the plot brought colours of its own.
  virtual bool LoadPalette();
  // Refits the drawing to its area; the general part has nothing to fit.
  virtual void UpdateMapping() {}

  // Published properties.
  bool Active() const { return active_; }
  void SetActive(bool value);
  TAlignment Align() const { return {transform_.Horizontal(), transform_.Vertical()}; }
  // Both sides at once; an open plot is fitted again.
  void SetAlign(TAlignment value);
  // One side; a change marks the view changed and fits it again.
  void SetHorizontalAlignment(THorizAlignment value);
  void SetVerticalAlignment(TVertAlignment value);
  TColor Pen1() const { return settings_.Pens.Colors[1]; }
  TColor Pen2() const { return settings_.Pens.Colors[2]; }
  TColor Pen3() const { return settings_.Pens.Colors[3]; }
  TColor Pen4() const { return settings_.Pens.Colors[4]; }
  TColor Pen5() const { return settings_.Pens.Colors[5]; }
  TColor Pen6() const { return settings_.Pens.Colors[6]; }
  TColor Pen7() const { return settings_.Pens.Colors[7]; }
  TColor Pen8() const { return settings_.Pens.Colors[8]; }
  void SetPen1(TColor color) { settings_.Pens.Colors[1] = color; }
  void SetPen2(TColor color) { settings_.Pens.Colors[2] = color; }
  void SetPen3(TColor color) { settings_.Pens.Colors[3] = color; }
  void SetPen4(TColor color) { settings_.Pens.Colors[4] = color; }
  void SetPen5(TColor color) { settings_.Pens.Colors[5] = color; }
  void SetPen6(TColor color) { settings_.Pens.Colors[6] = color; }
  void SetPen7(TColor color) { settings_.Pens.Colors[7] = color; }
  void SetPen8(TColor color) { settings_.Pens.Colors[8] = color; }
  uint16_t PrintCopies = 1;
  uint16_t StartPage = 1;
  uint16_t EndPage = 9999;
  TGraphOptions Options() const { return options_; }
  void SetOptions(TGraphOptions value);
  std::string Title;
  const std::string& Version() const { return version_; }
  TMapmode MapMode() const { return transform_.MapMode(); }
  void SetMapMode(TMapmode value);
  const std::string& GraphDir() const { return graphDir_; }
  void SetGraphDir(const std::string& value);
  const std::string& GraphName() const { return graphName_; }
  void SetGraphName(const std::string& value);
  // The plot file itself, folder and name, without the start offset that
  // FullName may carry.
  std::string GraphPath() const { return graphDir_ + graphName_; }
  TComponent* Display() const { return display_; }
  void SetDisplay(TComponent* value);
  TPaintTiming PaintTiming = ptBefore;
  TNotifyEvent OnPaint, OnFileopen, OnActivate, OnDeactivate;

  // Operations for the main window and the settings dialog.
  void SetFileName(const std::string& path);
  const std::string& FullName() const { return fullName_; }
  int32_t OptionWord() const { return optionBlock_[0]; }
  void SetOptionWord(int32_t value) { optionBlock_[0] = value; }
  // Pens outside 1..255 are ignored on set and read as black.
  TColor PenColor(int pen) const;
  void SetPenColor(int pen, TColor color);
  uint8_t PenWidth(int pen) const;
  void SetPenWidth(int pen, uint8_t width);
  void SetAcadPalette();
  void SetSystemPalette();
  bool BlackPrint() const { return blackPrint_; }
  void SetBlackPrint(bool value);
  bool OptimizePlotSize() const { return optimizePlotSize_; }
  void SetOptimizePlotSize(bool value);
  const TRect& PlacementRect() const { return transform_.Placement(); }
  void SetPlacement(const TRect& rect);

  // Output selection and the display hook.
  void SelectOutput(TObject* sender);
  void SelectOwnerOutput();
  void HookDisplay(bool on);
  TCanvas* OutputCanvas() const { return outputCanvas_; }

  // State the paint cycle, printing and the main window look at.
  bool PlotOpen() const { return plotOpen_; }
  bool PendingActive() const { return pendingActive_; }
  bool DisplayHooked() const { return displayHooked_; }
  bool PaintBusy() const { return paintBusy_; }
  bool PagedView() const { return pagedView_; }
  // What is shown of the plot and where it lands on the device.
  const TViewTransform& Transform() const { return transform_; }
  int32_t DeviceMapMode() const { return transform_.DeviceMapMode(); }
  double Zoom() const { return transform_.Zoom(); }
  const std::string& ExportName() const { return exportName_; }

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

  // Settings other parts set directly.
  bool OwnPrintJob = true;
  bool RecordMetafile = false;
  bool BitmapTarget = false;
  bool ClipboardCopy = false;
  bool SmoothRefresh = false;
  bool EnhancedMetafile = false;
  // Prints to scale draw at 1:PrintScale (the settings' shrink factor).
  // Kept apart from Zoom, which every refit of the screen resets.
  double PrintScale = 1.0;
  // A setting that affects the drawing changed since the last complete paint.
  bool Changed = false;

 protected:
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

  // The display as a window, or nullptr when it is none (or not set).
  TDisplay* DisplayWindow() const;
  bool DisplayIsHookable() const;
  // Paint requests are dropped while the view opens its plot or draws on
  // a canvas other than its display's.
  [[nodiscard]] TFlagScope HoldPaintBusy() { return TFlagScope(paintBusy_); }
  void SetPlotOpen(bool open) { plotOpen_ = open; }
  // Paged for a while, whatever the layout (the outline of the pages).
  [[nodiscard]] TFlagScope HoldPagedView() { return TFlagScope(pagedView_); }
  // The layout the options ask for: true scale draws in 0.01 mm and,
  // unless it scrolls, page by page; every other view is one page.
  void SelectPageLayout();
  void SetFullName(const std::string& name) { fullName_ = name; }
  // Off-screen drawing puts its own canvas in place for a while.
  void SetOutputCanvas(TCanvas* canvas) { outputCanvas_ = canvas; }
  // Only the field: the designer keeps a view active between paints.
  void SetActiveField(bool value) { active_ = value; }
  int32_t& OptionWordRef() { return optionBlock_[0]; }
  // What PaintMethod points at, for a view that draws in smooth refresh.
  TNotifyEvent PaintMethod;
  TNotifyEvent SavedDisplayPaint;

  TViewTransform transform_;
  // The pens, the background and how the plot is drawn.
  TRenderOptions settings_;
  // Only the hooking view of a display knows the handler that was there.
  friend void AttachGraph(TGraph& view, TDisplay& display);
  friend void DetachGraph(TGraph& view) noexcept;

 private:
  void ChangeDisplay(TComponent* display);
  void ApplyOptionFlags();

  std::string version_ = kGraphVersion;
  std::string fullName_;
  std::string exportName_;
  std::string graphName_;
  std::string graphDir_;
  TCanvas* outputCanvas_ = nullptr;
  bool outputFromDisplay_ = false;
  TComponent* display_ = nullptr;
  TGraphOptions options_{};
  std::array<int32_t, 2> optionBlock_{};
  bool pendingActive_ = false;
  bool plotOpen_ = false;
  bool active_ = false;
  bool displayHooked_ = false;
  bool pagedView_ = false;
  bool blackPrint_ = false;
  bool paintBusy_ = false;
  bool optimizePlotSize_ = true;
};

}  // namespace nyplot

#endif
