// The window run told to end while it waits on the mail program: the
// signal ends the run the usual way, whatever the mail program does. A
// program of its own, since the signals reach the whole process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/exit_on_signal.h"
#include "app/mail_binding.h"
#include "app/main_form.h"
#include "app/window_background_wait.h"
#include "scoped_environment.h"
#include "scratch_files.h"

namespace nyplot::testing {
namespace {

class WindowSignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An xdg-email whose mail program never comes back.
    const std::string script = bin_.Path() + "xdg-email";
    WriteFile(script, "#!/bin/sh\nexec sleep 15\n");
    chmod(script.c_str(), 0755);
    environment_.Set("PATH", bin_.Path() + ":" + std::getenv("PATH"));
    environment_.Set("TMPDIR", temp_.Path());
    WriteFile(plots_.Path() + "house.plt", "IN;SP1;PU0,0;PD100,100;");
    SetMailBinding(nullptr);
  }

  // A window whose Send Mail is chosen once the event loop runs, and the
  // signal sent `afterMs` later; how long the loop ran.
  qint64 RunMailAndSignal(int afterMs, int ending) {
    const TConfigLocations where{"/nonexistent/", plots_.Path() + "config", plots_.Path()};
    form_ = std::make_unique<TMainForm>(ParseCommandLine({plots_.Path() + "house.plt"}, where));
    form_->Hooks().WriteAttachment = [](const std::string& file) { WriteFile(file, "drawing"); };
    form_->ShowMainWindow();
    QTimer::singleShot(0, form_.get(), [this] { form_->findChild<QAction*>("moMaBmp")->trigger(); });
    QTimer::singleShot(afterMs, [ending] { raise(ending); });
    QElapsedTimer clock;
    clock.start();
    QApplication::exec();
    return clock.elapsed();
  }

  TTempDir bin_, temp_, plots_;
  TScopedEnvironment environment_;
  TScopedWindowBackgroundWait backgroundWait_;
  std::unique_ptr<TMainForm> form_;
};

// Before the wait's box shows and while it shows.
TEST_F(WindowSignalTest, ASignalEndsTheWindowWhileTheMailProgramHangs) {
  for (const auto& [afterMs, ending] : {std::pair{200, SIGTERM}, std::pair{2500, SIGHUP}}) {
    SCOPED_TRACE(afterMs);
    const TExitOnSignal exitOnSignal(backgroundWait_.Wait());
    const qint64 ran = RunMailAndSignal(afterMs, ending);
    EXPECT_EQ(exitOnSignal.Signal(), ending);
    EXPECT_LT(ran, afterMs + 5000) << "the window waited for the mail program";
    form_.reset();
  }
}

}  // namespace
}  // namespace nyplot::testing
