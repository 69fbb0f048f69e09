// The desktop's services for the program: message boxes, the beep and
// the busy cursor through Qt.
#ifndef NYPLOT_APP_DESKTOP_SERVICES_H
#define NYPLOT_APP_DESKTOP_SERVICES_H

#include "platform/services.h"

namespace nyplot {

class TDesktopServices : public TServices {
 public:
  void MessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) override;
  void Beep() override;
  void SetBusyCursor(bool busy) override;
};

// Installs the desktop services for its lifetime.
class TScopedDesktopServices {
 public:
  TScopedDesktopServices() { SetServices(&services_); }
  ~TScopedDesktopServices() { SetServices(nullptr); }
  TScopedDesktopServices(const TScopedDesktopServices&) = delete;
  TScopedDesktopServices& operator=(const TScopedDesktopServices&) = delete;

 private:
  TDesktopServices services_;
};

}  // namespace nyplot

#endif
