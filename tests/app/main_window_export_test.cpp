// Save as and Copy in the main window: every format by its extension, the
// clipboard's formats after each Copy, and the clipboard file of the run.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <filesystem>

#include "app/error_guard.h"
#include "main_window_fixture.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "platform/qt/qt_clipboard.h"
#include "view/ny_plot.h"

namespace nyplot::testing {
namespace {

class MainWindowExportTest : public MainWindowTest {
 protected:
  // Save as with the dialog answering `name` in the plot's folder.
  std::string SaveAs(TMainForm& form, const std::string& name) {
    const std::string path = target_.Path() + name;
    form.Hooks().ChooseSaveFile = [path] { return QString::fromStdString(path); };
    Find<TSpeedButton>(form, "SaveAS")->click();
    return path;
  }

  TTempDir target_;
  TScopedQtClipboard clipboard_;
};

TEST_F(MainWindowExportTest, SaveAsWritesTheFormatTheExtensionSays) {
  TMainForm& form = CreateWithOpenPlot();
  const TEmfSummary emf = ReadEmf(ReadFile(SaveAs(form, "x.EMF")));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Description, "house.plt");
  EXPECT_EQ(emf.Bounds.Right + 1, Find<QWidget>(form, "PaintBox1")->width());
  const TWmfSummary wmf = ReadPlaceableWmf(ReadFile(SaveAs(form, "x.wmf")));
  EXPECT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(ReadFile(SaveAs(form, "x.txt")), "Hello\r\nWorld\r\n");
  EXPECT_GT(std::filesystem::file_size(SaveAs(form, "x.dat")), 1340u);
  EXPECT_EQ(ReadFile(SaveAs(form, "copy.PLT")), kOnePagePlot);
  // The picture of the drawing at the view's scale, not of the window.
  const QImage png(QString::fromStdString(SaveAs(form, "x.png")));
  const TPoint drawing = form.NyPlot1().DisplaySizeForDrawing();
  EXPECT_EQ(png.size(), QSize(drawing.X, drawing.Y));
  EXPECT_TRUE(ReadFile(SaveAs(form, "x.svg")).find("<svg") != std::string::npos);
  EXPECT_EQ(ReadFile(SaveAs(form, "x.pdf")).substr(0, 5), "%PDF-");
  // Names of other kinds write nothing and say nothing.
  SaveAs(form, "x.xyz");
  EXPECT_FALSE(std::filesystem::exists(target_.Path() + "x.xyz"));
  EXPECT_TRUE(services_.messages.empty());
  // The display still draws the plot, not a metafile.
  EXPECT_FALSE(form.NyPlot1().RecordMetafile());
  EXPECT_FALSE(form.NyPlot1().BitmapTarget());
}

// The export shows the pens as the window does: a pen of the background's
// colour is drawn in black unless the user asked for the plot's own
// colours.
TEST_F(MainWindowExportTest, ExportsKeepPensVisibleAsTheWindowDoes) {
  TMainForm& form = Create();
  const TColor background = form.NyPlot1().BackgroundColor();
  const std::string plot = "IN;PC1," + std::to_string(GetRValue(background)) + "," +
                           std::to_string(GetGValue(background)) + "," + std::to_string(GetBValue(background)) +
                           ";SP1;PU0,0;PD8000,6000;";
  form.OpenPlotFile(QString::fromStdString(PlotFile("faint.plt", plot)));
  Find<TSpeedButton>(form, "Paint")->click();
  QApplication::processEvents();
  ASSERT_TRUE(form.NyPlot1().PlotOpen());
  const auto ink = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
  };
  for (const bool keepVisible : {true, false}) {
    SCOPED_TRACE(keepVisible ? "pens kept visible" : "the plot's own colours");
    form.NyPlot1().SetKeepPensVisible(keepVisible);
    for (const char* name : {"x.png", "x.BMP"}) {
      SCOPED_TRACE(name);
      const QImage image(QString::fromStdString(SaveAs(form, name)));
      ASSERT_FALSE(image.isNull());
      if (keepVisible)
        EXPECT_GT(ink(image), 100);
      else
        EXPECT_EQ(ink(image), 0);
    }
  }
}

