// Canvases that draw into SVG and PDF files through Qt's generators. The
// file is complete once Finish ran; Finish is where a file that could not
// be written whole (a full disk) shows.
#ifndef NYPLOT_PLATFORM_QT_QT_VECTOR_FILES_H
#define NYPLOT_PLATFORM_QT_QT_VECTOR_FILES_H

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "platform/device_file.h"
#include "platform/qt/qt_canvas.h"

namespace nyplot {

// The file a generator or an image writer writes into, made anew (empty)
// at `path`. Qt's writers take no notice when a write fails (a full
// disk), and QFile forgets such a failure once it closes: this device
// keeps it for Close to report.
class TQtOutputFile final : public QIODevice {
 public:
  explicit TQtOutputFile(const std::string& path);
  ~TQtOutputFile() override;
  TQtOutputFile(const TQtOutputFile&) = delete;
  TQtOutputFile& operator=(const TQtOutputFile&) = delete;

  bool isSequential() const override { return true; }
  // Closes the file; EInOutError naming it, with the system's reason,
  // when anything written did not reach it.
  void Close();

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void WriteBuffer();

  std::string path_;
  TDeviceFile file_;
  std::string buffer_;
  int error_ = 0;  // the first write that failed
};

// Our canvas on a painter that draws into a file through `device`.
class TQtFilePainter {
 public:
  TQtFilePainter(QPaintDevice& device, TQtOutputFile& file, const std::string& path, int32_t width,
                 int32_t height, int dpi);
  // Ends an unfinished file quietly: Finish is where its failure shows.
  ~TQtFilePainter();
  TQtFilePainter(const TQtFilePainter&) = delete;
  TQtFilePainter& operator=(const TQtFilePainter&) = delete;

  TQtCanvas& Canvas() { return canvas_; }
  // EInOutError when the file could not be written.
  void Finish();

 private:
  TQtOutputFile& file_;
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
  TQtOutputFile file_;  // before the generator, which writes into it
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
  TQtOutputFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  TQtFilePainter painter_;
};

}  // namespace nyplot

#endif
