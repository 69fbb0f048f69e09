// Test double of the printer: a page of set size and resolution, a job
// with a title, one recording canvas per printed page.
#ifndef NYPLOT_PLATFORM_TESTING_FAKE_PRINTER_H
#define NYPLOT_PLATFORM_TESTING_FAKE_PRINTER_H

#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"
#include "platform/testing/recording_canvas.h"

namespace nyplot {

class TFakePrinter : public TPrinter {
 public:
  // Portrait page size in pixels; landscape swaps it.
  explicit TFakePrinter(int width = 2400, int height = 3300, int pixelsPerInch = 300)
      : width_(width), height_(height), dpiX_(pixelsPerInch), dpiY_(pixelsPerInch), canvas_(PageRect()) {}

  void SetPixelsPerInch(int x, int y) { dpiX_ = x, dpiY_ = y; }

  int PageWidth() const override { return Landscape() ? height_ : width_; }
  int PageHeight() const override { return Landscape() ? width_ : height_; }
  int PixelsPerInchX() const override { return dpiX_; }
  int PixelsPerInchY() const override { return dpiY_; }
  TPrinterOrientation Orientation() const override { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) override {
    orientation_ = orientation;
    canvas_.SetClipRect(PageRect());
  }

  const std::string& Title() const override { return title_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool Printing() const override { return printing_; }
  void BeginDoc() override {
    printing_ = true;
    ++JobsBegun;
    JobTitle = title_;
  }
  void NewPage() override { FinishPage(); }
  void EndDoc() override {
    FinishPage();
    printing_ = false;
    ++JobsEnded;
  }
  void ResetDeviceSettings() override { ++DeviceResets; }

  // One canvas for the whole job, as on a real printer; the calls of each
  // finished page move to Pages.
  TRecordingCanvas& Canvas() override { return canvas_; }
  std::vector<std::vector<TCanvasCall>> Pages;
  void PassThrough(const std::string& bytes) override { RawBytes += bytes; }

  int JobsBegun = 0;
  int JobsEnded = 0;
  int DeviceResets = 0;
  std::string JobTitle;
  std::string RawBytes;

 private:
  bool Landscape() const { return orientation_ == TPrinterOrientation::poLandscape; }
  TRect PageRect() const { return {0, 0, PageWidth(), PageHeight()}; }
  void FinishPage() {
    Pages.push_back(std::move(canvas_.Calls));
    canvas_.Calls.clear();
  }

  int width_, height_, dpiX_, dpiY_;
  TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
  std::string title_;
  bool printing_ = false;
  TRecordingCanvas canvas_;
};

// Installs a fake printer as the current one for the lifetime of a test.
class TScopedFakePrinter : public TFakePrinter {
 public:
  explicit TScopedFakePrinter(int width = 2400, int height = 3300, int pixelsPerInch = 300)
      : TFakePrinter(width, height, pixelsPerInch) {
    SetPrinter(this);
  }
  ~TScopedFakePrinter() override { SetPrinter(nullptr); }
};

}  // namespace nyplot

#endif
