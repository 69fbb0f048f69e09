#include "view/graph.h"

#include <algorithm>

#include "view/palettes.h"
#include "view/view_registry.h"

namespace nyplot {
namespace {

// Calls a copy of the handler, which may be replaced while it runs.
void CallCopy(const TPaintHandler& handler) {
  const TPaintHandler copy = handler;
  copy();
}

}  // namespace

TGraph::TGraph() {
  settings_.Pens.Colors.fill(0);
  settings_.Pens.Widths.fill(kDefaultPenWidth);
  // A new view has no plot yet, so the fixed palettes are all there is to
  // load, whatever class the view is.
  TGraph::LoadPalette();
  settings_.Background = clWhite;
}

TGraph::~TGraph() {
  SetActive(false);
  // A view leaves no handler of its own in any display, whatever state it
  // was switched off in.
  if (IsAttached(*this)) DetachGraph(*this);
}

void TGraph::PaintPlot() {
  if (paintTiming_ == ptBefore && onPaint_) onPaint_();
  if (paintTiming_ == ptAfter && onPaint_) onPaint_();
}

void TGraph::DisplayPaint(TDisplay& display) {
  if (RegistryBusy() || paintBusy_) return;
  // Copies: a view that draws may detach and hand the handler on.
  if (paintTiming_ == ptBefore && savedDisplayPaint_) CallCopy(savedDisplayPaint_);
  for (TGraph* view : GraphsOf(&display)) {
    if (!IsAttached(*view) || !view->paintMethod_) continue;
    CallCopy(view->paintMethod_);
  }
  if (paintTiming_ == ptAfter && savedDisplayPaint_) CallCopy(savedDisplayPaint_);
}

bool TGraph::LoadPalette() {
  SetSystemPalette();
  SetAcadPalette();
  return false;
}

void TGraph::SetAcadPalette() {
  ApplyAcadPalette(settings_.Pens);
  changed_ = true;
}

void TGraph::SetHpgl2Palette() {
  ApplyHpgl2Palette(settings_.Pens);
  changed_ = true;
}

void TGraph::SetSystemPalette() {
  ApplySystemPalette(settings_.Pens);
  changed_ = true;
}

TColor TGraph::PenColor(int pen) const { return ValidPen(pen) ? settings_.Pens.Colors[pen] : clBlack; }

void TGraph::SetPenColor(int pen, TColor color) {
  if (!ValidPen(pen)) return;
  settings_.Pens.Colors[pen] = color;
  changed_ = true;
}

uint8_t TGraph::PenWidth(int pen) const { return ValidPen(pen) ? settings_.Pens.Widths[pen] : 0; }

void TGraph::SetPenWidth(int pen, uint8_t width) {
  if (!ValidPen(pen)) return;
  settings_.Pens.Widths[pen] = width;
  changed_ = true;
}

void TGraph::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (value) {
    if (DisplayIsHookable()) {
      HookDisplay(true);
      changed_ = true;
    } else if (!display_) {
      // Nothing to draw in, which the owner learns as it learns every
      // activation.
      active_ = false;
      changed_ = true;
    } else {
      active_ = false;
      return;
    }
    if (onActivate_) onActivate_();
    return;
  }
  if (DisplayIsHookable()) HookDisplay(false);
  if (onDeactivate_) onDeactivate_();
}

void TGraph::HookDisplay(bool on) {
  if (on == displayHooked_) return;
  if (smoothRefresh_)
    paintMethod_ = [this] { PaintCached(); };
  else
    paintMethod_ = [this] { PaintPlot(); };

  if (on) {
    if (DisplayIsHookable()) {
      AttachGraph(*this, *display_);
      displayHooked_ = true;
    } else {
      active_ = false;
    }
    return;
  }
  // Detached whatever the display is now: a view that stayed in the
  // registry would be painted (and later called) after it let go.
  if (IsAttached(*this)) {
    DetachGraph(*this);
    savedDisplayPaint_ = nullptr;
  }
  displayHooked_ = false;
}

void TGraph::ApplyOptionFlags() {
  blackPrint_ = options_.Contains(goBlackPrint);
  SelectPageLayout();
}

void TGraph::SelectPageLayout() { pagedView_ = options_.Contains(goOrigScale) && !options_.Contains(goScroll); }

void TGraph::SetOptions(TGraphOptions value) {
  options_ = value;
  ApplyOptionFlags();
}

void TGraph::SetMapMode(TMapmode value) {
  SetOptions(value == mmHiMetric ? options_ + goOrigScale : options_ - goOrigScale);
  transform_.SetMapMode(value);
  changed_ = true;
}

void TGraph::SetBlackPrint(bool value) {
  if (value == blackPrint_) return;
  blackPrint_ = value;
  options_ = value ? options_ + goBlackPrint : options_ - goBlackPrint;
  changed_ = true;
}

void TGraph::SetOptimizePlotSize(bool value) {
  if (value == optimizePlotSize_) return;
  optimizePlotSize_ = value;
  changed_ = true;
  ClosePlot();
}

void TGraph::SetPlacement(const TRect& rect) {
  transform_.SetPlacement(rect);
  changed_ = true;
}

void TGraph::SetAlign(TAlignment value) {
  SetHorizontalAlignment(value.Horizontal);
  SetVerticalAlignment(value.Vertical);
  changed_ = true;
  if (plotOpen_) UpdateMapping();
}

void TGraph::SetHorizontalAlignment(THorizAlignment value) {
  if (value == transform_.Horizontal()) return;
  transform_.SetAlignment(value, transform_.Vertical());
  changed_ = true;
  UpdateMapping();
}

void TGraph::SetVerticalAlignment(TVertAlignment value) {
  if (value == transform_.Vertical()) return;
  transform_.SetAlignment(transform_.Horizontal(), value);
  changed_ = true;
  UpdateMapping();
}

void TGraph::SetGraphName(const std::string& value) {
  graphName_ = value;
  ClosePlot();
  fullName_ = graphDir_ + graphName_;
}

void TGraph::SetGraphDir(const std::string& value) {
  graphDir_ = value;
  ClosePlot();
  fullName_ = graphDir_ + graphName_;
}

void TGraph::SetFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    SetGraphName(path);
    SetGraphDir("");
  } else {
    SetGraphName(path.substr(slash + 1));
    SetGraphDir(path.substr(0, slash + 1));
  }
}

bool TGraph::DisplayIsHookable() const {
  return display_ && (display_->Kind() == TDisplayKind::dkForm || display_->Kind() == TDisplayKind::dkPaintBox);
}

void TGraph::SetDisplay(TDisplay* display) {
  if (display != display_) {
    // A hooked view moves its hook along, so that no display keeps
    // calling a view that no longer draws there.
    const bool rehook = displayHooked_;
    if (rehook) HookDisplay(false);
    display_ = display;
    if (rehook) HookDisplay(true);
  }
  outputCanvas_ = display_ ? &display_->Canvas() : nullptr;
  // The display paints its background in the view's.
  if (outputCanvas_) outputCanvas_->Brush.Color = settings_.Background;
  changed_ = true;
}

}  // namespace nyplot
