// Zoom, pan, rotation, mapping mode and resizing, each compared with the
// view's own operation that it must amount to.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <map>

#include "app/pan_pad.h"
#include "app/speed_button.h"
#include "main_window_fixture.h"
#include "platform/qt/qt_color.h"
#include "view/ny_plot.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot::testing {
namespace {

class NavigationTest : public MainWindowTest {
 protected:
  void SetUp() override { CreateWithOpenPlot(); }
  TNyPlot& View() { return form_->NyPlot1(); }

  // The mapping after `command`, and after the view operation `expected`,
  // both from a fitted drawing.
  void ExpectSameAs(const std::function<void()>& command, const std::function<void()>& expected) {
    View().ZoomAll();
    command();
    const TMappingState done = MappingOf(View());
    View().ZoomAll();
    expected();
    ExpectSameMapping(done, MappingOf(View()));
  }

  void MouseMove(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Find<QWidget>(*form_, "PaintBox1")->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Find<QWidget>(*form_, "PaintBox1"), &move);
  }
};

TEST_F(NavigationTest, ZoomButtonsAndMenuItemsZoomByTheStep) {
  ASSERT_EQ(Find<QWidget>(*form_, "PaintBox1")->size(), QSize(504, 267));
  const TRect zoomIn{46, 24, 458, 243};
  const TRect zoomOut{-50, -27, 554, 294};
  ExpectSameAs([this] { Find<TSpeedButton>(*form_, "ZoomIn")->click(); }, [&] { View().ZoomToRect(zoomIn); });
  ExpectSameAs([this] { Find<QAction>(*form_, "moZoomIn")->trigger(); }, [&] { View().ZoomToRect(zoomIn); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Insert); }, [&] { View().ZoomToRect(zoomIn); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Plus, Qt::KeypadModifier); }, [&] { View().ZoomToRect(zoomIn); });
  ExpectSameAs([this] { Find<TSpeedButton>(*form_, "ZoomOut")->click(); }, [&] { View().ZoomToRect(zoomOut); });
  ExpectSameAs([this] { Find<QAction>(*form_, "moZoomOut")->trigger(); }, [&] { View().ZoomToRect(zoomOut); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Delete); }, [&] { View().ZoomToRect(zoomOut); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Minus, Qt::KeypadModifier); }, [&] { View().ZoomToRect(zoomOut); });
}

// The keys of the desktop's other viewers, each once per press.
TEST_F(NavigationTest, StandardZoomKeysZoomByTheStep) {
  const TRect zoomIn{46, 24, 458, 243};
  const TRect zoomOut{-50, -27, 554, 294};
  struct TKeyCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const TRect* Rect;  // nullptr: zoom all
  };
  const TKeyCase cases[] = {
      {Qt::Key_Plus, Qt::ControlModifier, &zoomIn},   {Qt::Key_Plus, Qt::NoModifier, &zoomIn},
      {Qt::Key_Equal, Qt::NoModifier, &zoomIn},       {Qt::Key_Equal, Qt::ControlModifier, &zoomIn},
      {Qt::Key_Minus, Qt::ControlModifier, &zoomOut}, {Qt::Key_Minus, Qt::NoModifier, &zoomOut},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key | c.Modifiers).toString().toStdString());
    ExpectSameAs([&] { KeyUp(c.Key, c.Modifiers); }, [&] { View().ZoomToRect(*c.Rect); });
  }
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  KeyUp(Qt::Key_0, Qt::ControlModifier);
  EXPECT_FALSE(View().Zoomed());
  // Ctrl+Home is no Zoom All.
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  KeyUp(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(View().Zoomed());
}

TEST_F(NavigationTest, CtrlOneShowsTheTrueSize) {
  KeyUp(Qt::Key_1, Qt::ControlModifier);
  // Zooming goes by whole pixels.
  EXPECT_NEAR(View().ZoomPercent(), 100, 0.5);
  // A millimetre of the plot is a millimetre of the screen.
  const QWidget* box = Find<QWidget>(*form_, "PaintBox1");
  const auto from = View().PixelAt({0, 0});
  const auto to = View().PixelAt({400, 0});  // 10 mm
  ASSERT_TRUE(from && to);
  EXPECT_NEAR((*to)[0] - (*from)[0], 10 / 25.4 * box->logicalDpiX(), 0.2);
}

