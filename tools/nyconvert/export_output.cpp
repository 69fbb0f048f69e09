#include "export_output.h"

#include <filesystem>

#include "platform/exceptions.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"
#include "view/object_file_check.h"

namespace nyplot {
namespace {

constexpr int32_t kPictureDpi = 96;

void WriteMetafile(TNyPlot& view, const TConvertOptions& options) {
  const bool enhanced = options.Format == TOutputFormat::Emf;
  view.SetEnhancedMetafile(enhanced);
  view.RenderToMetafile();
  // The view's picture is its area and margins; the file is the picture
  // the other formats draw, the drawing placed in it the same way.
  TMetafile& metafile = view.Metafile();
  metafile.SetSize(options.Width, options.Height);
  metafile.UnitsPerInch = kPictureDpi;
  metafile.Enhanced = enhanced;
  metafile.SaveToFile(options.Output);
}

}  // namespace

void WriteLabelText(const TConvertOptions& options) {
  if (IsObjectFileName(options.Plot))
    throw EInOutError("Labels come from a plot file; " + options.Plot + " is an object file");
  if (!EnsureInterpreter()) throw EDLLNotFound("The interpreter library " + std::string(kInterpreterLibrary) + " cannot be loaded");
  TNyPlot view;
  view.SetFileName(std::filesystem::absolute(options.Plot).string());
  view.SaveLabels(options.Output);
}

void WriteExport(TNyPlot& view, const TConvertOptions& options) {
  switch (options.Format) {
    case TOutputFormat::Emf:
    case TOutputFormat::Wmf: WriteMetafile(view, options); break;
    case TOutputFormat::Dat: view.SaveDrawing(options.Output); break;
    default: throw EInOutError("Not a format of the view's export: " + options.Output);
  }
}

}  // namespace nyplot
