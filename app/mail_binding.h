// The mail binding: the one step that hands a message with its attachment
// to the user's mail program, which shows its compose window so that the
// user picks the recipients and sends. Program-wide and replaceable, so
// that tests put a recording double in its place.
#ifndef NYPLOT_APP_MAIL_BINDING_H
#define NYPLOT_APP_MAIL_BINDING_H

#include <cstdint>
#include <functional>

#include "app/mail_message.h"

namespace nyplot {

// Logon interface allowed, a new session, the compose dialog shown.
inline constexpr uint32_t kMailDialogFlags = 11;

// Called again and again while the mail program has the message, so that
// the caller's window stays drawn; answers false to stop waiting for it.
using TMailWaitStep = std::function<bool()>;

class TMailBinding {
 public:
  virtual ~TMailBinding() = default;
  // 0 when the mail program took the message, anything else when it could
  // not be reached or reported a failure.
  virtual int SendMail(const TMailMessage& message, uint32_t flags, const TMailWaitStep& waitStep) = 0;
};

// The binding in force: the desktop's mail program through xdg-email
// unless one was installed.
TMailBinding& MailBinding();
// Installs `binding` (not owned); nullptr goes back to xdg-email.
void SetMailBinding(TMailBinding* binding);

}  // namespace nyplot

#endif
