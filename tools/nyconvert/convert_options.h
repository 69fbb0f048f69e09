// The command line of nyconvert.
#ifndef NYPLOT_TOOLS_NYCONVERT_CONVERT_OPTIONS_H
#define NYPLOT_TOOLS_NYCONVERT_CONVERT_OPTIONS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

namespace nyplot {

enum class TOutputFormat { Png, Bmp, Svg, Pdf, Emf, Wmf, Dat, Txt };

// A conversion of many plots into one folder, each by a process of its
// own, several at a time.
struct TBatchOptions {
  std::vector<std::string> Plots;  // as named on the command line
  // A file that names more plots, one a line; "-" is standard input.
  std::string ListFile;
  bool NulSeparatedList = false;  // the names end with a NUL byte, not a line end
  std::string OutputFolder;
  int Workers = 0;  // conversions at a time; 0: one for each core this program may use
  // A conversion still running after this many seconds is stopped and
  // counts as failed; 0: none is stopped.
  int TimeoutSeconds = 300;
};

struct TConvertOptions {
  std::string Plot;
  std::string Output;
  TOutputFormat Format = TOutputFormat::Png;
  int32_t Width = 1024;
  int32_t Height = 768;
  bool Anisotropic = false;
  int32_t Rotation = 0;
  TColor Background = clWhite;
  // Pens too close to the background are drawn darker or lighter in their
  // hue, as in the viewer, unless the plot's own colours are asked for.
  bool ExactColors = false;
  // The viewer's two ways back to drawing without the plotter's look:
  // labels in the outline font, pens one pixel wide (the width correction).
  bool OutlineFont = false;
  bool Hairlines = false;
  bool Help = false;
  // Set for the form with --output-dir; Plot and Output are empty then,
  // Format is the one of every output.
  std::optional<TBatchOptions> Batch;
};

// The options, or the message that says what is wrong with them.
struct TParsedOptions {
  std::optional<TConvertOptions> Options;
  std::string Error;
};

TParsedOptions ParseConvertOptions(const std::vector<std::string>& args);
std::optional<TOutputFormat> FormatOfFile(const std::string& path);
// The extension of the format's files, ".png".
std::string FormatExtension(TOutputFormat format);
// A colour keyword of SVG (white, black, red, ..., in any case) or a
// hexadecimal colour (#RGB, #RRGGBB; also #AARRGGBB, #RRRGGGBBB and
// #RRRRGGGGBBBB).
std::optional<TColor> ParseColor(const std::string& text);
extern const char kConvertUsage[];

}  // namespace nyplot

#endif
