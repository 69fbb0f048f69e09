// The keys of the desktop's other programs: each runs its command, and
// every key a menu shows is in the keyboard list.
#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/keyboard_keys.h"
#include "main_window_fixture.h"
#include "platform/qt/qt_print_dialogs.h"
#include "qt_waits.h"

namespace nyplot::testing {
namespace {

// The keys the window handles itself, not through a menu's shortcut.
const QStringList kWindowKeys = {"Cursor", "Alt+Cursor", "Insert",   "Delete",  "Home",
                                 "Enter",  "Esc",        "Keypad +", "Keypad -"};

TEST_F(MainWindowTest, MenuShortcutsAreTheKeysOfTheKeyboardList) {
  TMainForm& form = Create();
  QStringList listed;
  for (const TKeyRow& row : KeyboardKeys())
    for (const std::string& key : KeysOf(row)) listed << QString::fromStdString(key);
  QStringList shortcuts;
  for (const QAction* action : form.findChildren<QAction*>(Qt::FindDirectChildrenOnly))
    for (const QKeySequence& key : action->shortcuts()) shortcuts << key.toString(QKeySequence::PortableText);
  for (const QString& key : shortcuts) EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " is not in the list";
  for (const QString& key : listed)
    EXPECT_TRUE(shortcuts.contains(key) || kWindowKeys.contains(key)) << key.toStdString() << " runs nothing";
}

TEST_F(MainWindowTest, StandardKeysRunTheirCommands) {
  TMainForm& form = CreateWithOpenPlot();
  QWidget* box = Find<QWidget>(form, "PaintBox1");
  int asked = 0;
  form.Hooks().ChoosePlotFile = [&] {
    ++asked;
    return QString();
  };
  form.Hooks().ChooseSaveFile = [&] {
    asked += 10;
    return QString();
  };
  form.Hooks().PrintDialog = [&](TPrintRange&) {
    asked += 100;
    return false;
  };
  QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(asked, 111);

  QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(form.NyPlot1().PlotOpen());
  EXPECT_TRUE(form.NyPlot1().GraphName().empty());
  EXPECT_EQ(form.windowTitle(), "NyPlot (active)");
  EXPECT_FALSE(Find<QAction>(form, "moSave")->isEnabled());

  QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace nyplot::testing
