// The Qt side of nyconvert's drawing (see qt_drawing.h): the module's entry
// and everything behind it.
#include "qt_drawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <optional>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_vector_files.h"

namespace nyplot {
namespace {

constexpr int kPictureDpi = 96;

// Qt's painter on the picture's own pixels: an image over them, no copy.
class TQtPicturePainter final : public TPicturePainter {
 public:
  explicit TQtPicturePainter(const TPixelTarget& pixels)
      : image_(pixels.Bits, pixels.Width, pixels.Height, pixels.Stride, QImage::Format_RGB32), painter_(&image_) {
    canvas_.BindImage(&painter_, &image_);
  }
  ~TQtPicturePainter() override {
    canvas_.Unbind();
    painter_.end();
  }
  TCanvas& Canvas() override { return canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  TQtCanvas canvas_;
};

template <class File>
class TQtDrawnFile final : public TDrawnFile {
 public:
  template <class... Args>
  TQtDrawnFile(TColor background, int32_t width, int32_t height, Args&&... args) : file_(std::forward<Args>(args)...) {
    QPainter& painter = *file_.Canvas().Painter();
    painter.fillRect(QRect(0, 0, width, height), ToQColor(background));
  }
  TCanvas& Canvas() override { return file_.Canvas(); }
  void Finish() override { file_.Finish(); }

 private:
  File file_;
};

class TQtDrawingOfNyconvert final : public TQtDrawing {
 public:
  TQtDrawingOfNyconvert() {
    // Fonts need the application object; a program that links this in
    // may have made one already.
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SilenceRoutineQtNotes();
    static int argc = 1;
    static char name[] = "nyconvert";
    static char* argv[] = {name, nullptr};
    // Never taken down: the converter ends without, once its output is
    // written.
    application_.emplace(argc, argv);
  }

  std::unique_ptr<TPicturePainter> PaintPicture(const TPixelTarget& pixels) override {
    return std::make_unique<TQtPicturePainter>(pixels);
  }
  std::unique_ptr<TDrawnFile> NewSvgFile(const std::string& path, int32_t width, int32_t height, TColor background,
                                         const std::string& title) override {
    return std::make_unique<TQtDrawnFile<TQtSvgFile>>(background, width, height, path, width, height, title);
  }
  std::unique_ptr<TDrawnFile> NewPdfFile(const std::string& path, int32_t width, int32_t height, TColor background,
                                         const std::string& title) override {
    return std::make_unique<TQtDrawnFile<TQtPdfFile>>(background, width, height, path, width, height, kPictureDpi,
                                                      title);
  }

 private:
  std::optional<QGuiApplication> application_;
};

}  // namespace
}  // namespace nyplot

extern "C" __attribute__((visibility("default"))) nyplot::TQtDrawing* NyconvertQtDrawing() {
  static nyplot::TQtDrawingOfNyconvert drawing;
  return &drawing;
}
