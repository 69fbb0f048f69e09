// Pens as layers: the Pens panel lists the pens of the page shown, and a
// pen unchecked there is left out of the view, and of exports when
// "Export what is shown" is on.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>

#include "main_window_fixture.h"
#include "platform/qt/qt_color.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

// One line in pen 1, two in pen 2.
constexpr char kTwoPens[] = "IN;SP1;PU0,0;PD8000,0;SP2;PU0,2000;PD8000,2000;PU0,4000;PD8000,4000;";

int PixelsNear(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) < 30 && std::abs(c.green() - colour.green()) < 30 &&
          std::abs(c.blue() - colour.blue()) < 30)
        ++count;
    }
  return count;
}

TEST_F(MainWindowTest, HiddenPenLeavesTheViewAndWithExportShownTheExport) {
  TMainForm& form = CreateWithOpenPlot(kTwoPens, "pens.plt");
  QWidget* box = Find<QWidget>(form, "PaintBox1");
  const QColor pen1 = ToQColor(form.NyPlot1().PenColor(1)), pen2 = ToQColor(form.NyPlot1().PenColor(2));
  ASSERT_NE(pen1, pen2);
  Find<QAction>(form, "moPens")->trigger();
  QApplication::processEvents();
  auto* list = Find<QTreeWidget>(form, "PenList");
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->topLevelItemCount(), 2);
  const QStringList rows = {list->topLevelItem(0)->text(0) + " " + list->topLevelItem(0)->text(2),
                            list->topLevelItem(1)->text(0) + " " + list->topLevelItem(1)->text(2)};
  EXPECT_EQ(rows, (QStringList{"Pen 1 1", "Pen 2 2"}));
  ASSERT_GT(PixelsNear(box->grab().toImage(), pen2), 0);

  list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  QApplication::processEvents();
  EXPECT_TRUE(form.NyPlot1().PenHidden(2));
  EXPECT_EQ(form.StatusText(), "Pen 2 is hidden.");
  const QImage shown = box->grab().toImage();
  EXPECT_EQ(PixelsNear(shown, pen2), 0);
  EXPECT_GT(PixelsNear(shown, pen1), 0);

  TTempDir target;
  const auto saved = [&](const char* name) {
    const std::string path = target.Path() + name;
    form.Hooks().ChooseSaveFile = [path] { return QString::fromStdString(path); };
    Find<TSpeedButton>(form, "SaveAS")->click();
    return QImage(QString::fromStdString(path));
  };
  EXPECT_GT(PixelsNear(saved("every.png"), pen2), 0) << "exports take every pen until told";
  Find<QCheckBox>(form, "ExportShown")->click();
  ASSERT_TRUE(form.NyPlot1().ExportShown());
  const QImage exported = saved("shown.png");
  EXPECT_EQ(PixelsNear(exported, pen2), 0);
  EXPECT_GT(PixelsNear(exported, pen1), 0);

  Find<QPushButton>(form, "ShowAllPens")->click();
  EXPECT_FALSE(form.NyPlot1().PenHidden(2));
  EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Checked);
  EXPECT_GT(PixelsNear(box->grab().toImage(), pen2), 0);
}

}  // namespace
}  // namespace nyplot::testing
