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

namespace {

constexpr char kOriginal[] = ".PLT";

}  // namespace

std::string MailAttachmentName(const std::string& graphName, const std::string& extension) {
  // The recipient gets the plot as its maker named it.
  if (extension == kOriginal) return graphName;
  // A leading dot starts a hidden name, not an extension.
  const std::size_t dot = graphName.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? graphName : graphName.substr(0, dot);
  return stem + extension;
}

std::string MailAttachmentFormat(const std::string& extension) {
  if (extension == ".BMP") return "Bitmap";
  if (extension == ".WMF") return "WMF";
  if (extension == ".EMF") return "EMF";
  return "Original";
}

TMailMessage BuildMailMessage(const std::string& graphName, const std::string& attachmentPath,
                              const std::string& attachmentName, const std::string& format) {
  TMailMessage message;
  message.NoteText = "Sending Draft \"" + graphName + "\" attached as : ";
  message.Position = message.NoteText.size();
  // A mail program that puts the attachment where the note says has it
  // before the format's name; the others, which attach it apart, still
  // have the note say what comes with it.
  message.NoteText += format + " using NyPlot";
  message.AttachmentPath = attachmentPath;
  message.AttachmentName = attachmentName;
  return message;
}

}  // namespace nyplot
