// Send Mail: the drawing or the plot as an attachment for the desktop mail program.
#include <QAction>
#include <filesystem>

#include "app/error_guard.h"
#include "app/mail_attachments.h"
#include "app/mail_binding.h"
#include "app/main_form.h"
#include "app/progress_dlg.h"
#include "app/speed_button.h"
#include "platform/exceptions.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// Long enough for desktops that hand over at once to be done unseen.
constexpr auto kShowWaitAfter = std::chrono::milliseconds(1500);

}  // namespace

void TMainForm::SendMail(TMailSender sender) {
  const std::string graphName = NyPlot1().GraphName();
  if (graphName.empty()) return;
  const std::string extension = MailAttachmentExtension(sender, NyPlot1().TemporaryObjectFile());
  const std::string shownName = MailAttachmentName(graphName, extension);
  // The file gets the recipient's name in a folder of its own: the mail
  // program names the attachment after the file.
  const std::string folder = mailAttachments_->NewFolder();
  const std::string attachment = folder + shownName;
  // The writer goes by the extension: the plot itself is written under
  // ".PLT" and then takes its own name.
  const bool original = extension == ".PLT";
  const std::string writtenAs =
      original ? folder + std::filesystem::path(shownName).stem().string() + ".PLT" : attachment;
  hooks_.WriteAttachment(writtenAs);
  std::error_code error;
  if (writtenAs != attachment && std::filesystem::exists(writtenAs, error)) {
    std::filesystem::rename(writtenAs, attachment, error);
    if (error) throw EInOutError("Cannot name the attachment " + attachment + ": " + error.message());
  }
  if (!std::filesystem::exists(attachment, error)) {
    mailAttachments_->ForgetIfEmpty(folder);
    return;
  }

  // Some desktops hand the mail over at once, others only once the mail
  // program is closed again; this window stays drawn meanwhile.
  TProgressDlg waiting(this, "Send Mail", "Stop waiting", kShowWaitAfter);
  waiting.setObjectName("MailWait");
  const QString text = QStringLiteral("The mail with %1 is open in the mail program.\nWaiting until it is done...")
                           .arg(QString::fromStdString(shownName));
  const TMailMessage message = BuildMailMessage(graphName, attachment, shownName, MailAttachmentFormat(extension));
  const int result = MailBinding().SendMail(message, kMailDialogFlags, [&] { return waiting.Step(text, 0, 0); });
  if (result != 0) Services().MessageBox("Error sending mail", kApplicationTitle, TMessageIcon::Error);
}

}  // namespace nyplot
