// Test double of the desktop services: remembers every call.
#ifndef NYPLOT_PLATFORM_TESTING_RECORDING_SERVICES_H
#define NYPLOT_PLATFORM_TESTING_RECORDING_SERVICES_H

#include <string>
#include <vector>

#include "platform/installation.h"
#include "platform/services.h"

namespace nyplot {

class TRecordingServices : public TServices {
 public:
  struct TMessage {
    std::string text;
    std::string caption;
    TMessageIcon icon;
  };

  std::vector<TMessage> messages;
  int beeps = 0;
  int busyDepth = 0;
  int busyRequests = 0;

  void MessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  void Beep() override { ++beeps; }
  void SetBusyCursor(bool busy) override {
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyRequests;
  }
};

// Installed for the lifetime of a test.
using TScopedRecordingServices = TInstalled<TRecordingServices, &SetServices>;

}  // namespace nyplot

#endif
