// Services of the desktop that the view, port and app code call: message
// boxes, beeps and the busy cursor. The program installs the Qt backend at
// start-up; tests install a recording double.
#ifndef NYPLOT_PLATFORM_SERVICES_H
#define NYPLOT_PLATFORM_SERVICES_H

#include <string>

namespace nyplot {

enum class TMessageIcon { None, Information, Warning, Error };

class TServices {
 public:
  virtual ~TServices() = default;

  // A modal box with one OK button.
  virtual void MessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) = 0;
  virtual void Beep() = 0;
  // Nested: the cursor is busy while at least one request is open.
  virtual void SetBusyCursor(bool busy) = 0;
};

// The services in force. Without an installed backend a quiet one answers
// that writes message boxes to standard error.
TServices& Services();
// Installs `services` (not owned); nullptr goes back to the quiet one.
void SetServices(TServices* services);

// Shows the busy cursor for its lifetime and puts the previous one back
// however the scope is left.
class TBusyCursor {
 public:
  TBusyCursor() { Services().SetBusyCursor(true); }
  ~TBusyCursor() { Services().SetBusyCursor(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace nyplot

#endif
