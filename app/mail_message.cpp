#include "app/mail_message.h"

namespace nyplot {

std::string MailAttachmentExtension(TMailSender sender, bool readThroughInterpreter) {
  switch (sender) {
    case TMailSender::Bitmap: return ".BMP";
    case TMailSender::Metafile: return ".WMF";
    case TMailSender::Enhanced: return ".EMF";
    case TMailSender::ToolButton: return readThroughInterpreter ? ".PLT" : ".BMP";
    case TMailSender::Original: break;
  }
  return ".PLT";
}

std::string MailAttachmentName(const std::string& graphName, const std::string& extension) {
  // A leading dot starts a hidden name, not an extension.
  const std::size_t dot = graphName.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? graphName : graphName.substr(0, dot);
  return stem + extension;
}

TMailMessage BuildMailMessage(const std::string& graphName, const std::string& attachmentPath,
                              const std::string& attachmentName) {
  TMailMessage message;
  message.NoteText = "Sending Draft \"" + graphName + "\" attached as : ";
  message.Position = message.NoteText.size();
  message.NoteText += " using NyPlot";
  message.AttachmentPath = attachmentPath;
  message.AttachmentName = attachmentName;
  return message;
}

}  // namespace nyplot
