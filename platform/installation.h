// The process-wide services (message boxes, the printer, the clipboard,
// bitmaps, the library loader, mail) are replaceable: the program puts the
// desktop's in place, tests their doubles, each for the lifetime of an
// object, after which the stand-in is back.
#ifndef NYPLOT_PLATFORM_INSTALLATION_H
#define NYPLOT_PLATFORM_INSTALLATION_H

#include <utility>

namespace nyplot {

// Where the process keeps one of its services: the one installed, else the
// stand-in. A slot is a static of its file: made before the program runs
// and gone only after everything made later (the interpreter is let go at
// exit through the loader), so its stand-in is there whenever asked for.
template <class Service, class StandIn>
class TServiceSlot {
 public:
  Service& Get() { return installed_ ? *installed_ : standIn_; }
  void Install(Service* service) { installed_ = service; }

 private:
  Service* installed_ = nullptr;
  StandIn standIn_;
};

// Installs `service` (not owned) through `Install` while this lives.
template <class Service, auto Install>
class TInstallation {
 public:
  explicit TInstallation(Service& service) { Install(&service); }
  ~TInstallation() { Install(nullptr); }
  TInstallation(const TInstallation&) = delete;
  TInstallation& operator=(const TInstallation&) = delete;
};

// A service that installs itself through `Install` for its lifetime.
template <class Service, auto Install>
class TInstalled : public Service {
 public:
  template <class... Args>
  explicit TInstalled(Args&&... args) : Service(std::forward<Args>(args)...) {
    Install(this);
  }
  ~TInstalled() override { Install(nullptr); }
  TInstalled(const TInstalled&) = delete;
  TInstalled& operator=(const TInstalled&) = delete;
};

}  // namespace nyplot

#endif