TEST_F(NavigationTest, ZoomAllFromButtonMenuAndHome) {
  for (const std::function<void()>& zoomAll : std::vector<std::function<void()>>{
           [this] { Find<TSpeedButton>(*form_, "ZoomAll")->click(); },
           [this] { Find<QAction>(*form_, "moZoomAll")->trigger(); }, [this] { KeyUp(Qt::Key_Home); }}) {
    Find<TSpeedButton>(*form_, "ZoomIn")->click();
    ASSERT_TRUE(View().Zoomed());
    zoomAll();
    EXPECT_FALSE(View().Zoomed());
  }
}

TEST_F(NavigationTest, DraggedRectangleZoomsFromTheLastMove) {
  QTest::mousePress(Find<QWidget>(*form_, "PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_TRUE(form_->Dragging());
  MouseMove(QPoint(100, 50));
  // Dragged up and left: the frame is normalised.
  EXPECT_TRUE(Find<QRubberBand>(*form_, "ZoomFrame")->isVisible());
  EXPECT_EQ(Find<QRubberBand>(*form_, "ZoomFrame")->geometry(), QRect(100, 50, 200, 150));
  const TMappingState before = MappingOf(View());
  QTest::mouseRelease(Find<QWidget>(*form_, "PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_FALSE(form_->Dragging());
  EXPECT_FALSE(Find<QRubberBand>(*form_, "ZoomFrame")->isVisible());
  const TMappingState zoomed = MappingOf(View());
  View().ZoomAll();
  ExpectSameMapping(MappingOf(View()), before);
  View().ZoomToRect(TRect{100, 50, 300, 200});
  ExpectSameMapping(zoomed, MappingOf(View()));
}

// The zoom rectangle shows on a dark drawing as on a white one.
TEST_F(NavigationTest, TheZoomRectangleStandsOutFromTheBackground) {
  for (const TColor background : {clWhite, RGB(30, 30, 30), clBlack, RGB(0, 120, 215)}) {
    TWindowSettings settings = form_->WindowSettings();
    settings.Background = background;
    form_->ApplyWindowSettings(settings);
    const QColor band = Find<QRubberBand>(*form_, "ZoomFrame")->palette().color(QPalette::Highlight);
    EXPECT_GE(ContrastRatio(FromQColor(band), background), kClearContrast) << std::hex << background;
  }
}

// Middle-drag, and the left button with Space held, drag the drawing: the
// plot point under the pointer stays under it, also on a turned view.
TEST_F(NavigationTest, DraggingTheDrawingKeepsThePointUnderThePointer) {
  QWidget* box = Find<QWidget>(*form_, "PaintBox1");
  struct TDragCase {
    const char* Name;
    Qt::MouseButton Button;
    bool Space;
    int QuarterTurns;
  };
  const TDragCase cases[] = {
      {"middle", Qt::MiddleButton, false, 0},
      {"space and left", Qt::LeftButton, true, 0},
      {"middle, turned", Qt::MiddleButton, false, 1},
      {"space and left, turned", Qt::LeftButton, true, 3},
  };
  for (const TDragCase& c : cases) {
    SCOPED_TRACE(c.Name);
    form_->Rotate(c.QuarterTurns);
    View().ZoomAll();
    const QPoint from(200, 150), to(260, 110);
    const std::optional<TPlotPosition> held = View().PlotPositionAt({from.x(), from.y()});
    ASSERT_TRUE(held);
    if (c.Space) QTest::keyPress(box, Qt::Key_Space);
    QTest::mousePress(box, c.Button, Qt::NoModifier, from);
    MouseMove(QPoint(230, 130));
    MouseMove(to);
    QTest::mouseRelease(box, c.Button, Qt::NoModifier, to);
    if (c.Space) QTest::keyRelease(box, Qt::Key_Space);
    const auto now = View().PixelAt(held->Units);
    ASSERT_TRUE(now);
    EXPECT_NEAR((*now)[0], to.x(), 1.0);
    EXPECT_NEAR((*now)[1], to.y(), 1.0);
    EXPECT_TRUE(View().Panned());
    EXPECT_FALSE(View().Zoomed());
    EXPECT_FALSE(form_->Dragging());
    EXPECT_FALSE(Find<QRubberBand>(*form_, "ZoomFrame")->isVisible());
  }
  // A middle click that drags nothing zooms all, as other buttons do.
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  ClickPaintBox(Qt::MiddleButton, QPoint(50, 50));
  EXPECT_FALSE(View().Zoomed());
  // Space let go: the left button zooms again.
  QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(form_->Dragging());
  QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

TEST_F(NavigationTest, WheelWithCtrlZoomsWithShiftOrSidewaysPans) {
  const QPoint at(100, 60);
  auto wheel = [this, at](QPoint delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, Find<QWidget>(*form_, "PaintBox1")->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Find<QWidget>(*form_, "PaintBox1"), &event);
  };
  ExpectSameAs(
      [&] {
        wheel({0, 120}, Qt::ControlModifier);
      },
      [&] {
        View().ZoomToRect(WheelZoomRect(504, 267, 10, TPoint{at.x(), at.y()}, true));
      });
  // Towards the user, sideways: the view goes right, as by Right.
  ExpectSameAs([&] { wheel({0, -120}, Qt::ShiftModifier); }, [&] { View().Pan({50, 0}); });
  ExpectSameAs([&] { wheel({240, 0}, Qt::NoModifier); }, [&] { View().Pan({-100, 0}); });
  ExpectSameAs([&] { wheel({-120, 0}, Qt::ShiftModifier); }, [&] { View().Pan({50, 0}); });
  // The pan direction of the pan pad is the pad's: the wheel scrolls as
  // every program's.
  ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.PanDirection = false; });
  ExpectSameAs([&] { wheel({0, -120}, Qt::ShiftModifier); }, [&] { View().Pan({50, 0}); });
}

TEST_F(NavigationTest, ClickWithoutMovementZoomsNothing) {
  ExpectSameAs([this] { ClickPaintBox(Qt::LeftButton, QPoint(120, 80)); }, [] {});
  EXPECT_FALSE(Find<QRubberBand>(*form_, "ZoomFrame")->isVisible());
  EXPECT_FALSE(form_->Dragging());
}

TEST_F(NavigationTest, RightClickZoomsAllOnRelease) {
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  QTest::mousePress(Find<QWidget>(*form_, "PaintBox1"), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_TRUE(View().Zoomed());
  QTest::mouseRelease(Find<QWidget>(*form_, "PaintBox1"), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_FALSE(View().Zoomed());
}

TEST_F(NavigationTest, WheelZoomsAroundThePointer) {
  const QPoint at(100, 60);
  auto wheel = [this, at](int delta) {
    QWheelEvent event(at, Find<QWidget>(*form_, "PaintBox1")->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Find<QWidget>(*form_, "PaintBox1"), &event);
  };
  ExpectSameAs([&] { wheel(120); },
               [&] {
                 View().ZoomToRect(WheelZoomRect(504, 267, 10, TPoint{at.x(), at.y()}, true));
               });
  ExpectSameAs([&] { wheel(-240); },
               [&] {
                 View().ZoomToRect(WheelZoomRect(504, 267, 10, TPoint{at.x(), at.y()}, false));
                 View().ZoomToRect(WheelZoomRect(504, 267, 10, TPoint{at.x(), at.y()}, false));
               });
}

struct TPanCase {
  const char* Button;
  TPoint Offset;        // default pan direction
  TPoint PanLogOffset;  // PanLog on
};

TEST_F(NavigationTest, PanPadButtonsPanByTheStepInEitherDirection) {
  const TPanCase cases[] = {
      {"btL", {-50, 0}, {50, 0}},     {"btU", {0, 20}, {0, -20}},     {"btR", {50, 0}, {-50, 0}},
      {"btD", {0, -20}, {0, 20}},     {"btUL", {-40, 10}, {40, -10}}, {"btUR", {40, 10}, {-40, -10}},
      {"btDL", {-40, -10}, {40, 10}}, {"btDR", {40, -10}, {-40, 10}},
  };
  for (const TPanCase& c : cases) {
    SCOPED_TRACE(c.Button);
    auto* button = Find<QFrame>(*form_, "Panpad")->findChild<TSpeedButton*>(c.Button);
    ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.PanDirection = true; });
    ExpectSameAs([button] { button->click(); }, [&] { View().Pan(c.Offset); });
    ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.PanDirection = false; });
    ExpectSameAs([button] { button->click(); }, [&] { View().Pan(c.PanLogOffset); });
  }
}

