// Hiding and showing tool bar buttons with the right mouse button.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "app/speed_button.h"
#include "main_window_fixture.h"

namespace nyplot::testing {
namespace {

class ToolbarTest : public MainWindowTest {
 protected:
  void SetUp() override { Create(); }
  void CloseMenu() { Find<QMenu>(*form_, "PMButton")->hide(); }
};

TEST_F(ToolbarTest, RightClickOnAButtonOffersToHideIt) {
  QTest::mouseClick(Find<TSpeedButton>(*form_, "ZoomIn"), Qt::RightButton);
  EXPECT_TRUE(Find<QMenu>(*form_, "PMButton")->isVisible());
  EXPECT_EQ(Find<QAction>(*form_, "moEnableBtn")->text(), "Visible");
  EXPECT_TRUE(Find<QAction>(*form_, "moEnableBtn")->isChecked());
  EXPECT_EQ(form_->PopupTarget(), Find<TSpeedButton>(*form_, "ZoomIn"));
  Find<QAction>(*form_, "moEnableBtn")->trigger();
  CloseMenu();
  EXPECT_TRUE(Find<TSpeedButton>(*form_, "ZoomIn")->isHidden());
  EXPECT_EQ(form_->PopupTarget(), nullptr);
}

TEST_F(ToolbarTest, RightClickOnTheEmptySpotBringsTheButtonBack) {
  Find<TSpeedButton>(*form_, "ZoomIn")->hide();
  const QPoint spot = Find<TSpeedButton>(*form_, "ZoomIn")->geometry().center();
  QTest::mouseClick(Find<QFrame>(*form_, "SpeedBar"), Qt::RightButton, Qt::NoModifier, spot);
  EXPECT_TRUE(Find<QMenu>(*form_, "PMButton")->isVisible());
  EXPECT_EQ(Find<QAction>(*form_, "moEnableBtn")->text(), "Show : Zoom In");
  EXPECT_FALSE(Find<QAction>(*form_, "moEnableBtn")->isChecked());
  Find<QAction>(*form_, "moEnableBtn")->trigger();
  CloseMenu();
  EXPECT_FALSE(Find<TSpeedButton>(*form_, "ZoomIn")->isHidden());
}

TEST_F(ToolbarTest, NothingOpensWhereNoButtonIsOrForTheLeftButton) {
  QTest::mouseClick(Find<QFrame>(*form_, "SpeedBar"), Qt::RightButton, Qt::NoModifier, QPoint(230, 16));
  EXPECT_FALSE(Find<QMenu>(*form_, "PMButton")->isVisible());
  QTest::mouseClick(Find<QFrame>(*form_, "SpeedBar"), Qt::LeftButton, Qt::NoModifier,
                    Find<TSpeedButton>(*form_, "ZoomIn")->geometry().center());
  EXPECT_FALSE(Find<QMenu>(*form_, "PMButton")->isVisible());
}

TEST_F(ToolbarTest, DisabledButtonOpensNoPopup) {
  Find<TSpeedButton>(*form_, "print")->setEnabled(false);
  QTest::mouseClick(Find<QFrame>(*form_, "SpeedBar"), Qt::RightButton, Qt::NoModifier,
                    Find<TSpeedButton>(*form_, "print")->geometry().center());
  EXPECT_FALSE(Find<QMenu>(*form_, "PMButton")->isVisible());
}

TEST_F(ToolbarTest, FixedToolBarOpensNothing) {
  TToolbarSettings toolbar = form_->Toolbar();
  toolbar.Fixed = true;
  form_->SetToolbar(toolbar);
  QTest::mouseClick(Find<TSpeedButton>(*form_, "ZoomIn"), Qt::RightButton);
  Find<TSpeedButton>(*form_, "ZoomOut")->hide();
  QTest::mouseClick(Find<QFrame>(*form_, "SpeedBar"), Qt::RightButton, Qt::NoModifier,
                    Find<TSpeedButton>(*form_, "ZoomOut")->geometry().center());
  EXPECT_FALSE(Find<QMenu>(*form_, "PMButton")->isVisible());
  EXPECT_EQ(form_->PopupTarget(), nullptr);
}

TEST_F(ToolbarTest, HintsShowOnlyWhenSwitchedOn) {
  auto hover = [this] {
    const QPoint at = Find<TSpeedButton>(*form_, "ZoomIn")->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, Find<TSpeedButton>(*form_, "ZoomIn")->mapToGlobal(at));
    QApplication::sendEvent(Find<TSpeedButton>(*form_, "ZoomIn"), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.Hints = false; });
  EXPECT_EQ(hover(), "");
  ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.Hints = true; });
  EXPECT_EQ(hover(), "Zoom In");
  QToolTip::hideText();
}

TEST_F(ToolbarTest, LeftClickStillRunsTheButton) {
  QTest::mouseClick(Find<TSpeedButton>(*form_, "Paint"), Qt::LeftButton);
  EXPECT_TRUE(Find<TSpeedButton>(*form_, "Paint")->isChecked());
  EXPECT_FALSE(Find<QMenu>(*form_, "PMButton")->isVisible());
}

}  // namespace
}  // namespace nyplot::testing
