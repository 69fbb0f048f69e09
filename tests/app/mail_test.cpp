// Mail without a window: the hand-over through the real xdg-email to a
// mail program of the test, and the attachments' folders.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/mail_attachments.h"
#include "app/mail_message.h"
#include "app/xdg_email_binding.h"
#include "fake_mailer.h"
#include "scratch_files.h"

namespace nyplot::testing {
namespace {

TEST(MailMessageTest, NoteTextAndTheNameTheRecipientSees) {
  // The note names what comes with it; the attachment's place stays where
  // a mail program that puts it into the text expects it.
  const TMailMessage message = BuildMailMessage("A.PLT", "/tmp/x/A.BMP", "A.BMP", MailAttachmentFormat(".BMP"));
  EXPECT_EQ(message.NoteText, "Sending Draft \"A.PLT\" attached as : Bitmap using NyPlot");
  EXPECT_EQ(message.NoteText.substr(0, message.Position), "Sending Draft \"A.PLT\" attached as : ");
  const std::pair<const char*, const char*> formats[] = {
      {".BMP", "Bitmap"}, {".WMF", "WMF"}, {".EMF", "EMF"}, {".PLT", "Original"}};
  for (const auto& [extension, format] : formats) EXPECT_EQ(MailAttachmentFormat(extension), format);
  // The plot itself keeps the name and extension its maker gave it.
  for (const char* plot : {"house.plt", "drawing.hpgl", "noextension", "A.PLT"})
    EXPECT_EQ(MailAttachmentName(plot, ".PLT"), plot);

  const struct {
    const char* plot;
    const char* shown;
  } names[] = {
      {"DRAWING.PLT", "DRAWING.BMP"},
      {"house.plt", "house.BMP"},
      {"archive.tar.hgl", "archive.tar.BMP"},
      {"noextension", "noextension.BMP"},
      {".hidden", ".hidden.BMP"},
  };
  for (const auto& name : names) EXPECT_EQ(MailAttachmentName(name.plot, ".BMP"), name.shown) << name.plot;
}

class XdgEmailTest : public ::testing::Test {
 protected:
  // An attachment under a name with a blank and a non-ASCII letter.
  TMailMessage Message() {
    const std::string path = files_.Path() + "Zeichnung \xC3\xA4 1.BMP";
    WriteFile(path, "BM");
    return BuildMailMessage("Zeichnung \xC3\xA4 1.plt", path, "Zeichnung \xC3\xA4 1.BMP", "Bitmap");
  }

  TTempDir files_;
};

TEST_F(XdgEmailTest, MailProgramGetsTheNoteAndTheAttachment) {
  TFakeMailer mailer;
  const TMailMessage message = Message();
  EXPECT_EQ(TXdgEmailBinding().SendMail(message, kMailDialogFlags, {}), 0);
  ASSERT_TRUE(mailer.WasCalled());
  EXPECT_EQ(mailer.Field("body"), message.NoteText);
  EXPECT_EQ(mailer.Field("attach"), message.AttachmentPath);
}

TEST_F(XdgEmailTest, FailuresAreNonZero) {
  {
    SCOPED_TRACE("the mail program fails");
    TFakeMailer mailer({.exitCode = 1});
    EXPECT_NE(TXdgEmailBinding().SendMail(Message(), kMailDialogFlags, {}), 0);
    EXPECT_TRUE(mailer.WasCalled());
  }
  {
    SCOPED_TRACE("the attachment is gone");
    TFakeMailer mailer;
    TMailMessage message = Message();
    message.AttachmentPath = files_.Path() + "gone.BMP";
    EXPECT_NE(TXdgEmailBinding().SendMail(message, kMailDialogFlags, {}), 0);
    EXPECT_FALSE(mailer.WasCalled());
  }
  {
    SCOPED_TRACE("xdg-email is not installed");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TXdgEmailBinding("nyplot-test-no-such-program").SendMail(Message(), kMailDialogFlags, {}), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "nyview: cannot send mail: nyplot-test-no-such-program was not found (it comes with the package "
              "xdg-utils)\n");
  }
}

TEST_F(XdgEmailTest, MailProgramThatStaysOpenIsWaitedForUntilTheCallerStops) {
  TFakeMailer mailer({.secondsBeforeExit = 1});
  int steps = 0;
  EXPECT_EQ(TXdgEmailBinding().SendMail(Message(), kMailDialogFlags, [&] { return ++steps > 0; }), 0);
  EXPECT_GT(steps, 5);

  // One that stays far longer: the caller stops waiting and the mail
  // program keeps the message. (It ends a little later on its own.)
  TFakeMailer staying({.secondsBeforeExit = 3});
  steps = 0;
  EXPECT_EQ(TXdgEmailBinding().SendMail(Message(), kMailDialogFlags, [&] { return ++steps < 10; }), 0);
  EXPECT_EQ(steps, 10);
}

TEST(MailAttachmentsTest, PrivateFoldersThatGoWithTheirFiles) {
  TScopedTmpDir temp;
  std::string first, second;
  {
    TMailAttachments attachments;
    first = attachments.NewFolder();
    second = attachments.NewFolder();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(temp.Path(), 0), 0u) << first;
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    WriteFile(first + "house.BMP", "BM");

    // An empty folder goes at once, one with a file stays.
    attachments.ForgetIfEmpty(second);
    attachments.ForgetIfEmpty(first);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_TRUE(FileExists(first + "house.BMP"));
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_TRUE(temp.Files().empty());
}

}  // namespace
}  // namespace nyplot::testing
