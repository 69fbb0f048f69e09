#include "view/view_registry.h"

#include <algorithm>
#include <memory>

#include "view/graph.h"
#include "view/scope_guards.h"

namespace nyplot {
namespace {

struct TRegistryEntry {
  TGraph* View;
  TDisplay* Display;
};

// Exists only while at least one view is attached.
std::unique_ptr<std::vector<TRegistryEntry>> registry;
bool registryBusy = false;

bool DisplayRegistered(const TDisplay* display) {
  return registry && std::any_of(registry->begin(), registry->end(),
                                 [display](const TRegistryEntry& entry) { return entry.Display == display; });
}

}  // namespace

TPaintHandler DisplayPaintOf(TGraph& view, TDisplay& display) {
  return [&view, &display] { view.DisplayPaint(display); };
}

bool RegistryBusy() { return registryBusy; }

void AttachGraph(TGraph& view, TDisplay& display) {
  const TFlagScope busy(registryBusy);
  if (!registry) registry = std::make_unique<std::vector<TRegistryEntry>>();
  // Another view may hold this display's paint event already; it runs
  // every view of the display, so the event is not hooked twice.
  if (!DisplayRegistered(&display)) {
    view.savedDisplayPaint_ = display.OnPaint();
    display.SetOnPaint(DisplayPaintOf(view, display));
  }
  registry->push_back({&view, &display});
}

void DetachGraph(TGraph& view) noexcept {
  const TFlagScope busy(registryBusy);
  if (!registry) return;
  auto entry =
      std::find_if(registry->begin(), registry->end(), [&view](const TRegistryEntry& e) { return e.View == &view; });
  if (entry == registry->end()) return;
  TDisplay* display = entry->Display;
  const bool hooking = HookingGraph(display) == &view;
  registry->erase(entry);
  if (hooking) {
    // The handlers move, which cannot fail; the paint event passes to the
    // next view of the display with the display's own handler, so neither
    // the other views nor the display's own painting are lost.
    if (TGraph* next = HookingGraph(display)) {
      next->savedDisplayPaint_ = std::move(view.savedDisplayPaint_);
      display->SetOnPaint(DisplayPaintOf(*next, *display));
    } else {
      display->SetOnPaint(std::move(view.savedDisplayPaint_));
    }
  }
  if (registry->empty()) registry.reset();
}

bool IsAttached(const TGraph& view) {
  return registry && std::any_of(registry->begin(), registry->end(),
                                 [&view](const TRegistryEntry& entry) { return entry.View == &view; });
}

std::vector<TGraph*> GraphsOf(const TDisplay* display) {
  std::vector<TGraph*> views;
  if (!registry) return views;
  for (auto entry = registry->rbegin(); entry != registry->rend(); ++entry)
    if (entry->Display == display) views.push_back(entry->View);
  return views;
}

TGraph* HookingGraph(const TDisplay* display) {
  if (!registry) return nullptr;
  for (const TRegistryEntry& entry : *registry)
    if (entry.Display == display) return entry.View;
  return nullptr;
}

}  // namespace nyplot
