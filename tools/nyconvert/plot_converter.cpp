#include "plot_converter.h"

#include <filesystem>
#include <future>
#include <memory>
#include <new>
#include <system_error>

#include "export_output.h"
#include "platform/bmp_file.h"
#include "platform/device_file.h"
#include "platform/display.h"
#include "platform/file_replacement.h"
#include "platform/picture.h"
#include "platform/picture_canvas.h"
#include "platform/png_file.h"
#include "platform/regular_file.h"
#include "platform/temp_files.h"
#include "qt_drawing.h"
#include "view/ny_plot.h"
#include "view/open_failures.h"

namespace nyplot {
namespace {

// A display without a window: a paint box whose canvas draws into the
// picture being made, or into the file being drawn.
class TPictureDisplay final : public TDisplay {
 public:
  TPictureDisplay(TDisplayKind kind, int32_t width, int32_t height)
      : TDisplay(kind), client_{0, 0, width, height}, picture_([](const TPixelTarget& pixels) {
          return QtDrawing().PaintPicture(pixels);
        }) {}
  TRect ClientRect() const override { return client_; }
  TCanvas& Canvas() override { return picture_; }
  void Repaint() override {
    if (OnPaint()) OnPaint()();
  }

  // Paints the view once into the picture's pixels.
  void PaintInto(TNyPlot& view, const TPixelTarget& pixels) {
    picture_.Bind(pixels);
    const TBinding binding(picture_);
    view.PaintPlot();
  }
  // Paints the view once onto `canvas`, which takes over the state the view
  // left on the display's own canvas.
  void PaintOn(TNyPlot& view, TCanvas& canvas) {
    canvas.Pen = picture_.Pen;
    canvas.Brush = picture_.Brush;
    canvas.Font = picture_.Font;
    picture_.Bind(canvas);
    const TBinding binding(picture_);
    view.PaintPlot();
  }

 private:
  // Whatever ends the painting, the canvas lets go of what it drew on
  // while that is still there.
  struct TBinding {
    explicit TBinding(TPictureCanvas& canvas) : Canvas(canvas) {}
    ~TBinding() { Canvas.Unbind(); }
    TBinding(const TBinding&) = delete;
    TBinding& operator=(const TBinding&) = delete;
    TPictureCanvas& Canvas;
  };

  TRect client_;
  TPictureCanvas picture_;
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

// The picture of a bitmap format in the background colour, made on a
// thread of its own while the plot is interpreted: a large picture's
// memory takes a while to be mapped and filled. Nothing when there is no
// memory for it.
std::future<std::unique_ptr<TPicture>> BlankPicture(const TConvertOptions& options) {
  if (options.Format != TOutputFormat::Png && options.Format != TOutputFormat::Bmp) return {};
  auto make = [width = options.Width, height = options.Height, background = options.Background] {
    std::unique_ptr<TPicture> picture;
    try {
      picture = std::make_unique<TPicture>(width, height);
    } catch (const std::bad_alloc&) {
      return picture;
    }
    picture->Fill(background);
    return picture;
  };
  try {
    return std::async(std::launch::async, make);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, make);  // no thread to spare: made when it is needed
  }
}

void WritePicture(const TPicture& picture, const TConvertOptions& options) {
  WriteReplacing(options.Output, [&](const std::string& part) {
    if (options.Format == TOutputFormat::Bmp)
      WriteBmpFile(picture.Rows(), part);
    else
      WritePngFile(picture.Rows(), part);
  });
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
  std::future<std::unique_ptr<TPicture>> blankPicture = BlankPicture(options);
  std::unique_ptr<TNyPlot> view = OpenView(options, plot, paintBox, loaded);

  switch (options.Format) {
    case TOutputFormat::Png:
    case TOutputFormat::Bmp: {
      const std::unique_ptr<TPicture> picture = blankPicture.get();
      if (!picture || picture->Width() == 0) throw EInOutError("Picture too large");
      paintBox.PaintInto(*view, picture->Pixels());
      WritePicture(*picture, options);
      break;
    }
    case TOutputFormat::Svg:
    case TOutputFormat::Pdf:
      WriteReplacing(options.Output, [&](const std::string& part) {
        TQtDrawing& qt = QtDrawing();
        const auto file =
            options.Format == TOutputFormat::Svg
                ? qt.NewSvgFile(part, options.Width, options.Height, options.Background, view->GraphName())
                : qt.NewPdfFile(part, options.Width, options.Height, options.Background, view->GraphName());
        paintBox.PaintOn(*view, file->Canvas());
        file->Finish();
      });
      break;
    case TOutputFormat::Emf:
    case TOutputFormat::Wmf:
    case TOutputFormat::Dat:
    case TOutputFormat::Txt: WriteExport(*view, options); break;
  }
}

}  // namespace nyplot
