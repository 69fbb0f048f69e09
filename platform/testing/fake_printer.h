// Test double of the printer: a page of set size and resolution, a job
// with a title, one recording canvas per printed page.
#ifndef NYPLOT_PLATFORM_TESTING_FAKE_PRINTER_H
#define NYPLOT_PLATFORM_TESTING_FAKE_PRINTER_H

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/installation.h"
#include "platform/printer.h"
#include "platform/testing/recording_canvas.h"

namespace nyplot {

class TFakePrinter : public TPrinter {
 public:
  // Portrait page size in pixels; landscape swaps it.
  explicit TFakePrinter(int width = 2400, int height = 3300, int pixelsPerInch = 300)
      : width_(width), height_(height), dpiX_(pixelsPerInch), dpiY_(pixelsPerInch), canvas_(PageRect()) {}

  void SetPixelsPerInch(int x, int y) { dpiX_ = x, dpiY_ = y; }
  // A printer that offers only one orientation keeps it whatever is asked.
  void SetOnlyOrientation(TPrinterOrientation orientation) {
    fixedOrientation_ = true;
    orientation_ = orientation;
    canvas_.SetClipRect(PageRect());
  }

  std::string Name() const override { return PrinterName; }
  int PageWidth() const override { return Landscape() ? height_ : width_; }
  int PageHeight() const override { return Landscape() ? width_ : height_; }
  int PixelsPerInchX() const override { return dpiX_; }
  int PixelsPerInchY() const override { return dpiY_; }
  TPrinterOrientation Orientation() const override { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) override {
    ++OrientationRequests;
    if (printing_ || fixedOrientation_) return;
    orientation_ = orientation;
    canvas_.SetClipRect(PageRect());
  }

  bool PrintsToFile() const override { return ToFile; }
  const std::string& OutputFile() const override { return outputFile_; }
  void SetOutputFile(const std::string& path) override { outputFile_ = path; }

  const std::string& Title() const override { return title_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  bool Printing() const override { return printing_; }
  void BeginDoc() override {
    if (!FailBeginDoc.empty()) throw EInOutError(FailBeginDoc);
    ResetCanvasState(canvas_);
    canvas_.Calls.clear();
    Pages.clear();
    printing_ = true;
    ++JobsBegun;
    JobTitle = title_;
    JobOrientation = orientation_;
  }
  void NewPage() override {
    if (++newPages_ == FailAtNewPage) throw EInOutError("The printer stopped taking pages");
    // A printer that takes its time, so that a print lasts long enough to
    // show its progress.
    if (NewPageDelay.count() > 0) std::this_thread::sleep_for(NewPageDelay);
    FinishPage();
  }
  void EndDoc() override {
    FinishPage();
    printing_ = false;
    ++JobsEnded;
  }
  void Abort() override {
    canvas_.Calls.clear();
    Pages.clear();
    printing_ = false;
    ++JobsAborted;
  }
  void ResetDeviceSettings() override { ++DeviceResets; }

  // One canvas for the whole job, as on a real printer; the calls of each
  // finished page move to Pages.
  TRecordingCanvas& Canvas() override { return canvas_; }
  std::vector<std::vector<TCanvasCall>> Pages;
  void PassThrough(const std::string& bytes) override { RawBytes += bytes; }

  std::string PrinterName = "Fake printer";
  bool ToFile = false;
  std::string FailBeginDoc;  // the message BeginDoc fails with, when set
  int FailAtNewPage = 0;     // the n-th NewPage fails, when set
  std::chrono::milliseconds NewPageDelay{0};
  int JobsBegun = 0;
  int JobsEnded = 0;
  int JobsAborted = 0;
  int DeviceResets = 0;
  int OrientationRequests = 0;
  std::string JobTitle;
  TPrinterOrientation JobOrientation = TPrinterOrientation::poPortrait;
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
  bool fixedOrientation_ = false;
  std::string title_;
  std::string outputFile_;
  bool printing_ = false;
  int newPages_ = 0;
  TRecordingCanvas canvas_;
};

// The current printer for the lifetime of a test.
using TScopedFakePrinter = TInstalled<TFakePrinter, &SetPrinter>;

}  // namespace nyplot

#endif
