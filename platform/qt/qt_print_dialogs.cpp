#include "platform/qt/qt_print_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nyplot {
namespace {

// What the PDF printer offers: the common sizes of both paper families.
QList<QPageSize> PdfPaperSizes() {
  QList<QPageSize> sizes;
  for (QPageSize::PageSizeId id : {QPageSize::A0, QPageSize::A1, QPageSize::A2, QPageSize::A3, QPageSize::A4,
                                   QPageSize::A5, QPageSize::B4, QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
                                   QPageSize::Tabloid})
    sizes.append(QPageSize(id));
  return sizes;
}

QList<QPageSize> PaperSizesOf(const QString& queue) {
  if (queue == TQtPrinter::kPdfPrinterName) return PdfPaperSizes();
  const QList<QPageSize> sizes = QPrinterInfo::printerInfo(queue).supportedPageSizes();
  return sizes.isEmpty() ? PdfPaperSizes() : sizes;
}

QString WhereText(const QString& queue) {
  if (queue == TQtPrinter::kPdfPrinterName) return "A PDF file chosen when printing";
  const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
  const QString where = info.location().isEmpty() ? info.description() : info.location();
  return where.isEmpty() ? queue : where;
}

}  // namespace

bool ExecPrintDialog(TQtPrinter& printer, QWidget* parent, TPrintRange& range) {
  QPrintDialog dialog(&printer.QtPrinter(), parent);
  dialog.setObjectName("PrintDialog");
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(range.MinPage, range.MaxPage);
  dialog.setFromTo(range.FromPage, range.ToPage);
  dialog.setPrintRange(range.All ? QAbstractPrintDialog::AllPages : QAbstractPrintDialog::PageRange);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Turned in this dialog, the paper stays so: that is the user's latest
  // choice.
  if (const auto chosen = printer.ChosenOrientation(); chosen && printer.Orientation() != *chosen)
    printer.ChooseOrientation(printer.Orientation());
  range.All = dialog.printRange() != QAbstractPrintDialog::PageRange;
  if (!range.All) {
    range.FromPage = dialog.fromPage();
    range.ToPage = dialog.toPage();
  }
  return true;
}

TPrinterSetupDialog::TPrinterSetupDialog(TQtPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setObjectName("PrintSetupDialog");
  setWindowTitle("Printer Setup");

  auto* printerBox = new QGroupBox("Printer", this);
  cbPrinter = new QComboBox(printerBox);
  cbPrinter->setObjectName("cbPrinter");
  cbPrinter->addItems(TQtPrinter::QueueNames());
  cbPrinter->addItem(TQtPrinter::kPdfPrinterName);
  lbWhere = new QLabel(printerBox);
  lbWhere->setObjectName("lbWhere");
  auto* printerForm = new QFormLayout(printerBox);
  printerForm->addRow("&Name:", cbPrinter);
  printerForm->addRow("Where:", lbWhere);

  auto* paperBox = new QGroupBox("Paper", this);
  cbPaper = new QComboBox(paperBox);
  cbPaper->setObjectName("cbPaper");
  auto* paperForm = new QFormLayout(paperBox);
  paperForm->addRow("Si&ze:", cbPaper);

  auto* orientationBox = new QGroupBox("Orientation", this);
  rbAutomatic = new QRadioButton("&Fewest sheets", orientationBox);
  rbAutomatic->setObjectName("rbAutomatic");
  rbAutomatic->setToolTip("Print 1:1 turns the paper the way that needs fewer sheets");
  rbPortrait = new QRadioButton("&Portrait", orientationBox);
  rbPortrait->setObjectName("rbPortrait");
  rbLandscape = new QRadioButton("&Landscape", orientationBox);
  rbLandscape->setObjectName("rbLandscape");
  auto* orientationLayout = new QVBoxLayout(orientationBox);
  orientationLayout->addWidget(rbAutomatic);
  orientationLayout->addWidget(rbPortrait);
  orientationLayout->addWidget(rbLandscape);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* lower = new QHBoxLayout;
  lower->addWidget(paperBox, 1);
  lower->addWidget(orientationBox);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(printerBox);
  layout->addLayout(lower);
  layout->addWidget(buttons);

  cbPrinter->setCurrentText(QString::fromStdString(printer.Name()));
  ShowPrinter(cbPrinter->currentText());
  connect(cbPrinter, &QComboBox::currentTextChanged, this, &TPrinterSetupDialog::ShowPrinter);
  const std::optional<TPrinterOrientation> chosen = printer.ChosenOrientation();
  QRadioButton* shown = rbAutomatic;
  if (chosen) shown = *chosen == TPrinterOrientation::poLandscape ? rbLandscape : rbPortrait;
  shown->setChecked(true);
}

void TPrinterSetupDialog::ShowPrinter(const QString& name) {
  lbWhere->setText(WhereText(name));
  // The paper in use stays chosen where the printer has it too.
  const QString current = cbPaper->count() > 0 ? cbPaper->currentData().toString()
                                               : printer_.QtPrinter().pageLayout().pageSize().key();
  cbPaper->clear();
  for (const QPageSize& size : PaperSizesOf(name)) cbPaper->addItem(size.name(), size.key());
  const int index = cbPaper->findData(current);
  cbPaper->setCurrentIndex(index >= 0 ? index : 0);
}

void TPrinterSetupDialog::accept() {
  const QString queue = cbPrinter->currentText();
  if (queue != QString::fromStdString(printer_.Name())) printer_.SelectQueue(queue);
  for (const QPageSize& size : PaperSizesOf(queue))
    if (size.key() == cbPaper->currentData().toString()) printer_.QtPrinter().setPageSize(size);
  if (rbAutomatic->isChecked())
    printer_.ChooseOrientation(std::nullopt);
  else
    printer_.ChooseOrientation(rbLandscape->isChecked() ? TPrinterOrientation::poLandscape
                                                        : TPrinterOrientation::poPortrait);
  QDialog::accept();
}

}  // namespace nyplot
