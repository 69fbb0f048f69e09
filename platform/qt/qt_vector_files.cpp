#include "platform/qt/qt_vector_files.h"

#include <QPageSize>

#include "platform/exceptions.h"

namespace nyplot {
namespace {

constexpr int kSvgDpi = 96;
// Generators write in small pieces; the disk gets them in large ones.
constexpr std::size_t kOutputBufferBytes = 1 << 16;

std::unique_ptr<QSvgGenerator> SvgGenerator(QIODevice& output, int32_t width, int32_t height,
                                            const std::string& title) {
  auto generator = std::make_unique<QSvgGenerator>();
  generator->setOutputDevice(&output);
  generator->setSize(QSize(width, height));
  generator->setViewBox(QRect(0, 0, width, height));
  generator->setResolution(kSvgDpi);
  generator->setTitle(QString::fromStdString(title));
  return generator;
}

std::unique_ptr<QPdfWriter> PdfWriter(QIODevice& output, int32_t width, int32_t height, int dpi,
                                      const std::string& title) {
  auto writer = std::make_unique<QPdfWriter>(&output);
  writer->setResolution(dpi);
  writer->setTitle(QString::fromStdString(title));
  writer->setCreator("NyPlot");
  writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer->setPageSize(QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi), QPageSize::Point));
  return writer;
}

}  // namespace

TQtOutputFile::TQtOutputFile(const std::string& path) : path_(path) {
  // Opened by its bytes: a name that is no UTF-8 would not survive the
  // way through a QString.
  if (const int error = file_.Open(path, TDeviceAccess::WriteCreate))
    throw EInOutError("Cannot create " + path + ": " + SystemErrorText(error));
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TQtOutputFile::~TQtOutputFile() {
  if (file_.IsOpen()) (void)file_.Close();
}

qint64 TQtOutputFile::writeData(const char* data, qint64 size) {
  if (error_ != 0) return -1;
  const auto bytes = static_cast<std::size_t>(size);
  if (buffer_.size() + bytes >= kOutputBufferBytes) WriteBuffer();
  if (error_ == 0 && bytes >= kOutputBufferBytes)
    error_ = file_.Write(data, bytes);
  else
    buffer_.append(data, bytes);
  return error_ != 0 ? -1 : size;
}

void TQtOutputFile::WriteBuffer() {
  if (error_ == 0 && !buffer_.empty()) error_ = file_.Write(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void TQtOutputFile::Close() {
  if (!file_.IsOpen()) return;
  WriteBuffer();
  const int closeError = file_.Close();
  if (error_ == 0) error_ = closeError;
  QIODevice::close();
  if (error_ != 0) throw EInOutError("Cannot write " + path_ + ": " + SystemErrorText(error_));
}

TQtFilePainter::TQtFilePainter(QPaintDevice& device, TQtOutputFile& file, const std::string& path, int32_t width,
                               int32_t height, int dpi)
    : file_(file) {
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
  file_.Close();
}

TQtSvgFile::TQtSvgFile(const std::string& path, int32_t width, int32_t height, const std::string& title)
    : file_(path),
      generator_(SvgGenerator(file_, width, height, title)),
      painter_(*generator_, file_, path, width, height, kSvgDpi) {}

TQtPdfFile::TQtPdfFile(const std::string& path, int32_t width, int32_t height, int dpi, const std::string& title)
    : file_(path),
      writer_(PdfWriter(file_, width, height, dpi, title)),
      painter_(*writer_, file_, path, width, height, dpi) {}

}  // namespace nyplot