TEST_F(NavigationTest, CentreButtonZoomsAllAndDoesNotPan) {
  Find<TSpeedButton>(*form_, "btL")->click();
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  ASSERT_TRUE(View().Panned() && View().Zoomed());
  Find<TSpeedButton>(*form_, "btC")->click();
  EXPECT_FALSE(View().Panned());
  EXPECT_FALSE(View().Zoomed());
}

TEST_F(NavigationTest, ArrowKeysPanLikeThePanPad) {
  ExpectSameAs([this] { KeyUp(Qt::Key_Left); }, [this] { View().Pan({-50, 0}); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Up, Qt::ControlModifier); }, [this] { View().Pan({0, 20}); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Right, Qt::ShiftModifier); }, [this] { View().Pan({50, 0}); });
  ExpectSameAs([this] { KeyUp(Qt::Key_Down); }, [this] { View().Pan({0, -20}); });
}

TEST_F(NavigationTest, AltArrowsRotateAndRewriteTheMenuCaption) {
  const std::pair<int, double> turns[] = {
      {Qt::Key_Left, 90}, {Qt::Key_Down, 180}, {Qt::Key_Right, 270}, {Qt::Key_Up, 0}};
  const std::map<double, QAction*> items = {{0, Find<QAction>(*form_, "morot_0")},
                                            {90, Find<QAction>(*form_, "morot_90")},
                                            {180, Find<QAction>(*form_, "morot_180")},
                                            {270, Find<QAction>(*form_, "morot_270")}};
  for (const auto& [key, angle] : turns) {
    KeyUp(key, Qt::AltModifier);
    EXPECT_EQ(View().Rotation(), angle);
    EXPECT_FALSE(View().Panned());
    // The menu marks the angle the drawing is turned by, and no other.
    for (const auto& [itemAngle, item] : items) EXPECT_EQ(item->isChecked(), itemAngle == angle) << itemAngle;
  }
  EXPECT_EQ(Find<QMenu>(*form_, "moRotate")->title(), QString::fromUtf8("&Rotation 0°"));
  KeyUp(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Find<QMenu>(*form_, "moRotate")->title(), QString::fromUtf8("&Rotation 90°"));
  KeyUp(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Find<QMenu>(*form_, "moRotate")->title(), QString::fromUtf8("&Rotation 180°"));
  Find<QAction>(*form_, "morot_0")->trigger();
  // Already at 0°: nothing changes but the caption.
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  KeyUp(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(View().Rotation(), 0);
  EXPECT_TRUE(View().Zoomed());
  EXPECT_EQ(Find<QMenu>(*form_, "moRotate")->title(), QString::fromUtf8("&Rotation 0°"));
}

TEST_F(NavigationTest, WindowSeesTheKeysBeforeTheFocusedControl) {
  auto* edit = new QLineEdit("abc", form_->centralWidget());
  edit->show();
  edit->setFocus();
  edit->setCursorPosition(3);
  QTest::keyClick(edit, Qt::Key_Left);
  EXPECT_TRUE(View().Panned());
  EXPECT_EQ(edit->cursorPosition(), 3);
  // Keys the window has no use for are the control's.
  QTest::keyClick(edit, Qt::Key_D);
  EXPECT_EQ(edit->text(), "abcd");
}

// Keys from the window system reach the window's native window first and
// then the focused control: both pass the same filter.
TEST_F(NavigationTest, KeysFromTheWindowSystemAct) {
  QWindow* native = form_->windowHandle();
  ASSERT_NE(native, nullptr);
  Find<QWidget>(*form_, "PaintBox1")->setFocus();
  ExpectSameAs([native] { QTest::keyClick(native, Qt::Key_Insert); }, [&] { View().ZoomToRect({46, 24, 458, 243}); });
  View().ZoomAll();
  QTest::keyClick(native, Qt::Key_Left);
  EXPECT_TRUE(View().Panned());
  QTest::keyClick(native, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(View().Rotation(), 90);
}

// A menu opened and closed with the keyboard gives the keys back to the
// window.
TEST_F(NavigationTest, KeysActAfterAMenuWalkedWithTheKeyboard) {
  QWindow* native = form_->windowHandle();
  QTest::keyClick(native, Qt::Key_V, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the View menu did not open";
  QTest::keyClick(native, Qt::Key_Escape);  // the menu closes
  QTest::keyClick(native, Qt::Key_Escape);  // the menu bar lets go
  QApplication::processEvents();
  EXPECT_TRUE(View().Active()) << "an Esc that went to the menu deactivated the view";
  View().ZoomAll();
  QTest::keyClick(native, Qt::Key_Insert);
  EXPECT_TRUE(View().Zoomed());
}

TEST_F(NavigationTest, AltLetGoBeforeTheArrowStillRotates) {
  QTest::keyPress(Find<QWidget>(*form_, "PaintBox1"), Qt::Key_Left, Qt::AltModifier);
  QTest::keyRelease(Find<QWidget>(*form_, "PaintBox1"), Qt::Key_Left, Qt::NoModifier);
  EXPECT_EQ(View().Rotation(), 90);
  EXPECT_FALSE(View().Panned());
  // The next arrow without Alt pans again.
  KeyUp(Qt::Key_Left);
  EXPECT_TRUE(View().Panned());
}

TEST_F(NavigationTest, MappingModeFromButtonAndMenu) {
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  Find<TSpeedButton>(*form_, "IsoAniso")->click();
  EXPECT_EQ(View().MapMode(), mmAnisotropic);
  EXPECT_TRUE(Find<QAction>(*form_, "moAnisotropic")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form_, "moIsotropic")->isChecked());
  EXPECT_FALSE(View().Zoomed());
  Find<QAction>(*form_, "moIsotropic")->trigger();
  EXPECT_EQ(View().MapMode(), mmIsotropic);
  EXPECT_FALSE(Find<TSpeedButton>(*form_, "IsoAniso")->isChecked());
  EXPECT_TRUE(Find<QAction>(*form_, "moIsotropic")->isChecked());
  Find<QAction>(*form_, "moAnisotropic")->trigger();
  EXPECT_TRUE(Find<TSpeedButton>(*form_, "IsoAniso")->isChecked());
  EXPECT_EQ(View().MapMode(), mmAnisotropic);
  // One choice of two, shown as such: choosing the checked one again
  // keeps it.
  ASSERT_NE(Find<QAction>(*form_, "moIsotropic")->actionGroup(), nullptr);
  EXPECT_EQ(Find<QAction>(*form_, "moIsotropic")->actionGroup(), Find<QAction>(*form_, "moAnisotropic")->actionGroup());
  EXPECT_TRUE(Find<QAction>(*form_, "moIsotropic")->actionGroup()->isExclusive());
  Find<QAction>(*form_, "moAnisotropic")->trigger();
  EXPECT_TRUE(Find<QAction>(*form_, "moAnisotropic")->isChecked());
  EXPECT_EQ(View().MapMode(), mmAnisotropic);
}

TEST_F(NavigationTest, ResizeRefitsOnlyWithStretchAndWithoutZoom) {
  auto resized = [this](int width, int height) {
    form_->resize(width, height);
    QApplication::processEvents();
    return View().Transform().ScaleX();
  };
  const int width = form_->width();
  const int height = form_->height();
  ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.Stretch = false; });
  const double fitted = View().Transform().ScaleX();
  EXPECT_EQ(resized(width / 2, height / 2), fitted);

  ChangeWindowSettings(*form_, [](TWindowSettings& settings) { settings.Stretch = true; });
  Find<TSpeedButton>(*form_, "ZoomAll")->click();
  const double smaller = resized(width / 2, height / 2);
  EXPECT_LT(smaller, fitted);
  Find<TSpeedButton>(*form_, "ZoomIn")->click();
  const double zoomed = View().Transform().ScaleX();
  EXPECT_EQ(resized(width, height), zoomed);
  EXPECT_TRUE(View().Zoomed());
  Find<TSpeedButton>(*form_, "ZoomAll")->click();
  EXPECT_GT(View().Transform().ScaleX(), smaller);
  EXPECT_DOUBLE_EQ(resized(width / 2, height / 2), smaller);
}

