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

std::unique_ptr<QSvgGenerator> SvgGenerator(const std::string& path, int32_t width, int32_t height,
                                            const std::string& title) {
  auto generator = std::make_unique<QSvgGenerator>();
  generator->setFileName(QString::fromStdString(path));
  generator->setSize(QSize(width, height));
  generator->setViewBox(QRect(0, 0, width, height));
  generator->setResolution(kSvgDpi);
  generator->setTitle(QString::fromStdString(title));
  return generator;
}

std::unique_ptr<QPdfWriter> PdfWriter(const std::string& path, int32_t width, int32_t height, int dpi,
                                      const std::string& title) {
  auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
  writer->setResolution(dpi);
  writer->setTitle(QString::fromStdString(title));
  writer->setCreator("NyPlot");
  writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer->setPageSize(QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi), QPageSize::Point));
  return writer;
}

}  // namespace

TQtFilePainter::TQtFilePainter(QPaintDevice& device, const std::string& path, int32_t width, int32_t height,
                               int dpi)
    : path_(path) {
  if (!painter_.begin(&device)) throw EInOutError("Cannot create " + path);
  canvas_.Bind(&painter_, {0, 0, width, height}, dpi, dpi);
}

TQtFilePainter::~TQtFilePainter() {
  try {
    Finish();
  } catch (const std::exception&) {
    // A file that could not be written is reported by Finish to whoever
    // calls it; going away quietly is all that is left here.
  }
}

void TQtFilePainter::Finish() {
  if (finished_) return;
  finished_ = true;
  canvas_.Unbind();
  painter_.end();
  CheckWritten(path_);
}

TQtSvgFile::TQtSvgFile(const std::string& path, int32_t width, int32_t height, const std::string& title)
    : generator_(SvgGenerator(path, width, height, title)), painter_(*generator_, path, width, height, kSvgDpi) {}

TQtPdfFile::TQtPdfFile(const std::string& path, int32_t width, int32_t height, int dpi, const std::string& title)
    : writer_(PdfWriter(path, width, height, dpi, title)), painter_(*writer_, path, width, height, dpi) {}

}  // namespace nyplot
