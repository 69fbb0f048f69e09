// Mailing the drawing or the plot from the window: which file goes, under
// which name, with which note; failures; the attachments at the end.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/speed_button.h"
#include "fake_mailer.h"
#include "main_window_fixture.h"
#include "recording_mail_binding.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

std::string HouseNote(const std::string& format) {
  return "Sending Draft \"house.plt\" attached as : " + format + " using NyPlot";
}

class MainWindowMailTest : public MainWindowTest {
 protected:
  // Stands for SaveOrCopy: writes a file, its text naming the format.
  void WriteAttachmentsAsAsked(TMainForm& form) {
    form.Hooks().WriteAttachment = [this](const std::string& fileName) {
      written_.push_back(fileName);
      WriteFile(fileName, "drawing as " + std::filesystem::path(fileName).extension().string());
    };
  }

  // The folder of a mailed attachment, which must be one of ours.
  std::string FolderOf(const std::string& attachment) {
    const std::string folder = std::filesystem::path(attachment).parent_path().string() + "/";
    EXPECT_EQ(folder.rfind(temp_.Path() + "nyplot-mail-", 0), 0u) << attachment;
    return folder;
  }

  struct TMailCommand {
    const char* name;
    std::function<void()> run;
    const char* shown;      // the attachment's name for the plot house.plt
    const char* writtenAs;  // the extension the attachment is written by
    const char* format;     // as the note names it
  };
  // The five ways to mail the plot house.plt, read through the interpreter.
  static std::vector<TMailCommand> MailCommands(TMainForm& form) {
    return {
        {"Bitmap", [&form] { Find<QAction>(form, "moMaBmp")->trigger(); }, "house.BMP", ".BMP", "Bitmap"},
        {"WMF", [&form] { Find<QAction>(form, "moMaMeta")->trigger(); }, "house.WMF", ".WMF", "WMF"},
        {"EMF", [&form] { Find<QAction>(form, "moMaEnhanced")->trigger(); }, "house.EMF", ".EMF", "EMF"},
        // The plot itself, under its own name.
        {"Original", [&form] { Find<QAction>(form, "moMaPlot")->trigger(); }, "house.plt", ".PLT", "Original"},
        // The plot was read through the interpreter: the button sends it.
        {"tool bar button", [&form] { Find<TSpeedButton>(form, "Mail")->click(); }, "house.plt", ".PLT", "Original"},
    };
  }

  // Runs the command; the one mail it handed over, or none.
  const TRecordingMailBinding::TCall* MailedBy(const TMailCommand& command) {
    const std::size_t before = mail_.calls.size();
    command.run();
    EXPECT_EQ(mail_.calls.size(), before + 1) << command.name;
    return mail_.calls.size() == before + 1 ? &mail_.calls.back() : nullptr;
  }

  TRecordingMailBinding mail_;
  std::vector<std::string> written_;
};

