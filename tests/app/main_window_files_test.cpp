// The plot file over time: F5 and following changes on disk keep the
// window on what the file holds; File > Recent opens the plots of before.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/recent_files.h"
#include "app/settings/ini_file.h"
#include "main_window_fixture.h"
#include "qt_waits.h"

namespace nyplot::testing {
namespace {

// The frame of kOnePagePlot, twice as wide.
constexpr char kWiderPlot[] = "IN;SP1;PU0,0;PD16000,0,16000,6000,0,6000,0,0;";

// The configuration file of the windows these tests make, there already
// as once the user has saved the settings: only then does the window keep
// what is its own.
void KeepConfiguration(const TTempDir& plots) {
  std::filesystem::create_directories(plots.Path() + "config/nyplot");
  WriteFile(plots.Path() + "config/nyplot/NYPLOT.INI", "[Desktop]\n");
}

double PlotWidth(const TMainForm& form) { return form.NyPlot1().PlotSizeMm().value_or(TPlotPoint{}).X; }

TEST_F(MainWindowTest, F5ReadsThePlotAgainKeepingTheZoom) {
  TMainForm& form = CreateWithOpenPlot();
  // Only F5 reads the file here.
  Find<QAction>(form, "moFollow")->trigger();
  ASSERT_FALSE(Find<QAction>(form, "moFollow")->isChecked());
  KeyUp(Qt::Key_Insert);
  const TMappingState zoomed = MappingOf(form.NyPlot1());
  ASSERT_TRUE(zoomed.Zoomed);
  WriteFile(form.NyPlot1().GraphPath(), kWiderPlot);
  QTest::keyClick(Find<QWidget>(form, "PaintBox1"), Qt::Key_F5);
  EXPECT_EQ(form.StatusText(), "Reloaded.");
  EXPECT_DOUBLE_EQ(PlotWidth(form), 400);
  EXPECT_TRUE(form.NyPlot1().Zoomed());

  std::filesystem::remove(form.NyPlot1().GraphPath());
  QTest::keyClick(Find<QWidget>(form, "PaintBox1"), Qt::Key_F5);
  EXPECT_EQ(form.StatusText(), "house.plt is gone; the last picture stays.");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());

  Find<QAction>(form, "moClose")->trigger();
  QTest::keyClick(Find<QWidget>(form, "PaintBox1"), Qt::Key_F5);
  EXPECT_EQ(form.StatusText(), "Reload: no plot is open.");
}

TEST_F(MainWindowTest, AFileRewrittenOnDiskIsShownAnewOnceWritten) {
  struct TCase {
    const char* Name;
    // Writes the new content where the plot is.
    void (*Rewrite)(const std::string& path);
  };
  const TCase cases[] = {
      {"in place", [](const std::string& path) { WriteFile(path, kWiderPlot); }},
      {"renamed over it",
       [](const std::string& path) {
         WriteFile(path + ".new", kWiderPlot);
         std::filesystem::rename(path + ".new", path);
       }},
  };
  TMainForm& form = CreateWithOpenPlot();
  ASSERT_TRUE(Find<QAction>(form, "moFollow")->isChecked()) << "on by default";
  // Another file of the folder, written all the time, holds nothing off.
  QTimer busyFolder;
  QObject::connect(&busyFolder, &QTimer::timeout, [this] {
    const std::string other = PlotFile("other.plt");
    std::filesystem::rename(other, other + ".old");
  });
  busyFolder.start(100);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(form.NyPlot1().GraphPath(), kOnePagePlot);
    ASSERT_EVENTUALLY(PlotWidth(form) == 200);
    c.Rewrite(form.NyPlot1().GraphPath());
    EXPECT_EVENTUALLY(PlotWidth(form) == 400);
    EXPECT_EQ(form.StatusText(), "house.plt changed: reloaded.");
  }
  std::filesystem::remove(form.NyPlot1().GraphPath());
  EXPECT_EVENTUALLY(form.StatusText() == "house.plt is gone; the last picture stays.");
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
  EXPECT_DOUBLE_EQ(PlotWidth(form), 400);
  // Back again, it is followed as before.
  WriteFile(form.NyPlot1().GraphPath(), kOnePagePlot);
  EXPECT_EVENTUALLY(PlotWidth(form) == 200);
}

