#include "main_window_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "view/ny_plot.h"

namespace nyplot::testing {

TMappingState MappingOf(const TNyPlot& view) {
  const TViewTransform& t = view.Transform();
  return {t.OriginX(), t.OriginY(), t.ScaleX(), t.ScaleY(), t.WindowWidth(), t.WindowHeight(), t.Zoomed(), t.Panned()};
}

void ExpectSameMapping(const TMappingState& a, const TMappingState& b) {
  EXPECT_DOUBLE_EQ(a.OriginX, b.OriginX);
  EXPECT_DOUBLE_EQ(a.OriginY, b.OriginY);
  EXPECT_DOUBLE_EQ(a.ScaleX, b.ScaleX);
  EXPECT_DOUBLE_EQ(a.ScaleY, b.ScaleY);
  EXPECT_DOUBLE_EQ(a.WindowWidth, b.WindowWidth);
  EXPECT_DOUBLE_EQ(a.WindowHeight, b.WindowHeight);
  EXPECT_EQ(a.Zoomed, b.Zoomed);
  EXPECT_EQ(a.Panned, b.Panned);
}

void ChangeWindowSettings(TMainForm& form, const std::function<void(TWindowSettings&)>& change) {
  TWindowSettings settings = form.WindowSettings();
  change(settings);
  form.ApplyWindowSettings(settings);
}

MainWindowTest::~MainWindowTest() {
  form_.reset();
  // Boxes and dialogs left open by a failed test go with the test.
  QApplication::processEvents();
}

TMainForm& MainWindowTest::CreateAsPlaced(const std::vector<std::string>& arguments) {
  const TConfigLocations where{"/nonexistent/", plots_.Path() + "config", plots_.Path()};
  form_ = std::make_unique<TMainForm>(ParseCommandLine(arguments, where));
  form_->Hooks().StartInstance = [this](const QString& program, const QStringList& args) {
    started_.push_back(QStringList{program} + args);
    return true;
  };
  form_->ShowMainWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  return *form_;
}

TMainForm& MainWindowTest::Create(const std::vector<std::string>& arguments) {
  TMainForm& form = CreateAsPlaced(arguments);
  form.resize(504, 299 + form.menuBar()->height() + form.statusBar()->height());
  QApplication::processEvents();
  EXPECT_EQ(form.centralWidget()->size(), QSize(504, 299));
  return form;
}

std::string MainWindowTest::PlotFile(const std::string& name, const std::string& content) {
  const std::string path = plots_.Path() + name;
  WriteFile(path, content);
  return path;
}

TMainForm& MainWindowTest::CreateWithOpenPlot(const std::string& plot, const std::string& name) {
  TMainForm& form = Create({PlotFile(name, plot)});
  Find<TSpeedButton>(form, "Paint")->click();
  QApplication::processEvents();
  EXPECT_TRUE(form.NyPlot1().PlotOpen());
  return form;
}

void MainWindowTest::AnswerModal(const std::function<void(QWidget*)>& answer) {
  // Polls, since the dialog opens only once the command runs.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start(10);
}

void MainWindowTest::ClickPaintBox(Qt::MouseButton button, QPoint at) {
  QTest::mousePress(Find<QWidget>(*form_, "PaintBox1"), button, Qt::NoModifier, at);
  QTest::mouseRelease(Find<QWidget>(*form_, "PaintBox1"), button, Qt::NoModifier, at);
}

void MainWindowTest::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Find<QWidget>(*form_, "PaintBox1"), static_cast<Qt::Key>(key), modifiers);
}

}  // namespace nyplot::testing
