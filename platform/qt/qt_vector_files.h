// Canvases that draw into SVG and PDF files through Qt's generators. The
// file is complete once Finish ran (or the object went).
#ifndef NYPLOT_PLATFORM_QT_QT_VECTOR_FILES_H
#define NYPLOT_PLATFORM_QT_QT_VECTOR_FILES_H

#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "platform/qt/qt_canvas.h"

namespace nyplot {

class TQtSvgFile {
 public:
  // A picture of width x height pixels at 96 dots per inch.
  TQtSvgFile(const std::string& path, int32_t width, int32_t height, const std::string& title);
  ~TQtSvgFile();
  TQtSvgFile(const TQtSvgFile&) = delete;
  TQtSvgFile& operator=(const TQtSvgFile&) = delete;

  TQtCanvas& Canvas() { return canvas_; }
  // EInOutError when the file could not be written.
  void Finish();

 private:
  std::string path_;
  QSvgGenerator generator_;
  QPainter painter_;
  TQtCanvas canvas_;
  bool finished_ = false;
};

class TQtPdfFile {
 public:
  // One page of width x height pixels at `dpi`.
  TQtPdfFile(const std::string& path, int32_t width, int32_t height, int dpi, const std::string& title);
  ~TQtPdfFile();
  TQtPdfFile(const TQtPdfFile&) = delete;
  TQtPdfFile& operator=(const TQtPdfFile&) = delete;

  TQtCanvas& Canvas() { return canvas_; }
  void Finish();

 private:
  std::string path_;
  QPdfWriter writer_;
  QPainter painter_;
  TQtCanvas canvas_;
  bool finished_ = false;
};

}  // namespace nyplot

#endif
