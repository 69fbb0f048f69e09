// The printer the program prints on: page metrics, orientation, the print
// job and its canvas. One printer is current for the whole process.
#ifndef NYPLOT_PLATFORM_PRINTER_H
#define NYPLOT_PLATFORM_PRINTER_H

#include <string>

#include "platform/canvas.h"

namespace nyplot {

enum class TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
 public:
  virtual ~TPrinter() = default;
  // The name shown to the user: the print queue, or the file printer's.
  virtual std::string Name() const = 0;
  // Printable page in device pixels, in the current orientation.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  // Has no effect while a job runs: a job keeps the orientation it began with.
  virtual void SetOrientation(TPrinterOrientation orientation) = 0;

  // A printer that writes a file instead of a queue (the PDF printer) needs
  // the file's name before a job begins.
  virtual bool PrintsToFile() const = 0;
  virtual const std::string& OutputFile() const = 0;
  virtual void SetOutputFile(const std::string& path) = 0;

  virtual const std::string& Title() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool Printing() const = 0;
  // Each job begins on a canvas in its default state: default pen, brush
  // and font, one unit per pixel.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  // Hands the job to the printer; EInOutError when it did not take it.
  virtual void EndDoc() = 0;
  // Ends the job without printing anything of it.
  virtual void Abort() = 0;
  // Goes back to the driver's default device settings.
  virtual void ResetDeviceSettings() = 0;

  virtual TCanvas& Canvas() = 0;
  // Hands bytes to the printer unchanged, bypassing its driver.
  virtual void PassThrough(const std::string& bytes) = 0;
};

// The current printer. Without an installed backend a stand-in answers
// whose page is empty and whose jobs fail with EInOutError.
TPrinter& Printer();
// Installs `printer` (not owned); nullptr goes back to the stand-in.
void SetPrinter(TPrinter* printer);

// Puts a canvas back into the state a new print job starts with.
void ResetCanvasState(TCanvas& canvas);

}  // namespace nyplot

#endif
