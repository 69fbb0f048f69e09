#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include "app/settings/ini_file.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;

constexpr TWindowPos kCurrentWindow{100, 50, 504, 380};
constexpr TScreenSize kScreen{1024, 768};

TReadContext StartupContext() {
  TReadContext context;
  context.IsIniFileName = true;
  context.Screen = kScreen;
  context.CurrentWindow = kCurrentWindow;
  return context;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The settings after reading `content` into freshly made settings.
  TSettings ReadFrom(const std::string& content, TUnreadableKeys* unreadable = nullptr) {
    WriteFile(file_, content);
    TSettings settings;
    TUnreadableKeys keys = ReadSettings(file_, settings, StartupContext());
    if (unreadable) *unreadable = std::move(keys);
    return settings;
  }

  TTempDir dir_;
  std::string file_ = dir_.File("NYPLOT.INI");
};

TEST_F(SettingsFileTest, NoFileAtAllKeepsTheDefaults) {
  TSettings settings;
  EXPECT_TRUE(ReadSettings(dir_.File("absent.ini"), settings, StartupContext()).empty());
  EXPECT_TRUE(settings.Desktop.ShowToolbar);
  EXPECT_TRUE(settings.Desktop.Hints);
  EXPECT_TRUE(settings.Startup.Isotropic);
  EXPECT_TRUE(settings.Startup.Active);
  EXPECT_EQ(settings.Desktop.ZoomStep, 10);
  EXPECT_EQ(settings.Desktop.PanStep, 10);
  EXPECT_EQ(settings.Pen.WidthCorrection, 4);
  // Fills as the plot asks for them, and the drawing follows the window.
  EXPECT_EQ(settings.Print.FillDensity - 100, 0);
  EXPECT_TRUE(settings.Desktop.AutoStretch);
  EXPECT_EQ(settings.Print.LabelSize, 10);
  EXPECT_TRUE(settings.Print.BlackPrint);
  EXPECT_EQ(settings.Print.ScaleIndex, 0);
  EXPECT_EQ(settings.Port.Prefix, "");
  EXPECT_EQ(settings.Port.Suffix, "");
  EXPECT_EQ(settings.Port.SendTo, kNoSelection);
  // The drawing's paper is white, whatever the desktop's colours.
  EXPECT_EQ(settings.Pen.Background, clWhite);
  EXPECT_TRUE(settings.Pen.TrueWidths);
  EXPECT_TRUE(settings.Print.StrokeFont);
  EXPECT_EQ(settings.Desktop.WindowPos, kCurrentWindow);
  EXPECT_EQ(settings.Toolbar, TToolbarSettings{});
}

TEST_F(SettingsFileTest, SavedValuesBeatTheNewerDefaults) {
  const TSettings settings = ReadFrom("[Desktop]\nStretch=0\n[Print]\nDither=50\n");
  EXPECT_FALSE(settings.Desktop.AutoStretch);
  EXPECT_EQ(settings.Print.FillDensity, 50);
}

TEST_F(SettingsFileTest, ClampsRangedIntegers) {
  const TSettings settings = ReadFrom(
      "[Desktop]\nZoomStep=3\nPanStep=500\n"
      "[Startup]\nMaximize=7\n"
      "[Pen]\nWidthCorr=99\n"
      "[Print]\nDither=-4\nFontSize=101\n"
      "[Port]\nDirect=-9\n");
  EXPECT_EQ(settings.Desktop.ZoomStep, 5);
  EXPECT_EQ(settings.Desktop.PanStep, 100);
  EXPECT_EQ(settings.Startup.StartState, ssCentered);
  EXPECT_EQ(settings.Pen.WidthCorrection, 30);
  EXPECT_EQ(settings.Print.FillDensity, 0);
  EXPECT_EQ(settings.Print.LabelSize, 100);
  EXPECT_EQ(settings.Port.SendTo, kNoSelection);
}

