// The window while a plot opens in the background: it goes on painting,
// shows the busy cursor and, after a moment, a box with the file and
// Cancel; it turns clicks away; Cancel and closing the window stop the run
// and leave no file behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/progress_dlg.h"
#include "app/window_background_wait.h"
#include "main_window_fixture.h"
#include "object_file_builder.h"
#include "platform/testing/fake_library_loader.h"
#include "platform/testing/slow_interpreter.h"
#include "qt_waits.h"
#include "view/interpreter_binding.h"
#include "view/open_failures.h"

namespace nyplot::testing {
namespace {

constexpr int kPatience = 10000;  // ms; a box appears after half a second

std::string SmallObjectFile() { return testing::TObjectFileBuilder().Extents(0, 0, 4000, 1000).Bytes(); }

TProgressDlg* ProgressBox() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<TProgressDlg*>(window); box && box->isVisible()) return box;
  return nullptr;
}

// Counts the paints that reach a widget.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class WindowBackgroundTest : public MainWindowTest {
 protected:
  TScopedWindowBackgroundWait wait_;

  ~WindowBackgroundTest() override { KillInterpreter(); }
};

class SlowOpeningTest : public WindowBackgroundTest {
 protected:
  TScopedFakeLibraryLoader loader_;
  TSlowInterpreter library_{loader_, SmallObjectFile()};

  ~SlowOpeningTest() override {
    library_.Finish();
    form_.reset();
  }

  // A window whose view starts to open its plot when it paints.
  TMainForm& StartOpening() {
    KillInterpreter();
    TMainForm& form = Create({PlotFile("house.plt")});
    Find<TSpeedButton>(form, "Paint")->click();
    EXPECT_TRUE(library_.WaitForRun());
    QApplication::processEvents();
    return form;
  }
};

TEST_F(SlowOpeningTest, TheWindowStaysResponsiveAndShowsTheRunAfterAMoment) {
  TMainForm& form = StartOpening();
  EXPECT_TRUE(form.NyPlot1().Opening());
  EXPECT_GE(services_.busyDepth, 1) << "the busy cursor shows at once";
  EXPECT_EQ(ProgressBox(), nullptr) << "no box for what may take only a moment";

  TPaintCounter counter;
  Find<QWidget>(form, "PaintBox1")->installEventFilter(&counter);
  const QSize before = Find<QWidget>(form, "PaintBox1")->size();
  form.resize(form.width() + 80, form.height() + 40);
  Find<QWidget>(form, "PaintBox1")->update();
  ASSERT_EVENTUALLY_WITHIN(counter.Paints > 0 && Find<QWidget>(form, "PaintBox1")->size() != before, kPatience);

  int chosen = 0;
  form.Hooks().ChoosePlotFile = [&chosen] {
    ++chosen;
    return QString();
  };
  QTest::mouseClick(Find<TSpeedButton>(form, "open"), Qt::LeftButton);
  QTest::keyClick(Find<QWidget>(form, "PaintBox1"), Qt::Key_Plus);
  EXPECT_EQ(chosen, 0) << "clicks are turned away while the plot opens";

  ASSERT_EVENTUALLY_WITHIN(ProgressBox() != nullptr, kPatience);
  const QString text = ProgressBox()->Shown();
  EXPECT_TRUE(text.contains(QString::fromStdString(PlotFile("house.plt")))) << text.toStdString();
  EXPECT_TRUE(text.contains("Interpreting")) << text.toStdString();
  EXPECT_TRUE(text.contains("Elapsed time: 0:0")) << text.toStdString();

  library_.Finish();
  ASSERT_EVENTUALLY_WITHIN(form.NyPlot1().PlotOpen(), kPatience);
  ASSERT_EVENTUALLY_WITHIN(ProgressBox() == nullptr, kPatience);
  EXPECT_EQ(services_.busyDepth, 0);
  EXPECT_EQ(form.windowTitle().toStdString(), "NyPlot [house.plt]");
  Find<QWidget>(form, "PaintBox1")->removeEventFilter(&counter);
}

