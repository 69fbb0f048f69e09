// The process-wide registry that ties views to the displays they draw in.
// The first view on a display installs its handler in the display's paint
// event; every paint then runs all views of that display.
#ifndef NYPLOT_VIEW_VIEW_REGISTRY_H
#define NYPLOT_VIEW_VIEW_REGISTRY_H

#include <vector>

#include "platform/display.h"

namespace nyplot {

class TGraph;

void AttachGraph(TGraph& view, TDisplay& display);
// Cannot fail: a view leaves the registry as it goes away.
void DetachGraph(TGraph& view) noexcept;
// Set while views attach or detach: paints are dropped meanwhile.
bool RegistryBusy();
bool IsAttached(const TGraph& view);
// The views registered on `display`, the last registered first.
std::vector<TGraph*> GraphsOf(const TDisplay* display);
// The view whose handler sits in `display`'s paint event, if any.
TGraph* HookingGraph(const TDisplay* display);
// The handler a hooking view puts in the display's paint event.
TPaintHandler DisplayPaintOf(TGraph& view, TDisplay& display);

}  // namespace nyplot

#endif
