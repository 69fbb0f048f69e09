#include "platform/qt/qt_vector_files.h"

#include <QFileInfo>
#include <QPageSize>

#include "platform/exceptions.h"

namespace nyplot {
namespace {

constexpr int kSvgDpi = 96;

void CheckWritten(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.exists() || file.size() == 0) throw EInOutError("Cannot write " + path);
}

}  // namespace

TQtSvgFile::TQtSvgFile(const std::string& path, int32_t width, int32_t height, const std::string& title)
    : path_(path) {
  generator_.setFileName(QString::fromStdString(path));
  generator_.setSize(QSize(width, height));
  generator_.setViewBox(QRect(0, 0, width, height));
  generator_.setResolution(kSvgDpi);
  generator_.setTitle(QString::fromStdString(title));
  if (!painter_.begin(&generator_)) throw EInOutError("Cannot create " + path);
  canvas_.Bind(&painter_, {0, 0, width, height}, kSvgDpi, kSvgDpi);
}

TQtSvgFile::~TQtSvgFile() {
  try {
    Finish();
  } catch (...) {
    // Finish reports a failed file to whoever calls it; going away quietly
    // is all that is left here.
  }
}

void TQtSvgFile::Finish() {
  if (finished_) return;
  finished_ = true;
  canvas_.Unbind();
  painter_.end();
  CheckWritten(path_);
}

TQtPdfFile::TQtPdfFile(const std::string& path, int32_t width, int32_t height, int dpi, const std::string& title)
    : path_(path), writer_(QString::fromStdString(path)) {
  writer_.setResolution(dpi);
  writer_.setTitle(QString::fromStdString(title));
  writer_.setCreator("NyPlot");
  writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_.setPageSize(QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi), QPageSize::Point));
  if (!painter_.begin(&writer_)) throw EInOutError("Cannot create " + path);
  canvas_.Bind(&painter_, {0, 0, width, height}, dpi, dpi);
}

TQtPdfFile::~TQtPdfFile() {
  try {
    Finish();
  } catch (...) {
    // As for SVG files.
  }
}

void TQtPdfFile::Finish() {
  if (finished_) return;
  finished_ = true;
  canvas_.Unbind();
  painter_.end();
  CheckWritten(path_);
}

}  // namespace nyplot
