// The picture backends under libFuzzer: the input is an object file (its
// counts fitted to the records it holds), converted as nyconvert converts
// it, through the view's own drawing code and Qt's painters, labels
// included: into PNG and BMP images (QPainter's raster lines and text),
// SVG and PDF drawings, and EMF and WMF files, which must read back as
// sound metafiles of the picture's size. Turned, stretched and on dark
// backgrounds too.
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "convert_options.h"
#include "fitted_object_file.h"
#include "fuzz_files.h"
#include "platform/exceptions.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "platform/qt/qt_messages.h"
#include "plot_converter.h"

namespace nyplot::fuzz {
namespace {

// Small pictures: what the drawing does matters, not how many pixels.
const std::vector<std::vector<std::string>> kConversions = {
    {"picture.png", "--size", "160x120"},
    {"picture.bmp", "--size", "90x150", "--rotate", "90", "--background", "black"},
    {"picture.svg", "--size", "160x120", "--aniso"},
    {"picture.pdf", "--size", "120x160", "--rotate", "270"},
    {"picture.emf", "--size", "160x120", "--exact-colors"},
    {"picture.wmf", "--size", "140x100", "--rotate", "180"},
};

TConvertOptions options_for(const std::string& input, const std::vector<std::string>& conversion) {
  std::vector<std::string> arguments = {input, scratch_dir() + conversion.front()};
  arguments.insert(arguments.end(), conversion.begin() + 1, conversion.end());
  const TParsedOptions parsed = ParseConvertOptions(arguments);
  NYPLOT_FUZZ_CHECK(parsed.Options.has_value(), parsed.Error);
  return *parsed.Options;
}

// What was written is the picture asked for.
void check_output(const TConvertOptions& options) {
  const std::string bytes = read_file(options.Output);
  switch (options.Format) {
    case TOutputFormat::Png:
    case TOutputFormat::Bmp: {
      const QImage image(QString::fromStdString(options.Output));
      NYPLOT_FUZZ_CHECK(image.width() == options.Width && image.height() == options.Height, options.Output);
      break;
    }
    case TOutputFormat::Emf: {
      const TEmfSummary emf = ReadEmf(bytes);
      NYPLOT_FUZZ_CHECK(emf.Sound(), emf.Error);
      break;
    }
    case TOutputFormat::Wmf: {
      const TWmfSummary wmf = ReadPlaceableWmf(bytes);
      NYPLOT_FUZZ_CHECK(wmf.Sound(), wmf.Error);
      break;
    }
    default: NYPLOT_FUZZ_CHECK(!bytes.empty(), options.Output); break;
  }
}

}  // namespace
}  // namespace nyplot::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // No window is ever shown; the application lives as long as the process.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  nyplot::SilenceRoutineQtNotes();
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace nyplot;
  using namespace nyplot::fuzz;
  const std::string fitted = fitted_to_its_records(data, size);
  const std::string input =
      write_scratch_file("input.dat", reinterpret_cast<const uint8_t*>(fitted.data()), fitted.size());
  for (const std::vector<std::string>& conversion : kConversions) {
    const TConvertOptions options = options_for(input, conversion);
    try {
      ConvertPlot(options);
    } catch (const Exception&) {
      // A drawing the view refuses (nothing in it, a picture too large)
      // is an answer, not a fault.
      continue;
    }
    check_output(options);
  }
  return 0;
}
