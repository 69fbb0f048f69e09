#include "convert_options.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <charconv>

#include "platform/file_extension.h"
#include "platform/qt/qt_color.h"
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
    "The exit status is 0 on success, 1 when the plot cannot be read or OUT cannot be written,\n"
    "2 for a wrong command line.\n";

std::optional<TOutputFormat> FormatOfFile(const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension == ".PNG") return TOutputFormat::Png;
  if (extension == ".BMP") return TOutputFormat::Bmp;
  if (extension == ".SVG") return TOutputFormat::Svg;
  if (extension == ".PDF") return TOutputFormat::Pdf;
  if (extension == ".EMF") return TOutputFormat::Emf;
  if (extension == ".WMF") return TOutputFormat::Wmf;
  if (extension == ".DAT") return TOutputFormat::Dat;
  if (extension == ".TXT") return TOutputFormat::Txt;
  return std::nullopt;
}

std::optional<TColor> ParseColor(const std::string& text) {
  const QColor color = QColor::fromString(QString::fromStdString(text));
  if (!color.isValid()) return std::nullopt;
  return FromQColor(color);
}

TParsedOptions ParseConvertOptions(const std::vector<std::string>& args) {
  TConvertOptions options;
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
    } else if (arg.size() > 1 && arg[0] == '-' && arg.rfind("--", 0) == 0) {
      return {std::nullopt, "unknown option " + arg};
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return {std::nullopt, "expected a plot file and an output file"};
  options.Plot = files[0];
  options.Output = files[1];
  const std::optional<TOutputFormat> format = FormatOfFile(options.Output);
  if (!format) return {std::nullopt, "unknown output format of " + options.Output + " (use .png, .bmp, .svg, .pdf, .emf, .wmf, .dat or .txt)"};
  options.Format = *format;
  return {options, {}};
}

}  // namespace nyplot
