#include "platform/services.h"

#include <iostream>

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

TQuietServices quietServices;
TServices* installedServices = nullptr;

}  // namespace

TServices& Services() { return installedServices ? *installedServices : quietServices; }

void SetServices(TServices* services) { installedServices = services; }

}  // namespace nyplot
