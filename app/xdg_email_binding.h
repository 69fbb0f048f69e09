// The mail binding of a Linux desktop: xdg-email opens the user's mail
// program with the note as the body and the file attached.
#ifndef NYPLOT_APP_XDG_EMAIL_BINDING_H
#define NYPLOT_APP_XDG_EMAIL_BINDING_H

#include <string>
#include <utility>

#include "app/mail_binding.h"

namespace nyplot {

class TXdgEmailBinding : public TMailBinding {
 public:
  // `program` is looked up in PATH like a command.
  explicit TXdgEmailBinding(std::string program = "xdg-email") : program_(std::move(program)) {}

  // Runs `program --utf8 --body NOTE --attach FILE` (an argument vector, no
  // shell) and waits for it, telling `waitStep` every few milliseconds: some
  // desktops return at once, others only once the mail program is closed.
  // 0 when it exited with 0; when it cannot be started, 1 and a line on
  // standard error that says why (which package brings it, when missing).
  // When `waitStep` stops the wait, the mail program keeps the message and
  // the result is 0.
  int SendMail(const TMailMessage& message, uint32_t flags, const TMailWaitStep& waitStep) override;

 private:
  std::string program_;
};

}  // namespace nyplot

#endif
