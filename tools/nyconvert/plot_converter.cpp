#include "plot_converter.h"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>

#include "export_output.h"
#include "platform/device_file.h"
#include "platform/display.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_picture_rendering.h"
#include "platform/qt/qt_vector_files.h"
#include "platform/temp_files.h"
#include "view/ny_plot.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

constexpr int kPictureDpi = 96;

// A display without a window: a paint box whose canvas draws into the
// picture being made.
class TPictureDisplay final : public TDisplay {
 public:
  TPictureDisplay(TDisplayKind kind, int32_t width, int32_t height)
      : TDisplay(kind), client_{0, 0, width, height} {}
  TRect ClientRect() const override { return client_; }
  TQtCanvas& Canvas() override { return canvas_; }
  void Repaint() override {
    if (OnPaint()) OnPaint()();
  }

 private:
  TRect client_;
  TQtCanvas canvas_;
};

// The plot file the name stands for, found as the interpreter finds it
// ("house" is house.plt); a named pipe or a device is refused here,
// before anything would wait on it.
std::string FindPlot(const std::string& name) {
  const TPlotFileLookup plot = FindPlotFile(name);
  if (!plot.Found()) throw EInOutError(plot.Error);
  return plot.Path;
}

// Opens the plot in a view fitted to the picture; the view draws on
// `paintBox` when it repaints.
std::unique_ptr<TNyPlot> OpenView(const TConvertOptions& options, const std::string& plot, TDisplay& paintBox,
                                  const std::function<void()>& loaded) {
  auto view = std::make_unique<TNyPlot>();
  view->SetBackgroundColor(options.Background);
  view->SetKeepPensVisible(!options.ExactColors);
  view->SetStrokeFont(!options.OutlineFont);
  view->SetTrueWidths(!options.Hairlines);
  // Centred: a picture has no window around it to take the free space.
  view->SetHorizontalAlignment(haCenter);
  view->SetVerticalAlignment(vaCenter);
  view->SetMapMode(options.Anisotropic ? mmAnisotropic : mmIsotropic);
  view->SetDisplay(&paintBox);
  view->SetFileName(std::filesystem::absolute(plot).string());
  view->OpenPlot();
  // The drawing is in memory now: the object file can go, so that nothing
  // stays behind however the program ends from here on.
  if (view->TemporaryObjectFile()) {
    std::string objectFile = view->FullName();
    RemoveTempFile(objectFile);
  }
  if (loaded) loaded();
  if (!view->PlotOpen()) throw ENoDrawing(NoDrawingText(plot));
  view->SetRotation(options.Rotation);
  view->SetActive(true);
  return view;
}

// Paints the view once onto `painter`; `image` is the painter's device when
// it is an image, which comes filled with the background already.
void Draw(TNyPlot& view, TDisplay& paintBox, QPainter& painter, const TConvertOptions& options, QImage* image) {
  if (!image) painter.fillRect(QRect(0, 0, options.Width, options.Height), ToQColor(options.Background));
  auto& canvas = static_cast<TQtCanvas&>(paintBox.Canvas());
  if (image)
    canvas.BindImage(&painter, image);
  else
    canvas.Bind(&painter, {0, 0, options.Width, options.Height}, kPictureDpi, kPictureDpi);
  view.PaintPlot();
  canvas.Unbind();
}

// The picture of a bitmap format in the background colour, made on a
// thread of its own while the plot is interpreted: a large picture's
// memory takes a while to be mapped and filled.
std::future<QImage> BlankPicture(const TConvertOptions& options) {
  if (options.Format != TOutputFormat::Png && options.Format != TOutputFormat::Bmp) return {};
  auto make = [width = options.Width, height = options.Height, background = options.Background] {
    QImage image = LargeImage(width, height);
    if (!image.isNull()) image.fill(ToQColor(background));
    return image;
  };
  try {
    return std::async(std::launch::async, make);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, make);  // no thread to spare: made when it is needed
  }
}

}  // namespace

void ConvertPlot(const TConvertOptions& options, const std::function<void()>& loaded) {
  const std::string plot = FindPlot(options.Plot);
  // Every format replaces the output: an output that is the plot under
  // any name (the same one, a link to it) would lose the plot.
  if (IsSameFile(plot, options.Output)) throw EInOutError("File cannot be copied onto itself");
  if (options.Format == TOutputFormat::Txt) {
    TConvertOptions labels = options;
    labels.Plot = plot;
    WriteLabelText(labels);
    // A signal that stopped the label run ends the program now, not as a success.
    if (loaded) loaded();
    return;
  }
  TPictureDisplay paintBox(TDisplayKind::dkPaintBox, options.Width, options.Height);
  paintBox.Canvas().Brush.Color = options.Background;
  std::future<QImage> blankPicture = BlankPicture(options);
  std::unique_ptr<TNyPlot> view = OpenView(options, plot, paintBox, loaded);

  switch (options.Format) {
    case TOutputFormat::Png:
    case TOutputFormat::Bmp: {
      QImage image = blankPicture.get();
      if (image.isNull()) throw EInOutError("Picture too large");
      {
        QPainter painter(&image);
        Draw(*view, paintBox, painter, options, &image);
      }
      SaveImage(image, options.Output);
      break;
    }
    case TOutputFormat::Svg:
      WriteReplacing(options.Output, [&](const std::string& part) {
        TQtSvgFile file(part, options.Width, options.Height, view->GraphName());
        Draw(*view, paintBox, *file.Canvas().Painter(), options, nullptr);
        file.Finish();
      });
      break;
    case TOutputFormat::Pdf:
      WriteReplacing(options.Output, [&](const std::string& part) {
        TQtPdfFile file(part, options.Width, options.Height, kPictureDpi, view->GraphName());
        Draw(*view, paintBox, *file.Canvas().Painter(), options, nullptr);
        file.Finish();
      });
      break;
    case TOutputFormat::Emf:
    case TOutputFormat::Wmf:
    case TOutputFormat::Dat:
    case TOutputFormat::Txt: WriteExport(*view, options); break;
  }
}

}  // namespace nyplot
