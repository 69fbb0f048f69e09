// Hiding and showing tool bar buttons with the right mouse button.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QMenu>
#include <QTest>

#include "app/speed_button.h"
#include "main_window_fixture.h"

namespace nyplot::testing {
namespace {

class ToolbarTest : public MainWindowTest {
 protected:
  void SetUp() override { Create(); }
  void CloseMenu() { form_->PMButton->hide(); }
};

TEST_F(ToolbarTest, RightClickOnAButtonOffersToHideIt) {
  QTest::mouseClick(form_->ZoomIn, Qt::RightButton);
  EXPECT_TRUE(form_->PMButton->isVisible());
  EXPECT_EQ(form_->moEnableBtn->text(), "Visible");
  EXPECT_TRUE(form_->moEnableBtn->isChecked());
  EXPECT_EQ(form_->PopupTarget(), form_->ZoomIn);
  form_->moEnableBtn->trigger();
  CloseMenu();
  EXPECT_TRUE(form_->ZoomIn->isHidden());
  EXPECT_EQ(form_->PopupTarget(), nullptr);
}

TEST_F(ToolbarTest, RightClickOnTheEmptySpotBringsTheButtonBack) {
  form_->ZoomIn->hide();
  const QPoint spot = form_->ZoomIn->geometry().center();
  QTest::mouseClick(form_->SpeedBar, Qt::RightButton, Qt::NoModifier, spot);
  EXPECT_TRUE(form_->PMButton->isVisible());
  EXPECT_EQ(form_->moEnableBtn->text(), "Show : Zoom In");
  EXPECT_FALSE(form_->moEnableBtn->isChecked());
  form_->moEnableBtn->trigger();
  CloseMenu();
  EXPECT_FALSE(form_->ZoomIn->isHidden());
}

TEST_F(ToolbarTest, NothingOpensWhereNoButtonIsOrForTheLeftButton) {
  QTest::mouseClick(form_->SpeedBar, Qt::RightButton, Qt::NoModifier, QPoint(230, 16));
  EXPECT_FALSE(form_->PMButton->isVisible());
  QTest::mouseClick(form_->SpeedBar, Qt::LeftButton, Qt::NoModifier, form_->ZoomIn->geometry().center());
  EXPECT_FALSE(form_->PMButton->isVisible());
}

TEST_F(ToolbarTest, DisabledButtonOpensNoPopup) {
  form_->print->setEnabled(false);
  form_->SpeedBarMouseDown(Qt::RightButton, form_->print->geometry().center());
  EXPECT_FALSE(form_->PMButton->isVisible());
}

TEST_F(ToolbarTest, FixedToolBarOpensNothing) {
  form_->BtnFixed = true;
  QTest::mouseClick(form_->ZoomIn, Qt::RightButton);
  form_->ZoomOut->hide();
  QTest::mouseClick(form_->SpeedBar, Qt::RightButton, Qt::NoModifier, form_->ZoomOut->geometry().center());
  EXPECT_FALSE(form_->PMButton->isVisible());
  EXPECT_EQ(form_->PopupTarget(), nullptr);
}

TEST_F(ToolbarTest, HintsShowOnlyWhenSwitchedOn) {
  auto hover = [this] {
    const QPoint at = form_->ZoomIn->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, form_->ZoomIn->mapToGlobal(at));
    QApplication::sendEvent(form_->ZoomIn, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  form_->SetShowHints(false);
  EXPECT_EQ(hover(), "");
  form_->SetShowHints(true);
  EXPECT_EQ(hover(), "Zoom In");
  QToolTip::hideText();
}

TEST_F(ToolbarTest, LeftClickStillRunsTheButton) {
  QTest::mouseClick(form_->Paint, Qt::LeftButton);
  EXPECT_TRUE(form_->Paint->isChecked());
  EXPECT_FALSE(form_->PMButton->isVisible());
}

}  // namespace
}  // namespace nyplot::testing