TEST_F(MainWindowTest, FollowingOffLeavesTheDrawingAndIsKept) {
  KeepConfiguration(plots_);
  TMainForm& form = CreateWithOpenPlot();
  Find<QAction>(form, "moFollow")->trigger();
  ASSERT_FALSE(Find<QAction>(form, "moFollow")->isChecked());
  WriteFile(form.NyPlot1().GraphPath(), kWiderPlot);
  QTest::qWait(3 * 500);
  EXPECT_DOUBLE_EQ(PlotWidth(form), 200);
  const std::string ini = form.IniFileName();
  form_.reset();
  TMainForm& again = Create();
  EXPECT_EQ(again.IniFileName(), ini);
  EXPECT_FALSE(Find<QAction>(again, "moFollow")->isChecked());
}

TEST(RecentFilesTest, TheLastTenNewestFirstThroughTheConfigurationFile) {
  TRecentFiles recent;
  for (int i = 1; i <= 12; ++i) recent.Add("/plots/" + std::to_string(i) + ".plt");
  recent.Add("/plots/5.plt");
  TIniDocument ini;
  ini.WriteString("Desktop", "Toolbar", "1");
  recent.Write(ini);
  const TRecentFiles read = TRecentFiles::Read(ini);
  const std::vector<std::string> expected = {"/plots/5.plt", "/plots/12.plt", "/plots/11.plt", "/plots/10.plt",
                                             "/plots/9.plt", "/plots/8.plt",  "/plots/7.plt",  "/plots/6.plt",
                                             "/plots/4.plt", "/plots/3.plt"};
  EXPECT_EQ(read.Files(), expected);
  EXPECT_EQ(ini.ReadString("Desktop", "Toolbar", ""), "1");
  // A shorter list leaves nothing of the longer one.
  TRecentFiles shorter;
  shorter.Add("/plots/only.plt");
  shorter.Write(ini);
  EXPECT_EQ(TRecentFiles::Read(ini).Files(), std::vector<std::string>{"/plots/only.plt"});
}

TEST_F(MainWindowTest, RecentMenuOpensPlotsAndDropsMissingOnes) {
  KeepConfiguration(plots_);
  TMainForm& form = CreateWithOpenPlot();
  const std::string first = form.NyPlot1().GraphPath();
  form.OpenPlotFile(QString::fromStdString(PlotFile("second.plt", kWiderPlot)));
  QApplication::processEvents();
  form.OpenPlotFile(QString::fromStdString(PlotFile("third.plt")));
  QApplication::processEvents();
  auto* recent = Find<QMenu>(form, "moRecent");
  const auto captions = [&] {
    QMetaObject::invokeMethod(recent, "aboutToShow");
    QStringList shown;
    for (const QAction* item : recent->actions()) shown << item->text();
    return shown;
  };
  EXPECT_EQ(captions(), (QStringList{"&1 third.plt", "&2 second.plt", "&3 house.plt"}));
  std::filesystem::remove(first);
  EXPECT_EQ(captions(), (QStringList{"&1 third.plt", "&2 second.plt"}));
  EXPECT_EQ(form.StatusText(), "house.plt is no longer there: taken off the recent files.");
  Find<QAction>(form, "moRecent2")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(form.NyPlot1().GraphName(), "second.plt");
  EXPECT_EQ(TRecentFiles::Read(TIniDocument::Load(form.IniFileName())).Files().front(), plots_.Path() + "second.plt");
  // The next window lists them as this one left them.
  form_.reset();
  TMainForm& next = Create();
  QMetaObject::invokeMethod(Find<QMenu>(next, "moRecent"), "aboutToShow");
  EXPECT_EQ(Find<QAction>(next, "moRecent2")->text(), "&2 third.plt");
}

TEST_F(MainWindowTest, WithoutAConfigurationFileRecentFilesLastTheRun) {
  TMainForm& form = CreateWithOpenPlot();
  QMetaObject::invokeMethod(Find<QMenu>(form, "moRecent"), "aboutToShow");
  EXPECT_EQ(Find<QAction>(form, "moRecent1")->text(), "&1 house.plt");
  EXPECT_FALSE(std::filesystem::exists(form.IniFileName())) << "nothing is saved before the user saves";
}

}  // namespace
}  // namespace nyplot::testing
