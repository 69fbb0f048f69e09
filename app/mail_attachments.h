// The files mailed as attachments. The mail program may read them long
// after the hand-over, so they stay until the program ends; then they go,
// rather than pile up in the temporary folder.
#ifndef NYPLOT_APP_MAIL_ATTACHMENTS_H
#define NYPLOT_APP_MAIL_ATTACHMENTS_H

#include <string>
#include <vector>

namespace nyplot {

class TMailAttachments {
 public:
  TMailAttachments() = default;
  ~TMailAttachments() { RemoveAll(); }
  TMailAttachments(const TMailAttachments&) = delete;
  TMailAttachments& operator=(const TMailAttachments&) = delete;

  // A new folder in the temporary folder that only this user can enter,
  // with a trailing slash: the attachment keeps the name the recipient
  // sees, and two mails never meet. EInOutError when none can be made.
  std::string NewFolder();
  // Removes `folder` (one of ours) when nothing was put into it.
  void ForgetIfEmpty(const std::string& folder);
  // Removes every folder made, with what is in it.
  void RemoveAll();

 private:
  std::vector<std::string> folders_;
};

}  // namespace nyplot

#endif