TEST_F(MainWindowExportTest, BitmapIsTheWholeClientAreaWithoutToolBar) {
  TMainForm& form = CreateWithOpenPlot();
  const QSize client = form.centralWidget()->size();
  const QImage bmp(QString::fromStdString(SaveAs(form, "x.BMP")));
  ASSERT_FALSE(bmp.isNull());
  EXPECT_EQ(bmp.size(), client);
  // The window is as it was.
  EXPECT_FALSE(Find<QFrame>(form, "SpeedBar")->isHidden());
  EXPECT_TRUE(form.NyPlot1().Active());
  EXPECT_LT(Find<QWidget>(form, "PaintBox1")->height(), client.height());
}

TEST_F(MainWindowExportTest, TheSaveDialogAsDesignedAndCancelled) {
  TMainForm& form = CreateWithOpenPlot();
  form.Hooks().ChooseSaveFile = nullptr;
  AnswerModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save to Disk…");
    EXPECT_EQ(dialog->defaultSuffix(), "BMP");
    EXPECT_EQ(dialog->nameFilters().size(), 8);
    EXPECT_EQ(dialog->nameFilters().first(), "Windows Bitmap (*.bmp *.BMP)");
    dialog->reject();
  });
  Find<TSpeedButton>(form, "SaveAS")->click();
  EXPECT_TRUE(services_.messages.empty());
  EXPECT_TRUE(target_.Files().empty());
}

// The dialog proposes the plot's own name in the plot's folder, with the
// extension of the format chosen.
TEST_F(MainWindowExportTest, TheSaveDialogProposesThePlotsNameInItsFolder) {
  TMainForm& form = CreateWithOpenPlot();
  form.Hooks().ChooseSaveFile = nullptr;
  QString folder, proposed, afterEmf;
  AnswerModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    folder = dialog->directory().absolutePath() + "/";
    proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    const QString emf = dialog->nameFilters().at(1);
    dialog->selectNameFilter(emf);
    afterEmf = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->reject();
  });
  Find<TSpeedButton>(form, "SaveAS")->click();
  EXPECT_EQ(folder, QString::fromStdString(plots_.Path()));
  EXPECT_EQ(proposed, "house.bmp");
  EXPECT_EQ(afterEmf, "house.emf");
}

TEST_F(MainWindowExportTest, WithoutAnOpenPlotTheObjectFileIsNotThere) {
  TMainForm& form = Create();
  form.Hooks().ChooseSaveFile = [this] { return QString::fromStdString(target_.Path() + "x.dat"); };
  // The command is disabled without a plot; called all the same, it says why
  // it wrote nothing.
  QAction* save = Find<QAction>(form, "moSave");
  EXPECT_FALSE(save->isEnabled());
  save->setEnabled(true);
  save->trigger();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_NE(services_.messages[0].text.find("No plot is open"), std::string::npos);
  EXPECT_TRUE(target_.Files().empty());
}

TEST_F(MainWindowExportTest, CopyOffersEachFormatAndKeepsOneFileName) {
  TMainForm& form = CreateWithOpenPlot();
  const QMimeData* data = nullptr;
  Find<QAction>(form, "moCoBmp")->trigger();
  data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(data->hasImage());
  EXPECT_FALSE(data->hasFormat(kWmfMimeType));
  const std::string base = form.ClipboardFile().substr(0, form.ClipboardFile().size() - 4);
  EXPECT_EQ(form.ClipboardFile(), base + ".BMP");
  EXPECT_EQ(std::filesystem::path(base).filename().string().rfind("PLT", 0), 0u);

  Find<QAction>(form, "moCoMeta")->trigger();
  data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(data->hasFormat(kWmfMimeType));
  EXPECT_TRUE(data->hasFormat("image/svg+xml"));
  EXPECT_TRUE(data->hasImage());
  EXPECT_EQ(form.ClipboardFile(), base + ".WMF");
  EXPECT_TRUE(ReadPlaceableWmf(ReadFile(base + ".WMF")).Sound());

  Find<QAction>(form, "moCoEnhanced")->trigger();
  data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(data->hasFormat(kEmfMimeType));
  EXPECT_EQ(form.ClipboardFile(), base + ".EMF");
  // A save afterwards leaves the clipboard alone.
  SaveAs(form, "after.wmf");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kEmfMimeType));

  // Every file of the run goes with the window.
  form.close();
  for (const char* extension : {".tmp", ".WMF", ".EMF"})
    EXPECT_FALSE(std::filesystem::exists(base + extension)) << extension;
}

}  // namespace
}  // namespace nyplot::testing
