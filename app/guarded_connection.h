// Every control of the windows runs its handler through the error guard:
// an error reaches the user's error box, never the window system.
#ifndef NYPLOT_APP_GUARDED_CONNECTION_H
#define NYPLOT_APP_GUARDED_CONNECTION_H

#include <QObject>
#include <utility>

#include "app/error_guard.h"

namespace nyplot {

// Runs `work` guarded whenever `sender` emits `signal`, for as long as
// `receiver` lives.
template <class Sender, class Signal, class Work>
void ConnectGuarded(Sender* sender, Signal signal, QObject* receiver, Work work) {
  QObject::connect(sender, signal, receiver, [work = std::move(work)] { Guarded(work); });
}

}  // namespace nyplot

#endif