TEST_F(MainWindowMailTest, EachCommandMailsItsKindUnderTheRecipientsName) {
  TMainForm& form = CreateWithOpenPlot();
  WriteAttachmentsAsAsked(form);
  ASSERT_TRUE(form.NyPlot1().TemporaryObjectFile());
  std::vector<std::string> folders;
  for (const TMailCommand& c : MailCommands(form)) {
    SCOPED_TRACE(c.name);
    const TRecordingMailBinding::TCall* mailed = MailedBy(c);
    ASSERT_NE(mailed, nullptr);
    const TRecordingMailBinding::TCall& call = *mailed;
    EXPECT_EQ(call.flags, 11u);
    EXPECT_EQ(call.message.NoteText, HouseNote(c.format));
    EXPECT_EQ(call.message.Position, HouseNote(c.format).find(c.format));
    EXPECT_EQ(call.message.AttachmentName, c.shown);
    EXPECT_EQ(std::filesystem::path(call.message.AttachmentPath).filename(), c.shown);
    EXPECT_EQ(std::filesystem::path(written_.back()).parent_path(),
              std::filesystem::path(call.message.AttachmentPath).parent_path());
    EXPECT_EQ(call.attachment, std::string("drawing as ") + c.writtenAs);
    folders.push_back(FolderOf(call.message.AttachmentPath));
    struct stat info {};
    ASSERT_EQ(::stat(folders.back().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "others can read the attachment";
  }
  // Two mails of one kind never share a file the mail program may still read.
  EXPECT_NE(folders[3], folders[4]);
  EXPECT_TRUE(services_.messages.empty());

  // The attachments are kept for the mail program until the window goes.
  for (const std::string& folder : folders) EXPECT_TRUE(std::filesystem::exists(folder));
  form_.reset();
  for (const std::string& folder : folders) EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

// The attachment as the window's own export writes it: each kind is the
// format its name says, not just a file.
TEST_F(MainWindowMailTest, TheWindowsOwnExportWritesEachAttachmentInItsFormat) {
  TMainForm& form = CreateWithOpenPlot();
  const QSize client = form.centralWidget()->size();
  const auto isBitmap = [client](const std::string& bytes) {
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "BMP");
    return bytes.substr(0, 2) == "BM" && image.size() == client;
  };
  const auto isPlaceableWmf = [](const std::string& bytes) { return bytes.substr(0, 4) == "\xD7\xCD\xC6\x9A"; };
  const auto isEmf = [](const std::string& bytes) {
    return bytes.size() > 44 && bytes.substr(0, 4) == std::string("\x01\0\0\0", 4) && bytes.substr(40, 4) == " EMF";
  };
  const auto isThePlot = [](const std::string& bytes) { return bytes == kOnePagePlot; };
  const std::map<std::string, std::function<bool(const std::string&)>> holds = {
      {".BMP", isBitmap}, {".WMF", isPlaceableWmf}, {".EMF", isEmf}, {".PLT", isThePlot}};
  for (const TMailCommand& c : MailCommands(form)) {
    SCOPED_TRACE(c.name);
    const TRecordingMailBinding::TCall* mailed = MailedBy(c);
    ASSERT_NE(mailed, nullptr);
    const TRecordingMailBinding::TCall& call = *mailed;
    EXPECT_EQ(std::filesystem::path(call.message.AttachmentPath).filename(), c.shown);
    ASSERT_TRUE(call.attachment.has_value()) << call.message.AttachmentPath;
    EXPECT_TRUE(holds.at(c.writtenAs)(*call.attachment)) << call.attachment->substr(0, 48);
  }
  EXPECT_TRUE(services_.messages.empty());
  // Exporting for the mail leaves the window drawing the plot.
  EXPECT_TRUE(form.NyPlot1().Active());
  EXPECT_FALSE(Find<QFrame>(form, "SpeedBar")->isHidden());
  EXPECT_FALSE(form.NyPlot1().RecordMetafile());
}

TEST_F(MainWindowMailTest, ObjectFileOpenedDirectlyMailsARealBitmapFromTheToolBar) {
  TMainForm& form = CreateWithOpenPlot();
  const std::string objectFile = plots_.Path() + "house.dat";
  std::filesystem::copy_file(form.NyPlot1().FullName(), objectFile);
  form.OpenPlotFile(QString::fromStdString(objectFile));
  QApplication::processEvents();
  ASSERT_TRUE(form.NyPlot1().PlotOpen());

  Find<TSpeedButton>(form, "Mail")->click();
  Find<QAction>(form, "moMaPlot")->trigger();
  ASSERT_EQ(mail_.calls.size(), 2u);
  EXPECT_EQ(mail_.calls[0].message.AttachmentName, "house.BMP");
  ASSERT_TRUE(mail_.calls[0].attachment.has_value());
  EXPECT_EQ(mail_.calls[0].attachment->substr(0, 2), "BM");
  // "Original" is the file that was opened: here the object file itself.
  EXPECT_EQ(mail_.calls[1].message.AttachmentName, "house.dat");
  EXPECT_EQ(mail_.calls[1].message.NoteText, "Sending Draft \"house.dat\" attached as : Original using NyPlot");
  EXPECT_EQ(mail_.calls[1].attachment, ReadFile(objectFile));
  EXPECT_TRUE(services_.messages.empty());
}

// A plot called drawing.hpgl reaches the recipient as drawing.hpgl, the
// bytes it holds, not as drawing.PLT.
TEST_F(MainWindowMailTest, TheOriginalKeepsItsOwnNameAndExtension) {
  TMainForm& form = CreateWithOpenPlot(kOnePagePlot, "drawing.hpgl");
  Find<QAction>(form, "moMaPlot")->trigger();
  ASSERT_EQ(mail_.calls.size(), 1u);
  EXPECT_EQ(mail_.calls[0].message.AttachmentName, "drawing.hpgl");
  EXPECT_EQ(std::filesystem::path(mail_.calls[0].message.AttachmentPath).filename(), "drawing.hpgl");
  EXPECT_EQ(mail_.calls[0].attachment, kOnePagePlot);
  EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
}

TEST_F(MainWindowMailTest, NothingToMailAndFailuresOfTheMailProgram) {
  {
    SCOPED_TRACE("no plot named");
    TMainForm& form = Create();
    WriteAttachmentsAsAsked(form);
    Find<TSpeedButton>(form, "Mail")->click();
    EXPECT_TRUE(written_.empty());
    EXPECT_TRUE(mail_.calls.empty());
  }
  TMainForm& form = CreateWithOpenPlot();
  {
    SCOPED_TRACE("the attachment was not written");
    form.Hooks().WriteAttachment = [](const std::string&) {};
    Find<QAction>(form, "moMaEnhanced")->trigger();
    EXPECT_TRUE(mail_.calls.empty());
    EXPECT_TRUE(services_.messages.empty());
    // Its empty folder does not wait for the end.
    for (const std::string& name : temp_.Files()) EXPECT_NE(name.rfind("nyplot-mail-", 0), 0u) << name;
  }
  {
    SCOPED_TRACE("the mail program fails or is cancelled");
    WriteAttachmentsAsAsked(form);
    mail_.result = 1;
    Find<QAction>(form, "moMaBmp")->trigger();
    ASSERT_EQ(mail_.calls.size(), 1u);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, "Error sending mail");
    EXPECT_EQ(services_.messages[0].icon, TMessageIcon::Error);
  }
}

TEST_F(MainWindowMailTest, RealXdgEmailOpensTheMailProgramWithTheAttachment) {
  SetMailBinding(nullptr);  // the desktop's own hand-over
  TFakeMailer mailer;
  TMainForm& form = CreateWithOpenPlot();
  WriteAttachmentsAsAsked(form);
  Find<QAction>(form, "moMaBmp")->trigger();

  ASSERT_TRUE(mailer.WasCalled()) << "xdg-email did not reach the mail program";
  EXPECT_EQ(mailer.Field("body"), HouseNote("Bitmap"));
  const std::string attachment = mailer.Field("attach");
  EXPECT_EQ(std::filesystem::path(attachment).filename(), "house.BMP");
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(std::filesystem::weakly_canonical(attachment), std::filesystem::weakly_canonical(written_[0]));
  EXPECT_EQ(ReadFile(attachment), "drawing as .BMP");
  EXPECT_TRUE(services_.messages.empty());
}

}  // namespace
}  // namespace nyplot::testing
