#include "convert_options.h"

#include <algorithm>
#include <charconv>

#include "platform/file_extension.h"
#include "platform/text_case.h"

namespace nyplot {
namespace {

constexpr int32_t kMaxSide = 32767;

bool ParseInt(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
  const std::size_t x = LowerCase(text).find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 &&
         width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

const char kConvertUsage[] =
    "Usage: nyconvert PLOT OUT [--size WxH] [--aniso] [--rotate 0|90|180|270] [--background COLOR]\n"
    "                 [--exact-colors] [--outline-font] [--hairlines]\n"
    "       nyconvert PLOT... --output-dir DIR [--format FORMAT] [-j N] [--from-list FILE [-0]]\n"
    "                 [--timeout SECONDS] [the options of the first form]\n"
    "\n"
    "Converts the HP-GL or HP-GL/2 plot file PLOT (or an object file .dat/.tmp) into OUT,\n"
    "drawn as the viewer draws it. The format follows OUT's extension:\n"
    "  .png, .bmp   a bitmap of the given size\n"
    "  .svg         a scalable vector picture of the given size in pixels\n"
    "  .pdf         a one-page PDF document of that size at 96 dots per inch\n"
    "  .emf         an enhanced metafile of that size at 96 dots per inch, for office programs\n"
    "  .wmf         an old-style metafile with the placeable header, the same drawing\n"
    "  .dat         the object file: the drawing as the interpreter hands it to the viewer\n"
    "  .txt         the texts of the plot's labels, one line each (PLOT must be a plot file)\n"
    "\n"
    "Options:\n"
    "  --size WxH          picture size in pixels (default 1024x768)\n"
    "  --aniso             stretch the plot to fill the picture instead of keeping its shape\n"
    "  --rotate ANGLE      turn the plot by 0, 90, 180 or 270 degrees counter-clockwise\n"
    "  --background COLOR  background colour: a name such as white or black, or #RRGGBB\n"
    "  --exact-colors      draw every pen in the plot's own colour; without it a pen too close\n"
    "                      to the background (white or yellow on white) is drawn darker in its\n"
    "                      own hue, on a dark background lighter (a white or grey pen black,\n"
    "                      or white)\n"
    "  --outline-font      write labels in an outline font instead of the plotter's stroke font\n"
    "  --hairlines         draw pens thin (a 0.25 mm pen one pixel wide) instead of as wide as\n"
    "                      the plot makes them at the picture's scale, with plain line ends\n"
    "  --help              show this text\n"
    "\n"
    "Many plots at once: with --output-dir every PLOT becomes DIR/NAME.FORMAT, NAME being\n"
    "the plot's file name without its extension; plots that would share a name get NAME-2,\n"
    "NAME-3 and so on, in the order given, and a note says so. Several plots are converted\n"
    "at a time, each by a process of its own; a bar shows the progress on a terminal, and\n"
    "the plots that failed are listed with the reason at the end.\n"
    "  --output-dir DIR    the folder of the outputs, made when it is missing\n"
    "  --format FORMAT     png (the default), bmp, svg, pdf, emf, wmf, dat or txt\n"
    "  -j N                convert N plots at a time (default: one for each core)\n"
    "  --from-list FILE    read more plot names from FILE, one a line; - is standard input\n"
    "  -0                  the names in the list end with a NUL byte, as find -print0 writes\n"
    "  --timeout SECONDS   stop a plot's conversion after so long and count it as failed\n"
    "                      (default 300; 0: never)\n"
    "\n"
    "The exit status is 0 on success, 1 when the plot cannot be read or OUT cannot be written\n"
    "(with --output-dir: when any plot failed), 2 for a wrong command line.\n";

namespace {

struct TFormatName {
  TOutputFormat Format;
  const char* Extension;  // without the dot, in lower case
};

constexpr TFormatName kFormats[] = {
    {TOutputFormat::Png, "png"}, {TOutputFormat::Bmp, "bmp"}, {TOutputFormat::Svg, "svg"},
    {TOutputFormat::Pdf, "pdf"}, {TOutputFormat::Emf, "emf"}, {TOutputFormat::Wmf, "wmf"},
    {TOutputFormat::Dat, "dat"}, {TOutputFormat::Txt, "txt"},
};

std::optional<TOutputFormat> FormatNamed(const std::string& name) {
  for (const TFormatName& format : kFormats)
    if (SameText(name, format.Extension)) return format.Format;
  return std::nullopt;
}

constexpr int kMaxWorkers = 1024;
constexpr int kMaxTimeoutSeconds = 1'000'000;

// The options that only a conversion into a folder takes.
constexpr const char* kBatchOnlyOptions = "--format, -j, --from-list, -0 and --timeout";

}  // namespace

std::optional<TOutputFormat> FormatOfFile(const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension.empty()) return std::nullopt;
  return FormatNamed(extension.substr(1));
}

std::string FormatExtension(TOutputFormat format) {
  for (const TFormatName& name : kFormats)
    if (name.Format == format) return std::string(".") + name.Extension;
  return {};
}

TParsedOptions ParseConvertOptions(const std::vector<std::string>& args) {
  TConvertOptions options;
  TBatchOptions batch;
  bool batchOnlyOption = false;
  std::optional<std::string> outputFolder;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
      return {options, {}};
    } else if (arg == "--aniso") {
      options.Anisotropic = true;
    } else if (arg == "--exact-colors") {
      options.ExactColors = true;
    } else if (arg == "--outline-font") {
      options.OutlineFont = true;
    } else if (arg == "--hairlines") {
      options.Hairlines = true;
    } else if (arg == "--size") {
      if (!value(text) || !ParseSize(text, options.Width, options.Height))
        return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels, each 1 to 32767"};
    } else if (arg == "--rotate") {
      if (!value(text) || !ParseInt(text, options.Rotation) ||
          (options.Rotation != 0 && options.Rotation != 90 && options.Rotation != 180 && options.Rotation != 270))
        return {std::nullopt, "--rotate takes 0, 90, 180 or 270"};
    } else if (arg == "--background") {
      std::optional<TColor> color;
      if (!value(text) || !(color = ParseColor(text)))
        return {std::nullopt, "--background needs a colour name or #RRGGBB"};
      options.Background = *color;
    } else if (arg == "--output-dir") {
      if (!value(text) || text.empty()) return {std::nullopt, "--output-dir needs a folder"};
      outputFolder = text;
    } else if (arg == "--format") {
      std::optional<TOutputFormat> format;
      if (!value(text) || !(format = FormatNamed(text)))
        return {std::nullopt, "--format takes png, bmp, svg, pdf, emf, wmf, dat or txt"};
      options.Format = *format;
      batchOnlyOption = true;
    } else if (arg == "-j" || (arg.rfind("-j", 0) == 0 && arg.size() > 2)) {
      // -j 8 or, as make takes it, -j8.
      text = arg.substr(2);
      if ((text.empty() && !value(text)) || !ParseInt(text, batch.Workers) || batch.Workers < 1 ||
          batch.Workers > kMaxWorkers)
        return {std::nullopt, "-j needs the number of plots to convert at a time, 1 to " + std::to_string(kMaxWorkers)};
      batchOnlyOption = true;
    } else if (arg == "--from-list") {
      if (!value(text) || text.empty()) return {std::nullopt, "--from-list needs a file, or - for standard input"};
      batch.ListFile = text;
      batchOnlyOption = true;
    } else if (arg == "-0") {
      batch.NulSeparatedList = true;
      batchOnlyOption = true;
    } else if (arg == "--timeout") {
      if (!value(text) || !ParseInt(text, batch.TimeoutSeconds) || batch.TimeoutSeconds < 0 ||
          batch.TimeoutSeconds > kMaxTimeoutSeconds)
        return {std::nullopt, "--timeout needs the seconds a plot may take, 0 for no limit"};
      batchOnlyOption = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg.rfind("--", 0) == 0) {
      return {std::nullopt, "unknown option " + arg};
    } else {
      files.push_back(arg);
    }
  }
  if (outputFolder) {
    if (batch.NulSeparatedList && batch.ListFile.empty())
      return {std::nullopt, "-0 goes with --from-list: the names in its list end with a NUL byte"};
    if (files.empty() && batch.ListFile.empty())
      return {std::nullopt, "--output-dir needs the plot files, named before it or with --from-list"};
    batch.Plots = std::move(files);
    batch.OutputFolder = *outputFolder;
    options.Batch = std::move(batch);
    return {options, {}};
  }
  if (batchOnlyOption) return {std::nullopt, std::string(kBatchOnlyOptions) + " go with --output-dir DIR"};
  if (files.size() != 2)
    return {std::nullopt, "expected a plot file and an output file, or plot files and --output-dir DIR"};
  options.Plot = files[0];
  options.Output = files[1];
  const std::optional<TOutputFormat> format = FormatOfFile(options.Output);
  if (!format) return {std::nullopt, "unknown output format of " + options.Output + " (use .png, .bmp, .svg, .pdf, .emf, .wmf, .dat or .txt)"};
  options.Format = *format;
  return {options, {}};
}

}  // namespace nyplot
