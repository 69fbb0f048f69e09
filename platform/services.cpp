#include "platform/services.h"

#include <iostream>

#include "platform/installation.h"

namespace nyplot {
namespace {

class TQuietServices final : public TServices {
 public:
  void MessageBox(const std::string& text, const std::string& caption, TMessageIcon) override {
    std::cerr << caption << ": " << text << '\n';
  }
  void Beep() override {}
  void SetBusyCursor(bool) override {}
};

TServiceSlot<TServices, TQuietServices> services;

}  // namespace

TServices& Services() { return services.Get(); }

void SetServices(TServices* installed) { services.Install(installed); }

}  // namespace nyplot
