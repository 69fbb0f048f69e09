// The printer on Qt Print Support: the CUPS default printer (or another
// queue CUPS lists), else the PDF printer that writes a file, so that
// printing always works. Pages are drawn into a PDF document; a queue gets
// it as one CUPS job once the document is complete, so that a cancelled
// or failed job never reaches the printer and the scheduler's answer is
// known.
#ifndef NYPLOT_PLATFORM_QT_QT_PRINTER_H
#define NYPLOT_PLATFORM_QT_QT_PRINTER_H

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/printer.h"
#include "platform/qt/qt_canvas.h"

namespace nyplot {

class TQtPrinter final : public TPrinter {
 public:
  // The name the PDF printer goes by in lists of printers.
  static const QString kPdfPrinterName;

  TQtPrinter();
  ~TQtPrinter() override;
  TQtPrinter(const TQtPrinter&) = delete;
  TQtPrinter& operator=(const TQtPrinter&) = delete;

  // The queues CUPS lists, the default one first.
  static QStringList QueueNames();
  // Chooses a queue; an empty name or kPdfPrinterName the PDF printer.
  void SelectQueue(const QString& name);
  // The Qt printer behind it, for Qt's print dialogs.
  QPrinter& QtPrinter() { return printer_; }
  const QPrinter& QtPrinter() const { return printer_; }

  std::string Name() const override;
  int PageWidth() const override;
  int PageHeight() const override;
  int PixelsPerInchX() const override { return printer_.resolution(); }
  int PixelsPerInchY() const override { return printer_.resolution(); }
  TPrinterOrientation Orientation() const override;
  // Once the user has chosen an orientation (ChooseOrientation), another
  // one asked for by the program is not taken: a print to scale, which
  // tries both to find the one needing fewer sheets, then lays its pages
  // out in the user's.
  void SetOrientation(TPrinterOrientation orientation) override;
  // The user's choice, held until another one; nothing gives the choice
  // back to the program.
  void ChooseOrientation(std::optional<TPrinterOrientation> orientation);
  std::optional<TPrinterOrientation> ChosenOrientation() const { return chosenOrientation_; }

  bool PrintsToFile() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  const std::string& OutputFile() const override;
  void SetOutputFile(const std::string& path) override;

  const std::string& Title() const override { return title_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool Printing() const override { return printing_; }
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  void ResetDeviceSettings() override;

  TCanvas& Canvas() override { return canvas_; }
  void PassThrough(const std::string& bytes) override;

 private:
  // The page's printable area, also while no job runs.
  class TPageCanvas final : public TQtCanvas {
   public:
    explicit TPageCanvas(const TQtPrinter& printer) : printer_(printer) {}
    TRect ClipRect() const override { return {0, 0, printer_.PageWidth(), printer_.PageHeight()}; }

   private:
    const TQtPrinter& printer_;
  };

  void UsePdfPrinter();
  // Ends the painting; false when the document could not be written.
  bool FinishDocument();
  void RemoveSpoolFile();

  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  TPageCanvas canvas_{*this};
  std::string title_;
  mutable std::string outputFile_;
  std::string spoolFile_;  // the document of a queue's job while it is drawn
  bool printing_ = false;
  std::optional<TPrinterOrientation> chosenOrientation_;
};

}  // namespace nyplot

#endif