// The pan pad sits in a strip beside the drawing, never over it; dragged
// by its rim it moves up and down, and dropped over the other half of the
// window it goes to that side.
TEST_F(NavigationTest, PanPadSitsBesideTheDrawingAndMovesByItsRim) {
  QWidget* client = form_->centralWidget();
  const auto inClient = [client](QWidget* widget) { return QRect(widget->mapTo(client, QPoint()), widget->size()); };
  const auto expectBeside = [&] {
    QApplication::processEvents();
    EXPECT_FALSE(
        inClient(Find<QWidget>(*form_, "PaintBox1")).intersects(inClient(Find<TDragPanel>(*form_, "DragPanel"))));
    EXPECT_EQ(Find<QWidget>(*form_, "PaintBox1")->width(),
              client->width() - Find<TPanPadStrip>(*form_, "PanPadStrip")->width());
  };
  const int fullWidth = Find<QWidget>(*form_, "PaintBox1")->width();
  Find<TDragPanel>(*form_, "DragPanel")->show();
  expectBeside();
  EXPECT_TRUE(form_->PanPadOnTheLeft());
  EXPECT_EQ(Find<TDragPanel>(*form_, "DragPanel")->pos(), QPoint(1, 1));

  // The pointer is given in the client area; the panel gets it in its own
  // coordinates, wherever it has moved to by then.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPoint inPanel = at - inClient(Find<TDragPanel>(*form_, "DragPanel")).topLeft();
    QMouseEvent event(type, inPanel, Find<TDragPanel>(*form_, "DragPanel")->mapToGlobal(inPanel), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(Find<TDragPanel>(*form_, "DragPanel"), &event);
  };
  const QPoint grab(6, 6);  // (5, 5) on the rim
  send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, grab + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Find<TDragPanel>(*form_, "DragPanel")->pos(), QPoint(1, 1));  // not yet a drag
  send(QEvent::MouseMove, grab + QPoint(300, 100), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, grab + QPoint(300, 100), Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(form_->PanPadOnTheLeft());
  EXPECT_EQ(Find<TDragPanel>(*form_, "DragPanel")->y(), 101);
  expectBeside();

  // Dropped outside the window: the pad goes back to where it was.
  const QPoint rim = inClient(Find<TDragPanel>(*form_, "DragPanel")).topLeft() + QPoint(5, 5);
  send(QEvent::MouseButtonPress, rim, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, rim + QPoint(0, 5000), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, rim + QPoint(0, 5000), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Find<TDragPanel>(*form_, "DragPanel")->y(), 101);
  EXPECT_FALSE(form_->PanPadOnTheLeft());

  // Hidden, it leaves the whole width to the drawing.
  Find<TDragPanel>(*form_, "DragPanel")->hide();
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>(*form_, "PaintBox1")->width(), fullWidth);
}

}  // namespace
}  // namespace nyplot::testing