TEST_F(SettingsFileTest, IndexesOutsideTheirListSelectNothing) {
  const TSettings settings = ReadFrom(
      "[Startup]\nOrient=4\n[Print]\nAlignV=3\nAlignH=1\n"
      "[Port]\nBaud=13\nData=-1\nParity=4\nStop=3\nFlow=2\n");
  EXPECT_EQ(settings.Startup.Orientation, kNoSelection);
  EXPECT_EQ(settings.Print.AlignVertical, kNoSelection);
  EXPECT_EQ(settings.Print.AlignHorizontal, 1);
  EXPECT_EQ(settings.Port.Baud, kNoSelection);
  EXPECT_EQ(settings.Port.Data, kNoSelection);
  EXPECT_EQ(settings.Port.Parity, 4);
  EXPECT_EQ(settings.Port.Stop, kNoSelection);
  EXPECT_EQ(settings.Port.Flow, 2);
}

TEST_F(SettingsFileTest, ScaleSelectsTheShrinkFactor) {
  const std::vector<std::pair<int, int>> cases = {
      {10, 0}, {15, 1}, {25, 3}, {12, 0}, {7, 0}, {100, 18}, {105, kNoSelection}, {5, kNoSelection},
      {200, kNoSelection}, {INT32_MAX, kNoSelection}, {INT32_MIN, kNoSelection}};
  for (const auto& [scale, index] : cases) {
    const TSettings settings = ReadFrom("[Print]\nScale=" + std::to_string(scale) + "\n");
    EXPECT_EQ(settings.Print.ScaleIndex, index) << scale;
  }
  for (int index = 0; index < kScaleCount; ++index) EXPECT_EQ(ScaleKeyToIndex(ScaleIndexToKey(index)), index);
  EXPECT_EQ(ScaleText(3), "2.5");
  EXPECT_EQ(ScaleText(18), "10");
}

TEST_F(SettingsFileTest, NoShrinkSelectionIsWrittenAs5) {
  TSettings settings;
  settings.Print.ScaleIndex = kNoSelection;
  WriteSettings(file_, settings, {kScreen, kCurrentWindow});
  EXPECT_EQ(TIniFile(file_).ReadInteger("Print", "Scale", 0), 5);
}

TEST_F(SettingsFileTest, WidthKeysAreKeptModulo256) {
  const TSettings settings = ReadFrom("[Pen]\nW7=300\nW8=-1\nW9=25\n");
  EXPECT_EQ(settings.Pen.Palette.Widths[7], 44);
  EXPECT_EQ(settings.Pen.Palette.Widths[8], 255);
  EXPECT_EQ(settings.Pen.Palette.Widths[9], 25);
}

TEST_F(SettingsFileTest, APositionBeyondTheScreenIsReplacedByTheCurrentOne) {
  const TSettings settings = ReadFrom("[Desktop]\nTop=5000\nLeft=1025\nBottom=300\nRight=400\n");
  EXPECT_EQ(settings.Desktop.WindowPos, (TWindowPos{kCurrentWindow.Left, kCurrentWindow.Top, 400, 300}));
  const TSettings inside = ReadFrom("[Desktop]\nTop=768\nLeft=1024\n");
  EXPECT_EQ(inside.Desktop.WindowPos.Top, 768);
  EXPECT_EQ(inside.Desktop.WindowPos.Left, 1024);
}

TEST_F(SettingsFileTest, BackgroundAsHexadecimalOrIdentifierIsTheSameColour) {
  EXPECT_EQ(ReadFrom("[Pen]\nBkGnd=$00FF0000\n").Pen.Background, clBlue);
  EXPECT_EQ(ReadFrom("[Pen]\nBkGnd=clBlue\n").Pen.Background, clBlue);
  // A background saved when the desktop's colour was the default stays.
  EXPECT_EQ(ReadFrom("[Pen]\nBkGnd=clBtnFace\n").Pen.Background, clBtnFace);
}

