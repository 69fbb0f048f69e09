// File > Print preview: the sheets Print 1:1 or HardCopy puts out, drawn
// from the same sheet plan as the print, in Qt's print preview. The
// preview turns the paper; its tool bar also has the scale of Print 1:1
// and the range of sheets.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/print_to_scale_job.h"
#include "app/settings/settings_apply.h"
#include "app/settings/settings_lists.h"
#include "platform/printer.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"
#include "platform/regular_file.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

std::optional<TMainForm::TPreviewOf> AskPreviewOf(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, "Print preview", "Which print do you want to see?", QMessageBox::Cancel,
                  parent);
  box.setObjectName("PreviewQuestion");
  QPushButton* toScale = box.addButton("Print &1:1", QMessageBox::AcceptRole);
  QPushButton* hardcopy = box.addButton("&HardCopy", QMessageBox::AcceptRole);
  box.setDefaultButton(toScale);
  box.exec();
  if (box.clickedButton() == toScale) return TMainForm::TPreviewOf::PrintToScale;
  if (box.clickedButton() == hardcopy) return TMainForm::TPreviewOf::Hardcopy;
  return std::nullopt;
}

// The sheets on the preview's pages, one sheet a page.
void DrawSheets(const TPrintSheets& sheets, QPrinter& printer) {
  QPainter painter(&printer);
  TQtCanvas canvas;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  canvas.Bind(&painter, TRect{0, 0, page.width(), page.height()}, printer.resolution(), printer.resolution());
  ResetCanvasState(canvas);
  bool first = true;
  sheets.Draw(canvas, [&](const TPrintProgress&) {
    if (!first) {
      canvas.Flush();
      printer.newPage();
    }
    first = false;
    return true;
  });
  canvas.Flush();
  canvas.Unbind();
}

QSpinBox* AddSheetBox(QToolBar& bar, const char* name, const QString& label) {
  bar.addWidget(new QLabel(label, &bar));
  auto* box = new QSpinBox(&bar);
  box->setObjectName(name);
  box->setMinimum(1);
  bar.addWidget(box);
  return box;
}

}  // namespace

TPrintSheets TMainForm::PlanPreview(const TPreviewChoice& choice, TSheetOrientation orientation) {
  TNyPlot& view = NyPlot1();
  if (choice.Of == TPreviewOf::PrintToScale)
    return view.PlanPrintToScale(PrintToScaleJob(view, choice.FirstSheet, choice.LastSheet), choice.Pages, orientation);
  TPrintSheets sheets = view.PlanHardcopy(choice.Pages, orientation);
  sheets.KeepSheets(choice.FirstSheet, choice.LastSheet);
  return sheets;
}

void TMainForm::PrintPreviewClick() {
  TNyPlot& view = NyPlot1();
  if (!IsRegularFile(view.FullName())) {
    ShowStatus("Print preview: open a plot first.");
    return;
  }
  auto* printer = dynamic_cast<TQtPrinter*>(&Printer());
  if (!printer) return;
  const std::optional<TPreviewOf> of = hooks_.ChoosePreviewOf ? hooks_.ChoosePreviewOf() : AskPreviewOf(this);
  if (!of) return;
  const QString command = *of == TPreviewOf::PrintToScale ? "Print 1:1" : "HardCopy";
  const std::optional<TPlotPagesChoice> pages = ChoosePlotPages(command);
  if (!pages) return;
  TPreviewChoice choice{*of, *pages, 1, INT32_MAX};
  int32_t total = 0;
  {
    // Turns the paper the way that takes fewer sheets, as printing does.
    const TBusyCursor busy;
    total = PlanPreview(choice, TSheetOrientation::Fewest).Total();
  }

  QPrintPreviewDialog dialog(&printer->QtPrinter(), this);
  dialog.setObjectName("PrintPreview");
  // Room for the sheet and for the whole tool bar with the controls below.
  dialog.resize(std::max(width(), 960), std::max(height(), 680));
  auto* preview = dialog.findChild<QPrintPreviewWidget*>();
  auto* bar = dialog.findChild<QToolBar*>();
  // What the sheets drawn last came to, in the caption where a narrow
  // tool bar cannot hide it.
  QString sheetCount;
  QSpinBox* firstSheet = nullptr;
  QSpinBox* lastSheet = nullptr;
  const auto caption = [&] {
    QString text = "Print preview: " + command + " of " + QString::fromStdString(view.GraphName());
    if (*of == TPreviewOf::PrintToScale) text += " at 1:" + QString::fromStdString(GeneralFloatText(view.PrintScale()));
    dialog.setWindowTitle(text + sheetCount);
  };
  caption();
  if (bar) {
    bar->addSeparator();
    if (*of == TPreviewOf::PrintToScale) {
      bar->addWidget(new QLabel(" Scale 1:", bar));
      auto* scale = new QComboBox(bar);
      scale->setObjectName("PreviewScale");
      for (int i = 0; i < kScaleCount; ++i) scale->addItem(QString::fromStdString(ScaleText(i)));
      scale->setCurrentIndex(
          std::clamp(static_cast<int>(std::lround((view.PrintScale() - 1) * 2)), 0, kScaleCount - 1));
      bar->addWidget(scale);
      // The scale chosen here is the one Print 1:1 prints at.
      connect(scale, &QComboBox::currentIndexChanged, &dialog, [&, preview](int index) {
        Guarded([&, preview, index] {
          view.SetPrintScale(ScaleFactor(index));
          Action(TCommand::Print)->setText(QString::fromStdString(PrintItemCaption(view.PrintScale())));
          caption();
          if (preview) preview->updatePreview();
        });
      });
    }
    firstSheet = AddSheetBox(*bar, "PreviewFirstSheet", " Sheets ");
    lastSheet = AddSheetBox(*bar, "PreviewLastSheet", " to ");
    for (QSpinBox* box : {firstSheet, lastSheet}) {
      box->setMaximum(std::max(total, 1));
      connect(box, &QSpinBox::valueChanged, &dialog, [preview] {
        if (preview) preview->updatePreview();
      });
    }
    lastSheet->setValue(std::max(total, 1));
  }
  connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* paper) {
    Guarded([&, paper] {
      if (firstSheet && lastSheet) {
        choice.FirstSheet = firstSheet->value();
        choice.LastSheet = std::max(firstSheet->value(), lastSheet->value());
      }
      // Laid out in the orientation the preview shows the paper in.
      const TPrintSheets sheets = PlanPreview(choice, TSheetOrientation::AsPrinter);
      previewSheets_ = sheets.Count();
      if (firstSheet && lastSheet) {
        const QSignalBlocker quietFirst(firstSheet), quietLast(lastSheet);
        firstSheet->setMaximum(std::max(sheets.Total(), 1));
        lastSheet->setMaximum(std::max(sheets.Total(), 1));
      }
      sheetCount = sheets.Count() == sheets.Total()
                       ? QString(", %1 sheets").arg(sheets.Total())
                       : QString(", %1 of %2 sheets").arg(sheets.Count()).arg(sheets.Total());
      caption();
      DrawSheets(sheets, *paper);
    });
  });
  if (hooks_.ShowPreview)
    hooks_.ShowPreview(dialog);
  else
    dialog.exec();
}

}  // namespace nyplot
