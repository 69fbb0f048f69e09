#include "app/settings/ini_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/exceptions.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

struct TReadCase {
  const char* Name;
  const char* Content;
  const char* Section;
  const char* Key;
  std::optional<std::string> Expected;
};

class IniReadTest : public ::testing::TestWithParam<TReadCase> {};

TEST_P(IniReadTest, FindsTheValue) {
  const TReadCase& c = GetParam();
  TTempDir dir;
  const std::string file = dir.File("NYPLOT.INI");
  WriteFile(file, c.Content);
  EXPECT_EQ(TIniFile(file).ReadValue(c.Section, c.Key), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        TReadCase{"Plain", "[Desktop]\nTB=1\n", "Desktop", "TB", "1"},
        TReadCase{"SectionAndKeyInAnyCase", "[desktop]\nzoomstep=15\n", "DESKTOP", "ZoomStep", "15"},
        TReadCase{"BlanksAroundEverything", "  [ Pen ]  \n  BkGnd  =  clBlue  \n", "Pen", "BkGnd", "clBlue"},
        TReadCase{"QuotesComeOff", "[Port]\nPrefix=\"  [27]E \"\n", "Port", "Prefix", "  [27]E "},
        TReadCase{"EmptyValue", "[Port]\nDest=\n", "Port", "Dest", ""},
        TReadCase{"ValueWithEquals", "[Port]\nPrefix=IN;SP=1\n", "Port", "Prefix", "IN;SP=1"},
        TReadCase{"KeyOfAnotherSection", "[Desktop]\nTB=1\n[Pen]\n", "Pen", "TB", std::nullopt},
        TReadCase{"FirstOfTwoSections", "[Pen]\nWidth=1\n[Pen]\nWidth=0\n", "Pen", "Width", "1"},
        TReadCase{"FirstOfTwoKeys", "[Pen]\nWidth=1\nWIDTH=0\n", "Pen", "Width", "1"},
        TReadCase{"CommentIsNoKey", "[Pen]\n;Width=1\n", "Pen", "Width", std::nullopt},
        TReadCase{"CrLfLineEnds", "[Pen]\r\nWidth=1\r\n", "Pen", "Width", "1"},
        TReadCase{"KeyBeforeAnySection", "Width=1\n[Pen]\n", "Pen", "Width", std::nullopt},
        TReadCase{"SectionWithoutClosingBracket", "[Pen\nWidth=1\n", "Pen", "Width", std::nullopt},
        TReadCase{"NoLineEndAtTheEnd", "[Pen]\nWidth=7", "Pen", "Width", "7"},
        TReadCase{"BinaryGarbage", "\x01\xff[x]=\n=\n[[]]\n[Pen]\n=5\n", "Pen", "Width", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniFileTest, MissingFileGivesTheFallbacks) {
  TTempDir dir;
  const TIniFile ini(dir.File("absent.ini"));
  EXPECT_EQ(ini.ReadString("Port", "Dest", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("Desktop", "ZoomStep", 10), 10);
  EXPECT_TRUE(ini.ReadBool("Desktop", "TB", true));
}

TEST(IniFileTest, APipeNamedAsTheFileGivesTheFallbacksAtOnce) {
  TTempDir dir;
  const std::string pipe = dir.File("NYPLOT.INI");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(TIniFile(pipe).ReadInteger("Pen", "WidthCorr", 4), 4);
  // Nobody reads at the other end: the write fails rather than waits.
  EXPECT_THROW(TIniFile(pipe).WriteInteger("Pen", "WidthCorr", 8), EInOutError);
}

TEST(IniFileTest, UnreadableNumbersGiveTheFallback) {
  TTempDir dir;
  const std::string file = dir.File("n.ini");
  WriteFile(file, "[S]\nA=12x\nB=\nC=$1F\nD=0x\nE=yes\n");
  const TIniFile ini(file);
  EXPECT_EQ(ini.ReadInteger("S", "A", 3), 3);
  EXPECT_EQ(ini.ReadInteger("S", "B", 3), 3);
  EXPECT_EQ(ini.ReadInteger("S", "C", 3), 31);
  EXPECT_EQ(ini.ReadInteger("S", "D", 3), 3);
  EXPECT_TRUE(ini.ReadBool("S", "E", true));
  EXPECT_FALSE(ini.ReadBool("S", "E", false));
  EXPECT_TRUE(ini.ReadBool("S", "C", false));
}

TEST(IniFileTest, ReadsAtMost1023Characters) {
  TTempDir dir;
  const std::string file = dir.File("long.ini");
  WriteFile(file, "[Port]\nPrefix=" + std::string(5000, 'a') + "\n");
  EXPECT_EQ(TIniFile(file).ReadString("Port", "Prefix", ""), std::string(1023, 'a'));
}

TEST(IniFileTest, WritesInPlaceAndKeepsEveryOtherLine) {
  TTempDir dir;
  const std::string file = dir.File("NYPLOT.INI");
  WriteFile(file,
            "; my settings\n"
            "[DESKTOP]\n"
            "zoomstep=15\n"
            "Unknown=keep me\n"
            "\n"
            "[Pen]\n"
            "Width=1\n");
  TIniFile ini(file);
  ini.WriteInteger("Desktop", "ZoomStep", 20);  // replaced, spelling of the file kept
  ini.WriteBool("Desktop", "TB", false);        // added at the end of its section
  ini.WriteString("Port", "Dest", "out.plt");   // a new section at the end
  EXPECT_EQ(ReadFile(file),
            "; my settings\n"
            "[DESKTOP]\n"
            "zoomstep=20\n"
            "Unknown=keep me\n"
            "TB=0\n"
            "\n"
            "[Pen]\n"
            "Width=1\n"
            "\n"
            "[Port]\n"
            "Dest=out.plt\n");
}

TEST(IniFileTest, KeepsCrLfLineEnds) {
  TTempDir dir;
  const std::string file = dir.File("dos.ini");
  WriteFile(file, "[Pen]\r\nWidth=1\r\n");
  TIniFile(file).WriteBool("Pen", "ZoomPen", true);
  EXPECT_EQ(ReadFile(file), "[Pen]\r\nWidth=1\r\nZoomPen=1\r\n");
}

TEST(IniFileTest, CreatesAMissingFile) {
  TTempDir dir;
  const std::string file = dir.File("new.ini");
  TIniFile(file).WriteInteger("Print", "Scale", 25);
  EXPECT_EQ(ReadFile(file), "[Print]\nScale=25\n");
}

// A fresh account has no configuration folder yet.
TEST(IniFileTest, MakesTheMissingFoldersPrivateToTheUser) {
  TTempDir dir;
  const std::string file = dir.File("config/nyplot/NYPLOT.INI");
  TIniFile(file).WriteBool("Desktop", "Save", true);
  EXPECT_EQ(ReadFile(file), "[Desktop]\nSave=1\n");
  for (const char* folder : {"config", "config/nyplot"}) {
    const auto perms = std::filesystem::status(dir.File(folder)).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all) << folder;
  }
}

TEST(IniFileTest, ValuesComeBackExactlyAsWritten) {
  TTempDir dir;
  const std::string file = dir.File("values.ini");
  TIniFile ini(file);
  for (const std::string value : {" leading", "trailing\t", "\"quoted\"", "\"", "a \"b\" c", "", "[27]%E[12]"}) {
    ini.WriteString("Port", "Prefix", value);
    EXPECT_EQ(ini.ReadString("Port", "Prefix", "?"), value) << value;
  }
}

TEST(IniFileTest, ALineBreakInAValueAddsNoKey) {
  TTempDir dir;
  const std::string file = dir.File("inject.ini");
  TIniFile ini(file);
  ini.WriteString("Port", "Dest", "a\n[Startup]\nActive=0");
  EXPECT_EQ(ini.ReadValue("Startup", "Active"), std::nullopt);
  EXPECT_EQ(ini.ReadString("Port", "Dest", ""), "a[Startup]Active=0");
}

// A disk that fills up half way through a save: the file keeps what it
// held. A file size limit stands in for the full disk.
TEST(IniFileTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
  TTempDir dir;
  const std::string file = dir.File("NYPLOT.INI");
  const std::string old = "[Pen]\n" + std::string(200, ';') + "\nWidthCorr=7\n";
  WriteFile(file, old);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  EXPECT_THROW(TIniFile(file).WriteInteger("Pen", "WidthCorr", 8), EInOutError);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousSignal);
  EXPECT_EQ(ReadFile(file), old);
  EXPECT_EQ(dir.Files().size(), 1u) << "a half file was left";
}

// Where no new file can be made beside the configuration file, it is
// written in place; a full disk must leave it whole then, not cut it at
// the limit. Run in a process of its own: the file size limit stands in
// for the full disk, and a folder that takes no new file is a read-only
// folder, or for root (whom permissions do not stop) a file system of its
// own without a free inode.
TEST(IniFileTest, WrittenInPlaceOnAFullDiskTheFileStaysWhole) {
  TTempDir dir;
  const std::string folder = dir.File("locked");
  std::filesystem::create_directory(folder);
  const std::string file = folder + "/NYPLOT.INI";
  const std::string old = "[Pen]\nWidthCorr=7\n";
  enum : int { kWhole = 0, kCut = 1, kNoError = 2, kNewFileFits = 3, kNoSetUp = 4 };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("nyplot-test", folder.c_str(), "tmpfs", 0, "nr_inodes=2") != 0)
        _exit(kNoSetUp);
    }
    WriteFile(file, old);
    chmod(folder.c_str(), 0555);
    // The folder really takes no new file now.
    const std::string probe = folder + "/probe";
    const int probeFd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (probeFd >= 0) _exit(kNewFileFits);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limited);
    TIniDocument document = TIniDocument::Load(file);
    document.WriteString("Port", "Prefix", std::string(20000, 'x'));
    try {
      document.Save(file);
    } catch (const EInOutError&) {
      _exit(ReadFile(file) == old ? kWhole : kCut);
    }
    _exit(kNoError);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  switch (WEXITSTATUS(status)) {
    case kWhole: break;
    case kCut: FAIL() << "the file was cut short"; break;
    case kNoError: FAIL() << "the save reported no error"; break;
    case kNewFileFits: GTEST_SKIP() << "no folder that refuses a new file could be made here"; break;
    case kNoSetUp: GTEST_SKIP() << "no file system of the test's own could be mounted"; break;
    default: FAIL() << "the test process ended with " << WEXITSTATUS(status);
  }
}

// A configuration file that is a link stays one, and keeps its mode.
TEST(IniFileTest, ALinkedFileIsWrittenThroughTheLinkWithItsMode) {
  TTempDir dir;
  const std::string real = dir.File("shared.ini");
  const std::string link = dir.File("NYPLOT.INI");
  WriteFile(real, "[Pen]\nWidthCorr=7\n");
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  std::filesystem::create_symlink(real, link);
  TIniFile(link).WriteInteger("Pen", "WidthCorr", 8);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "[Pen]\nWidthCorr=8\n");
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all, std::filesystem::perms(0640));
}

TEST(IniFileTest, AFailedWriteNamesTheFile) {
  TTempDir dir;
  // A folder that cannot be made: a plain file stands in its place.
  WriteFile(dir.File("plain-file"), "");
  const std::string file = dir.File("plain-file/NYPLOT.INI");
  TIniFile ini(file);
  try {
    ini.WriteBool("Desktop", "Save", true);
    FAIL() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_NE(error.Message().find(file), std::string::npos) << error.Message();
  }
}

}  // namespace
}  // namespace nyplot