// The plotter's look is on unless the file turns it off, and the file
// keeps what the user chose.
TEST_F(SettingsFileTest, PlotterFontAndTrueWidthsAreKept) {
  const TSettings off = ReadFrom("[Font]\nStroke=0\n[Pen]\nTrueWidth=0\n");
  EXPECT_FALSE(off.Print.StrokeFont);
  EXPECT_FALSE(off.Pen.TrueWidths);
  WriteSettings(file_, off, {kScreen, kCurrentWindow});
  EXPECT_EQ(TIniFile(file_).ReadValue("Font", "Stroke"), "0");
  EXPECT_EQ(TIniFile(file_).ReadValue("Pen", "TrueWidth"), "0");
  const TSettings on = ReadFrom("[Font]\nStroke=1\n");
  EXPECT_TRUE(on.Print.StrokeFont);
  EXPECT_TRUE(on.Pen.TrueWidths);
}

// One bad value costs the user that value only: it takes its default,
// every other key is read, and the keys are named.
TEST_F(SettingsFileTest, AnUnreadableValueFallsBackAloneAndIsNamed) {
  TUnreadableKeys unreadable;
  const TSettings settings = ReadFrom(
      "[Desktop]\nZoomStep=20\nPanStep=x5\n[Pen]\nWidthCorr=7\nBkGnd=ZZZZ\n2=red\n3=clLime\nZoomPen=1\n"
      "[Print]\nDither=222\nFontSize=55\nBlack=0\n[Port]\nDest=/dev/mine\n",
      &unreadable);
  EXPECT_EQ(unreadable, (TUnreadableKeys{"PanStep in [Desktop]", "BkGnd in [Pen]", "2 in [Pen]"}));
  EXPECT_EQ(settings.Desktop.ZoomStep, 20);
  EXPECT_EQ(settings.Desktop.PanStep, 10);
  EXPECT_EQ(settings.Pen.WidthCorrection, 7);
  EXPECT_EQ(settings.Pen.Background, clWhite);
  EXPECT_EQ(settings.Pen.Palette.Colors[2], 0u);
  EXPECT_EQ(settings.Pen.Palette.Colors[3], clLime);
  EXPECT_TRUE(settings.Pen.ZoomWidth);
  EXPECT_EQ(settings.Print.FillDensity, 222);
  EXPECT_EQ(settings.Print.LabelSize, 55);
  EXPECT_FALSE(settings.Print.BlackPrint);
  EXPECT_EQ(settings.Port.Destination, "/dev/mine");

  EXPECT_EQ(UnreadableKeysText("/x/NYPLOT.INI", {"BkGnd in [Pen]"}),
            "The value of BkGnd in [Pen] of /x/NYPLOT.INI cannot be read; its default is used.");
  EXPECT_EQ(UnreadableKeysText("N.INI", unreadable),
            "The values of PanStep in [Desktop], BkGnd in [Pen] and 2 in [Pen] of N.INI cannot be read; their "
            "defaults are used.");
  EXPECT_EQ(UnreadableKeysText("N.INI", {}), "");
}

