#include "app/mail_binding.h"

#include "app/xdg_email_binding.h"
#include "platform/installation.h"

namespace nyplot {
namespace {

TServiceSlot<TMailBinding, TXdgEmailBinding> mailBinding;

}  // namespace

TMailBinding& MailBinding() { return mailBinding.Get(); }

void SetMailBinding(TMailBinding* installed) { mailBinding.Install(installed); }

}  // namespace nyplot
