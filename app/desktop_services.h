// The desktop's services for the program: message boxes, the beep and
// the busy cursor through Qt.
#ifndef NYPLOT_APP_DESKTOP_SERVICES_H
#define NYPLOT_APP_DESKTOP_SERVICES_H

#include "platform/installation.h"
#include "platform/services.h"

namespace nyplot {

class TDesktopServices : public TServices {
 public:
  void MessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) override;
  void Beep() override;
  void SetBusyCursor(bool busy) override;
};

using TScopedDesktopServices = TInstalled<TDesktopServices, &SetServices>;

}  // namespace nyplot

#endif
