// The mail that hands a drawing or a plot to the user's mail program: the
// note text, where the attachment sits in it, the attachment's file and
// the name the recipient sees.
#ifndef NYPLOT_APP_MAIL_MESSAGE_H
#define NYPLOT_APP_MAIL_MESSAGE_H

#include <cstddef>
#include <string>

namespace nyplot {

// What the user asked to mail, by the command used.
enum class TMailSender {
  Bitmap,      // File menu, Send Mail, Bitmap
  Metafile,    // ... WMF
  Enhanced,    // ... EMF
  Original,    // ... Original: the plot file itself
  ToolButton,  // the tool bar's Mail button
};

struct TMailMessage {
  std::string NoteText;
  // The note text's length up to and including " attached as : ": where
  // a mail program that places attachments in the text puts it.
  std::size_t Position = 0;
  std::string AttachmentPath;  // the file to attach
  std::string AttachmentName;  // the name the recipient sees
};

// ".BMP", ".WMF", ".EMF" or ".PLT". The tool bar button sends the plot
// when the view read it through the interpreter, else a bitmap (an object
// file opened directly is no plot a colleague could use).
std::string MailAttachmentExtension(TMailSender sender, bool readThroughInterpreter);

// `graphName` with its extension replaced by `extension` (DRAWING.PLT sent
// as a bitmap shows as DRAWING.BMP); a name without one gets it added. The
// plot itself (".PLT") keeps its own name and extension.
std::string MailAttachmentName(const std::string& graphName, const std::string& extension);

// What the note calls the attachment of `extension`: "Bitmap", "WMF",
// "EMF", or "Original" for the plot itself.
std::string MailAttachmentFormat(const std::string& extension);

// Sending Draft "NAME" attached as : FORMAT using NyPlot
TMailMessage BuildMailMessage(const std::string& graphName, const std::string& attachmentPath,
                              const std::string& attachmentName, const std::string& format);

}  // namespace nyplot

#endif
