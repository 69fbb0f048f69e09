#include "app/mail_binding.h"

#include "app/xdg_email_binding.h"

namespace nyplot {
namespace {

TMailBinding* installed = nullptr;

}  // namespace

TMailBinding& MailBinding() {
  static TXdgEmailBinding desktopMail;
  return installed ? *installed : desktopMail;
}

void SetMailBinding(TMailBinding* binding) { installed = binding; }

}  // namespace nyplot
