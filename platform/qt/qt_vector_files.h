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

// Our canvas on a painter that draws into a file through `device`.
class TQtFilePainter {
 public:
  TQtFilePainter(QPaintDevice& device, const std::string& path, int32_t width, int32_t height, int dpi);
  // Ends an unfinished file quietly: Finish is where its failure shows.
  ~TQtFilePainter();
  TQtFilePainter(const TQtFilePainter&) = delete;
  TQtFilePainter& operator=(const TQtFilePainter&) = delete;

  TQtCanvas& Canvas() { return canvas_; }
  // EInOutError when the file could not be written.
  void Finish();

 private:
  std::string path_;
  QPainter painter_;
  TQtCanvas canvas_;
  bool finished_ = false;
};

class TQtSvgFile {
 public:
  // A picture of width x height pixels at 96 dots per inch.
  TQtSvgFile(const std::string& path, int32_t width, int32_t height, const std::string& title);

  TQtCanvas& Canvas() { return painter_.Canvas(); }
  void Finish() { painter_.Finish(); }

 private:
  std::unique_ptr<QSvgGenerator> generator_;  // before the painter, which ends on it
  TQtFilePainter painter_;
};

class TQtPdfFile {
 public:
  // One page of width x height pixels at `dpi`.
  TQtPdfFile(const std::string& path, int32_t width, int32_t height, int dpi, const std::string& title);

  TQtCanvas& Canvas() { return painter_.Canvas(); }
  void Finish() { painter_.Finish(); }

 private:
  std::unique_ptr<QPdfWriter> writer_;
  TQtFilePainter painter_;
};

}  // namespace nyplot

#endif
