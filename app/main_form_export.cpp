// Export commands: Save as and Copy, both through SaveOrCopy (mail uses it
// too). The window's own bitmap is a capture of its client area; metafiles,
// the object file, labels and plot copies come from the view; PNG, SVG and
// PDF are the view's picture drawn by Qt.
#include <unistd.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <filesystem>

#include "app/dialog_popups.h"
#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/pan_pad.h"
#include "app/plot_overlay.h"
#include "platform/file_extension.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_picture_rendering.h"
#include "platform/services.h"
#include "platform/temp_files.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr char kClipboardPrefix[] = "PLT";
const char* const kClipboardExtensions[] = {".WMF", ".EMF", ".BMP"};

// The lower-case pattern first: the dialog gives a proposed name the first
// pattern's extension when another filter is chosen.
const QStringList kSaveFilters = {"Windows Bitmap (*.bmp *.BMP)",
                                  "Windows Enhanced Meta File (*.emf *.EMF)",
                                  "Windows Meta File (Aldus) (*.wmf *.WMF)",
                                  "NyPlot metafile (*.dat *.DAT)",
                                  "Labels (ASCII) (*.txt *.TXT)",
                                  "PNG image (*.png *.PNG)",
                                  "SVG drawing (*.svg *.SVG)",
                                  "PDF document (*.pdf *.PDF)"};

// The extension a filter line of the save dialog stands for, as written
// first in it: "Windows Bitmap (*.BMP *.bmp)" stands for BMP.
QString FilterExtension(const QString& filter) {
  const qsizetype star = filter.indexOf("(*.");
  if (star < 0) return {};
  const qsizetype end = filter.indexOf(' ', star);
  return filter.mid(star + 3, end < 0 ? -1 : end - star - 3).remove(')');
}

// The plot's name with the extension of the chosen filter: the proposal
// of the save dialog.
QString ProposedSaveName(const QString& plotName, const QString& filter) {
  const QString stem = plotName.isEmpty() ? QStringLiteral("drawing") : QFileInfo(plotName).completeBaseName();
  return stem + "." + FilterExtension(filter);
}

// The clipboard file's name with another extension.
std::string WithExtension(const std::string& file, const char* extension) {
  return std::filesystem::path(file).replace_extension(extension).string();
}

// What the window looked like before the capture, put back however it ends.
class TCaptureLayout {
 public:
  TCaptureLayout(TNyPlot& view, QWidget& speedBar, QWidget& panPad, QWidget& client, QWidget& overlay)
      : view_(view),
        speedBar_(speedBar),
        panPad_(panPad),
        client_(client),
        overlay_(overlay),
        active_(view.Active()),
        speedBarShown_(!speedBar.isHidden()),
        panPadShown_(!panPad.isHidden()) {}
  ~TCaptureLayout() {
    try {
      view_.SetActive(false);
      speedBar_.setVisible(speedBarShown_);
      panPad_.setVisible(panPadShown_);
      overlay_.show();
      if (client_.layout()) client_.layout()->activate();
      view_.SetActive(active_);
    } catch (...) {
      // A destructor cannot hand the failure on; the window stays usable.
      ShowCurrentException();
    }
  }
  TCaptureLayout(const TCaptureLayout&) = delete;
  TCaptureLayout& operator=(const TCaptureLayout&) = delete;

 private:
  TNyPlot& view_;
  QWidget& speedBar_;
  QWidget& panPad_;
  QWidget& client_;
  QWidget& overlay_;
  bool active_, speedBarShown_, panPadShown_;
};

}  // namespace

void TMainForm::FileSave() {
  const QString file = hooks_.ChooseSaveFile ? hooks_.ChooseSaveFile() : RunSaveDialog();
  if (file.isEmpty()) return;
  const std::string fileName = file.toStdString();
  const std::optional<TPlotPagesChoice> pages = SavePagesChoice(fileName);
  if (!pages) return;
  if (*pages == TPlotPagesChoice::All)
    SaveEveryPage(fileName);
  else
    SaveOrCopy(false, fileName);
}