// Written back, a key the program did not change keeps its line as the
// file had it, an unreadable one included; changed keys and keys the file
// lacked are written.
TEST_F(SettingsFileTest, KeysTheProgramDidNotChangeAreWrittenBackAsTheyWere) {
  const std::string content =
      "[Desktop]\nSave=1\nZoomStep=$14\n; the user's note\n[Pen]\nBkGnd=ZZZZ\n[Port]\nDest=/dev/mine\n";
  TSettings settings = ReadFrom(content);
  const TFileState known{settings, kCurrentWindow};
  settings.Desktop.PanStep = 35;
  WriteSettings(file_, settings, {kScreen, kCurrentWindow, &known});
  const std::string written = ReadFile(file_);
  for (const char* line : {"ZoomStep=$14\n", "; the user's note\n", "BkGnd=ZZZZ\n", "Dest=/dev/mine\n", "PanStep=35\n",
                           "TB=1\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;

  // A changed value is written whatever the file had.
  TFileState after{settings, kCurrentWindow};
  settings.Pen.Background = clBlue;
  WriteSettings(file_, settings, {kScreen, kCurrentWindow, &after});
  EXPECT_EQ(TIniFile(file_).ReadValue("Pen", "BkGnd"), "clBlue");
}

TEST_F(SettingsFileTest, DenyWriteCountsOnlyInTheProgramsOwnFile) {
  WriteFile(file_, "[Desktop]\nSave=1\n[Startup]\nDenyWrite=1\n");
  TSettings snapshot;
  TReadContext context = StartupContext();
  context.IsIniFileName = false;
  ASSERT_TRUE(ReadSettings(file_, snapshot, context).empty());
  EXPECT_TRUE(snapshot.Desktop.SaveOnExitEnabled);

  TSettings settings;
  ASSERT_TRUE(ReadSettings(file_, settings, StartupContext()).empty());
  EXPECT_TRUE(settings.Desktop.SaveOnExit);
  EXPECT_FALSE(settings.Desktop.SaveOnExitEnabled);
  // Writing leaves the key alone.
  WriteSettings(file_, settings, {kScreen, kCurrentWindow});
  EXPECT_EQ(TIniFile(file_).ReadInteger("Startup", "DenyWrite", 0), 1);
}

TEST_F(SettingsFileTest, ThePortKeySelectsAListedPortOnly) {
  WriteFile(file_, "[Port]\nPort=COM2\n");
  TSettings settings;
  settings.Port.Ports = {"None", "COM1", "COM2"};
  ASSERT_TRUE(ReadSettings(file_, settings, StartupContext()).empty());
  EXPECT_EQ(settings.Port.PortIndex, 2);
  WriteFile(file_, "[Port]\nPort=LPT3\n");
  ASSERT_TRUE(ReadSettings(file_, settings, StartupContext()).empty());
  EXPECT_EQ(settings.Port.PortIndex, 2);
}

TEST_F(SettingsFileTest, ToolbarKeysDefaultToVisibleAndMailToItsCurrentState) {
  TReadContext context = StartupContext();
  context.MailButtonVisible = false;
  WriteFile(file_, "[Speedbar]\nBtnFixed=1\nZoomIn=0\n");
  TSettings settings;
  settings.Toolbar.Visible.fill(false);
  ASSERT_TRUE(ReadSettings(file_, settings, context).empty());
  EXPECT_TRUE(settings.Toolbar.Fixed);
  for (int i = 0; i < kToolbarButtonCount; ++i) {
    const bool expected = i != kMailButton && kToolbarButtonKeys[static_cast<std::size_t>(i)] != "ZoomIn";
    EXPECT_EQ(settings.Toolbar.Visible[static_cast<std::size_t>(i)], expected) << kToolbarButtonKeys[static_cast<std::size_t>(i)];
  }
}

TEST_F(SettingsFileTest, SaveOptionsDecideWhatIsWritten) {
  TSettings settings;
  WriteSettings(file_, settings, {kScreen, kCurrentWindow});
  const TIniFile ini(file_);
  EXPECT_EQ(ini.ReadValue("Desktop", "Top"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Desktop", "ScreenW"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Speedbar", "Open"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Pen", "1"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Pen", "W1"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Speedbar", "BtnFixed"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Startup", "DenyWrite"), std::nullopt);
  EXPECT_EQ(ini.ReadValue("Pen", "BkGnd"), "clWhite");

  settings.Desktop.SavePosition = settings.Desktop.SaveButtons = settings.Desktop.SavePalette = true;
  settings.Toolbar.Visible[kMailButton] = false;
  settings.Pen.Palette.Colors[255] = 0x00123456;
  settings.Pen.Palette.Widths[255] = 200;
  WriteSettings(file_, settings, {kScreen, {1, 2, 3, 4}});
  EXPECT_EQ(ini.ReadInteger("Desktop", "ScreenW", 0), kScreen.Width);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Left", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Top", 0), 2);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Right", 0), 3);
  EXPECT_EQ(ini.ReadInteger("Desktop", "Bottom", 0), 4);
  EXPECT_EQ(ini.ReadValue("Speedbar", "Mail"), "0");
  EXPECT_EQ(ini.ReadValue("Speedbar", "Quit"), "1");
  EXPECT_EQ(ini.ReadValue("Pen", "255"), "$00123456");
  EXPECT_EQ(ini.ReadValue("Pen", "W255"), "200");
}

