#include "view/graph.h"

#include <algorithm>

#include "platform/printer.h"
#include "view/palettes.h"
#include "view/view_registry.h"

namespace nyplot {
namespace {

// Calls a copy of the handler, which may be replaced while it runs.
void CallCopy(const TNotifyEvent& handler, TObject* sender) {
  const TNotifyEvent copy = handler;
  copy(sender);
}

}  // namespace

TGraph::TGraph(TComponent* owner) : TComponent(owner ? owner : MainForm()) {
  settings_.Pens.Colors.fill(0);
  settings_.Pens.Widths.fill(kDefaultPenWidth);
  // A new view has no plot yet, so the fixed palettes are all there is to
  // load, whatever class the view is.
  TGraph::LoadPalette();
  settings_.Background = clWhite;
  exportName_ = "NPLOTWMF.TMP" + std::string(49, ' ');
  SelectOwnerOutput();
}

TGraph::~TGraph() {
  Destroying();
  SetActive(false);
  // A view leaves no handler of its own in any display, whatever state it
  // was switched off in.
  if (IsAttached(*this)) DetachGraph(*this);
  if (display_) RemoveFreeNotification(display_);
}

void TGraph::OpenPlot(TObject*) {}
void TGraph::ClosePlot() {}
void TGraph::RenderPlot(TObject*) {}
void TGraph::PaintCached(TObject*) {}

void TGraph::PaintPlot(TObject*) {
  if (PaintTiming == ptBefore && OnPaint) OnPaint(this);
  if (PaintTiming == ptAfter && OnPaint) OnPaint(this);
}

void TGraph::DisplayPaint(TObject* sender) {
  if (RegistryBusy() || paintBusy_) return;
  // Copies: a view that draws may detach and hand the handler on.
  if (PaintTiming == ptBefore && SavedDisplayPaint) CallCopy(SavedDisplayPaint, sender);
  for (TGraph* view : GraphsOf(sender)) {
    if (!IsAttached(*view) || !view->PaintMethod) continue;
    CallCopy(view->PaintMethod, sender);
  }
  if (PaintTiming == ptAfter && SavedDisplayPaint) CallCopy(SavedDisplayPaint, sender);
}

bool TGraph::LoadPalette() {
  SetSystemPalette();
  SetAcadPalette();
  return false;
}

void TGraph::SetAcadPalette() {
  ApplyAcadPalette(settings_.Pens);
  Changed = true;
}

void TGraph::SetSystemPalette() {
  ApplySystemPalette(settings_.Pens);
  Changed = true;
}

TColor TGraph::PenColor(int pen) const { return ValidPen(pen) ? settings_.Pens.Colors[pen] : clBlack; }

void TGraph::SetPenColor(int pen, TColor color) {
  if (!ValidPen(pen)) return;
  settings_.Pens.Colors[pen] = color;
  Changed = true;
}

uint8_t TGraph::PenWidth(int pen) const { return ValidPen(pen) ? settings_.Pens.Widths[pen] : 0; }

void TGraph::SetPenWidth(int pen, uint8_t width) {
  if (!ValidPen(pen)) return;
  settings_.Pens.Widths[pen] = width;
  Changed = true;
}

void TGraph::SetActive(bool value) {
  if (value == active_) return;
  if (HasState(TComponentStateFlag::csLoading) && !HasState(TComponentStateFlag::csDesigning)) {
    pendingActive_ = value;
    return;
  }
  active_ = value;
  if (value) {
    if (DisplayIsHookable()) {
      HookDisplay(true);
      Changed = true;
    } else if (!display_) {
      active_ = false;
      Changed = true;
    } else {
      active_ = false;
      return;
    }
    if (OnActivate) OnActivate(this);
    return;
  }
  if (HasState(TComponentStateFlag::csDesigning)) return;
  if (DisplayIsHookable()) HookDisplay(false);
  if (OnDeactivate) OnDeactivate(this);
}

void TGraph::Loaded() {
  TComponent::Loaded();
  if (!pendingActive_) return;
  pendingActive_ = false;
  SetActive(true);
}

void TGraph::HookDisplay(bool on) {
  if (on == displayHooked_) return;
  if (SmoothRefresh)
    PaintMethod = [this](TObject* sender) { PaintCached(sender); };
  else
    PaintMethod = [this](TObject* sender) { PaintPlot(sender); };

  if (on) {
    if (DisplayIsHookable()) {
      AttachGraph(*this, *DisplayWindow());
      displayHooked_ = true;
    } else {
      active_ = false;
    }
    return;
  }
  // Detached whatever the options say now: a view that stayed in the
  // registry would be painted (and later called) after it let go.
  if (IsAttached(*this)) {
    DetachGraph(*this);
    SavedDisplayPaint = nullptr;
  }
  displayHooked_ = false;
}

void TGraph::ApplyOptionFlags() {
  blackPrint_ = options_.Contains(goBlackPrint);
  SelectPageLayout();
}

void TGraph::SelectPageLayout() {
  if (options_.Contains(goOrigScale)) {
    pagedView_ = !options_.Contains(goScroll);
  } else {
    pagedView_ = false;
  }
}

void TGraph::SetOptions(TGraphOptions value) {
  options_ = value;
  ApplyOptionFlags();
}

void TGraph::SetMapMode(TMapmode value) {
  SetOptions(value == mmHiMetric ? options_ + goOrigScale : options_ - goOrigScale);
  transform_.SetMapMode(value);
  Changed = true;
}

void TGraph::SetBlackPrint(bool value) {
  if (value == blackPrint_) return;
  blackPrint_ = value;
  options_ = value ? options_ + goBlackPrint : options_ - goBlackPrint;
  Changed = true;
}

void TGraph::SetOptimizePlotSize(bool value) {
  if (value == optimizePlotSize_) return;
  optimizePlotSize_ = value;
  Changed = true;
  ClosePlot();
}

void TGraph::SetPlacement(const TRect& rect) {
  transform_.SetPlacement(rect);
  Changed = true;
}

void TGraph::SetAlign(TAlignment value) {
  SetHorizontalAlignment(value.Horizontal);
  SetVerticalAlignment(value.Vertical);
  Changed = true;
  if (plotOpen_) UpdateMapping();
}

void TGraph::SetHorizontalAlignment(THorizAlignment value) {
  if (value == transform_.Horizontal()) return;
  transform_.SetAlignment(value, transform_.Vertical());
  Changed = true;
  UpdateMapping();
}

void TGraph::SetVerticalAlignment(TVertAlignment value) {
  if (value == transform_.Vertical()) return;
  transform_.SetAlignment(transform_.Horizontal(), value);
  Changed = true;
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

TDisplay* TGraph::DisplayWindow() const { return dynamic_cast<TDisplay*>(display_); }

bool TGraph::DisplayIsHookable() const {
  const TDisplay* window = DisplayWindow();
  return window && (window->Kind() == TDisplayKind::dkForm || window->Kind() == TDisplayKind::dkPaintBox);
}

void TGraph::ChangeDisplay(TComponent* display) {
  if (display == display_) return;
  // A hooked view moves its hook along, so that no display keeps calling
  // a view that no longer draws there.
  const bool rehook = displayHooked_;
  if (rehook) HookDisplay(false);
  if (display_) RemoveFreeNotification(display_);
  display_ = display;
  if (display_) FreeNotification(display_);
  if (rehook) HookDisplay(true);
}

void TGraph::SelectOwnerOutput() {
  if (!Owner()) return;
  ChangeDisplay(Owner());
  if (TDisplay* form = DisplayWindow()) {
    outputCanvas_ = &form->Canvas();
    outputFromDisplay_ = true;
    settings_.Background = outputCanvas_->Brush.Color;
  } else {
    outputCanvas_ = nullptr;
    outputFromDisplay_ = false;
  }
}

void TGraph::SetDisplay(TComponent* value) {
  if (!value) {
    SelectOwnerOutput();
    return;
  }
  ChangeDisplay(value);
  if (TDisplay* window = DisplayWindow()) {
    outputCanvas_ = &window->Canvas();
    outputFromDisplay_ = true;
    outputCanvas_->Brush.Color = settings_.Background;
  } else {
    outputCanvas_ = nullptr;
    outputFromDisplay_ = false;
  }
}

void TGraph::SelectOutput(TObject* sender) {
  if (sender == display_) return;
  const TRestored busy(paintBusy_, true);
  auto* window = dynamic_cast<TDisplay*>(sender);
  if (window && window->Kind() == TDisplayKind::dkPaintBox)
    SetDisplay(window);
  else
    SelectOwnerOutput();
  Changed = true;
}

void TGraph::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove || !component || component != display_) return;
  SetActive(false);
  if (IsAttached(*this)) {
    DetachGraph(*this);
    SavedDisplayPaint = nullptr;
    displayHooked_ = false;
  }
  // Nothing may point into the display once it is gone.
  if (outputFromDisplay_) outputCanvas_ = nullptr;
  outputFromDisplay_ = false;
  display_ = nullptr;
  if (!HasState(TComponentStateFlag::csDestroying)) SelectOwnerOutput();
}

}  // namespace nyplot
