// Our exceptions must never cross into the window system: every handler
// runs its work through the guard, which shows the application's error
// box with the message and lets the window go on.
#ifndef NYPLOT_APP_ERROR_GUARD_H
#define NYPLOT_APP_ERROR_GUARD_H

#include <exception>
#include <string>
#include <utility>

#include "platform/exceptions.h"

namespace nyplot {

// The application's title, which is also the caption of its boxes.
inline constexpr char kApplicationTitle[] = "NyPlot-HPGL/2-View&Print";

// Shows the error box for the exception being handled.
void ShowCurrentException() noexcept;

// Runs `work`; true when it ended normally.
template <class Work>
bool Guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}

}  // namespace nyplot

#endif