TEST_F(SettingsFileTest, PositionKeysOfAnEarlierSaveStayAndAreStillRead) {
  TSettings settings;
  settings.Desktop.SavePosition = true;
  WriteSettings(file_, settings, {kScreen, {10, 20, 300, 200}});
  settings.Desktop.SavePosition = false;
  WriteSettings(file_, settings, {kScreen, {99, 99, 99, 99}});
  TSettings again;
  ASSERT_TRUE(ReadSettings(file_, again, StartupContext()).empty());
  EXPECT_EQ(again.Desktop.WindowPos, (TWindowPos{10, 20, 300, 200}));
  EXPECT_FALSE(again.Desktop.SavePosition);
}

TEST_F(SettingsFileTest, WriteSaveFlagWritesNothingElse) {
  WriteFile(file_, "[Desktop]\nSave=1\nTB=0\n");
  TSettings settings;
  settings.Desktop.SaveOnExit = false;
  WriteSaveFlag(file_, settings);
  EXPECT_EQ(ReadFile(file_), "[Desktop]\nSave=0\nTB=0\n");
}

TEST_F(SettingsFileTest, EverySettingRoundTrips) {
  TSettings settings;
  settings.Desktop.SaveOnExit = true;
  settings.Desktop.SavePalette = true;
  settings.Desktop.SavePosition = true;
  settings.Desktop.SaveButtons = true;
  settings.Desktop.ShowToolbar = false;
  settings.Desktop.ShowNavigator = true;
  settings.Desktop.AutoStretch = false;
  settings.Desktop.PageFrames = true;
  settings.Desktop.Hints = false;
  settings.Desktop.PanOrder = true;
  settings.Desktop.PagesInNewWindows = true;
  settings.Desktop.ZoomStep = 25;
  settings.Desktop.PanStep = 35;
  settings.Desktop.LastWindow = TWindowMemory{812, 613, true};
  settings.Toolbar.Visible[3] = false;
  settings.Startup.Isotropic = false;
  settings.Startup.Autosize = true;
  settings.Startup.Active = false;
  settings.Startup.StartState = kNoSelection;
  settings.Startup.Orientation = 2;
  settings.Pen.WidthCorrection = 12;
  settings.Pen.IndividualWidths = true;
  settings.Pen.Background = clInfoBk;
  settings.Pen.ZoomWidth = true;
  settings.Pen.KeepPensVisible = false;
  for (int n = 1; n <= kPenCount; ++n) {
    settings.Pen.Palette.Colors[static_cast<std::size_t>(n)] = static_cast<TColor>(n * 0x010203);
    settings.Pen.Palette.Widths[static_cast<std::size_t>(n)] = static_cast<uint8_t>(n);
  }
  settings.Print.FillDensity = 250;
  settings.Print.LabelSize = 30;
  settings.Print.AlignVertical = 2;
  settings.Print.AlignHorizontal = 0;
  settings.Print.SizeFont = false;
  settings.Print.DosCharset = true;
  settings.Print.PageNumbers = true;
  settings.Print.BlackPrint = false;
  settings.Print.Transparency = true;
  settings.Print.ScaleIndex = 7;
  settings.Port.Ports = {"None", "COM1", "/dev/ttyUSB0"};
  settings.Port.PortIndex = 2;
  settings.Port.Destination = "/tmp/out plot.plt";
  settings.Port.Prefix = " [27]%E[27]%0B";
  settings.Port.Suffix = "[27]%E[12] ";
  settings.Port.SendTo = stFile;
  settings.Port.Baud = 12;
  settings.Port.Data = 0;
  settings.Port.Parity = 3;
  settings.Port.Stop = 1;
  settings.Port.Flow = 1;
  WriteSettings(file_, settings, {kScreen, {5, 6, 700, 500}});

  TSettings again;
  again.Port.Ports = settings.Port.Ports;
  ASSERT_TRUE(ReadSettings(file_, again, StartupContext()).empty());
  settings.Desktop.WindowPos = {5, 6, 700, 500};
  EXPECT_EQ(again, settings);
}

}  // namespace
}  // namespace nyplot
