#include "platform/printer.h"

#include "platform/exceptions.h"
#include "platform/installation.h"

namespace nyplot {
namespace {

constexpr char kNoPrinter[] = "There is no default printer currently selected";

// Draws nowhere: there is no page.
class TNoCanvas final : public TCanvas {
 public:
  TRect ClipRect() const override { return {}; }
  void MoveTo(int32_t, int32_t) override {}
  void LineTo(int32_t, int32_t) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(const TRect&) override {}
  void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void Polygon(std::span<const TPoint>) override {}
  void TextOut(int32_t, int32_t, const std::string&) override {}
  void FramedCharacter(unsigned char, TPoint, TPoint, TPoint) override {}
  void Draw(int32_t, int32_t, const TGraphic&) override {}
};

// Stands in while no printer backend is installed (tests, converters).
class TNoPrinter final : public TPrinter {
 public:
  std::string Name() const override { return {}; }
  int PageWidth() const override { return 0; }
  int PageHeight() const override { return 0; }
  int PixelsPerInchX() const override { return 0; }
  int PixelsPerInchY() const override { return 0; }
  TPrinterOrientation Orientation() const override { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) override { orientation_ = orientation; }
  bool PrintsToFile() const override { return false; }
  const std::string& OutputFile() const override { return outputFile_; }
  void SetOutputFile(const std::string& path) override { outputFile_ = path; }
  const std::string& Title() const override { return title_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool Printing() const override { return false; }
  void BeginDoc() override { throw EInOutError(kNoPrinter); }
  void NewPage() override { throw EInOutError(kNoPrinter); }
  void EndDoc() override {}
  void Abort() override {}
  void ResetDeviceSettings() override {}
  TCanvas& Canvas() override { return canvas_; }
  void PassThrough(const std::string&) override { throw EInOutError(kNoPrinter); }

 private:
  TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
  std::string title_;
  std::string outputFile_;
  TNoCanvas canvas_;
};

TServiceSlot<TPrinter, TNoPrinter> printer;

}  // namespace

TPrinter& Printer() { return printer.Get(); }

void SetPrinter(TPrinter* installed) { printer.Install(installed); }

void ResetCanvasState(TCanvas& canvas) {
  canvas.Pen = TPen{};
  canvas.Brush = TBrush{};
  canvas.Font = TFont{};
  if (canvas.WindowExtent() != TPoint{}) canvas.SetWindowExtent({});
  canvas.SetMapMode(MM_TEXT);
}

}  // namespace nyplot