QString TMainForm::RunSaveDialog() {
  if (!SaveDialog) {
    SaveDialog = new QFileDialog(this, "Save to Disk…");
    SaveDialog->setObjectName("SaveDialog");
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setNameFilters(kSaveFilters);
    SaveDialog->setDefaultSuffix("BMP");
    // Another format chosen, a name typed without extension gets its one
    // (the dialog itself changes the extension of a name it shows).
    connect(SaveDialog, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { SaveDialog->setDefaultSuffix(FilterExtension(filter).toUpper()); });
  }
  const QString graphDir = QString::fromStdString(NyPlot1().GraphDir());
  SaveDialog->setDirectory(graphDir.isEmpty() ? QDir::currentPath() : graphDir);
  SaveDialog->selectFile(
      ProposedSaveName(QString::fromStdString(NyPlot1().GraphName()), SaveDialog->selectedNameFilter()));
  for (;;) {
    if (ExecDialog(*SaveDialog) != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return {};
    const QString file = SaveDialog->selectedFiles().first();
    const QFileInfo info(file);
    if (!info.exists() || info.isWritable()) return file;
    // A file that cannot be written is not offered as a target.
    Services().MessageBox(file.toStdString() + "\nThis file is write-protected. Choose another name.",
                          kApplicationTitle, TMessageIcon::Warning);
  }
}

void TMainForm::SaveOrCopy(bool toClipboard, const std::string& fileName) {
  const std::string extension = UpperExtension(fileName);
  const TBusyCursor busyCursor;
  TNyPlot& view = NyPlot1();
  if (extension == ".BMP") {
    SaveWindowBitmap(toClipboard, fileName);
  } else if (extension == ".WMF" || extension == ".EMF" || extension == ".PLT") {
    view.SetClipboardCopy(toClipboard);
    view.SaveDrawing(fileName);
    RefreshView();
  } else if (extension == ".TXT") {
    view.SaveLabels(fileName);
  } else if (!toClipboard && extension == ".DAT") {
    view.SaveDrawing(fileName);
  } else if (!toClipboard && (extension == ".PNG" || extension == ".SVG" || extension == ".PDF")) {
    SavePicture(fileName, extension);
  }
}

// The window draws the plot over its whole client area, without tool bar
// and pan pad, and that is taken as it shows.
void TMainForm::SaveWindowBitmap(bool toClipboard, const std::string& fileName) {
  QImage image;
  {
    const TCaptureLayout restore(NyPlot1(), *SpeedBar, *DragPanel, *centralWidget(), *overlay_);
    NyPlot1().SetActive(false);
    SpeedBar->hide();
    DragPanel->hide();
    // The marks of measuring and finding are the window's, not the drawing's.
    overlay_->hide();
    centralWidget()->layout()->activate();
    NyPlot1().SetActive(true);
    image = PaintBox1->grab().toImage();
  }
  if (toClipboard)
    PutImageOnClipboard(image);
  else
    SaveImage(image, fileName);
}

void TMainForm::SavePicture(const std::string& fileName, const std::string& extension, bool refresh) {
  TNyPlot& view = NyPlot1();
  view.SetEnhancedMetafile(true);
  const TMetafile& picture = view.RenderPicture();
  if (extension == ".PNG")
    SaveImage(RenderPictureImage(picture), fileName);
  else if (extension == ".SVG")
    SavePictureSvg(picture, fileName);
  else
    SavePicturePdf(picture, fileName);
  if (refresh) RefreshView();
}

void TMainForm::CopytoClipBrd(const char* extension) {
  // One name for the whole run, reserved by its empty ".tmp" file; each
  // kind of copy takes its extension.
  if (clipboardFile_.empty()) clipboardFile_ = CreateTempFile(kClipboardPrefix);
  clipboardFile_ = WithExtension(clipboardFile_, extension);
  SaveOrCopy(true, clipboardFile_);
}

void TMainForm::RemoveClipboardFiles() {
  if (clipboardFile_.empty()) return;
  unlink(WithExtension(clipboardFile_, ".tmp").c_str());
  for (const char* extension : kClipboardExtensions) unlink(WithExtension(clipboardFile_, extension).c_str());
}

}  // namespace nyplot