TEST_F(SlowOpeningTest, CancelStopsTheRunQuietlyAndLeavesNoFile) {
  TMainForm& form = StartOpening();
  ASSERT_EVENTUALLY_WITHIN(ProgressBox() != nullptr, kPatience);
  QTest::mouseClick(ProgressBox()->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
  EXPECT_EQ(library_.Resets(), 1);
  ASSERT_EVENTUALLY_WITHIN(!form.NyPlot1().Opening(), kPatience);
  ASSERT_EVENTUALLY_WITHIN(ProgressBox() == nullptr, kPatience);
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  EXPECT_TRUE(services_.messages.empty()) << "the user asked for it";
  EXPECT_TRUE(temp_.Files().empty());
  EXPECT_EQ(services_.busyDepth, 0);

  // Nothing is lost: activating the view again opens the same plot.
  library_.Finish();
  Find<QAction>(form, "moDeactivate")->trigger();
  Find<QAction>(form, "moActivate")->trigger();
  ASSERT_EVENTUALLY_WITHIN(form.NyPlot1().PlotOpen(), kPatience);
  EXPECT_EQ(library_.Runs(), 2);
}

TEST_F(SlowOpeningTest, EscapeInTheBoxCancelsToo) {
  TMainForm& form = StartOpening();
  ASSERT_EVENTUALLY_WITHIN(ProgressBox() != nullptr, kPatience);
  QTest::keyClick(ProgressBox(), Qt::Key_Escape);
  EXPECT_EQ(library_.Resets(), 1);
  ASSERT_EVENTUALLY_WITHIN(!form.NyPlot1().Opening(), kPatience);
}

TEST_F(SlowOpeningTest, ClosingTheWindowStopsTheRunAndClosesOnceItEnded) {
  TMainForm& form = StartOpening();
  // Also before any box shows: the close is what counts.
  EXPECT_FALSE(form.close());
  EXPECT_EQ(library_.Resets(), 1);
  ASSERT_EVENTUALLY_WITHIN(!form.isVisible(), kPatience);
  EXPECT_FALSE(form.NyPlot1().Opening());
  EXPECT_TRUE(temp_.Files().empty());
  EXPECT_TRUE(services_.messages.empty());
}

TEST_F(SlowOpeningTest, AnOpeningOutsideAPaintWaitsWhileTheWindowGoesOn) {
  TMainForm& form = Create({PlotFile("house.plt")});
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (++ticks == 3) library_.Finish();
  });
  ticker.start(20);
  form.NyPlot1().OpenPlot();  // as Autosize and the export commands do
  EXPECT_GE(ticks, 3) << "the window's events went on while the plot opened";
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
  EXPECT_EQ(services_.busyDepth, 0);
}

// With the project's own library.
class RealOpeningTest : public WindowBackgroundTest {};

TEST_F(RealOpeningTest, APlotOpensAfterThePaintThatAskedForIt) {
  TMainForm& form = Create({PlotFile("house.plt")});
  Find<TSpeedButton>(form, "Paint")->click();
  ASSERT_EVENTUALLY_WITHIN(form.NyPlot1().PlotOpen(), kPatience);
  EXPECT_FALSE(form.NyPlot1().Opening());
  EXPECT_EQ(form.windowTitle().toStdString(), "NyPlot [house.plt]");
  EXPECT_TRUE(services_.messages.empty());
}

TEST_F(RealOpeningTest, AFileWithoutPlotIsNamedInAMessage) {
  const std::string path = PlotFile("passwd", "root:x:0:0:root:/root:/bin/bash\n");
  TMainForm& form = Create({path});
  Find<TSpeedButton>(form, "Paint")->click();
  ASSERT_EVENTUALLY_WITHIN(!services_.messages.empty(), kPatience);
  EXPECT_EQ(services_.messages.at(0).text, NoDrawingText(path));
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  EXPECT_TRUE(temp_.Files().empty());
}

// An error box that waits, as a real one does, and asks meanwhile for
// what the signal handler asks for: to quit once no work is under way.
class TBoxThatAsksToQuit : public TRecordingServices {
 public:
  explicit TBoxThatAsksToQuit(TWindowBackgroundWait& wait) : wait_(wait) {
    previous_ = &Services();
    SetServices(this);
  }
  ~TBoxThatAsksToQuit() override { SetServices(previous_ == this ? nullptr : previous_); }
  bool QuitRanDuringTheBox = false;

  void MessageBox(const std::string& text, const std::string& caption, TMessageIcon icon) override {
    TRecordingServices::MessageBox(text, caption, icon);
    bool quit = false;
    wait_.AfterRuns([&quit] { quit = true; });
    QTest::qWait(50);
    QuitRanDuringTheBox = quit;
  }

 private:
  TWindowBackgroundWait& wait_;
  TServices* previous_ = nullptr;
};

TEST_F(RealOpeningTest, AnErrorBoxAfterTheRunDoesNotHoldUpQuitting) {
  TBoxThatAsksToQuit box(wait_.Wait());
  TMainForm& form = Create({PlotFile("passwd", "root:x:0:0:root:/root:/bin/bash\n")});
  Find<TSpeedButton>(form, "Paint")->click();
  ASSERT_EVENTUALLY_WITHIN(!box.messages.empty(), kPatience);
  EXPECT_TRUE(box.QuitRanDuringTheBox) << "the work was over when the box showed";
}

}  // namespace
}  // namespace nyplot::testing
