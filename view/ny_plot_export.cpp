// Saving what the view shows or was made from: the object file, a metafile
// or a bitmap of the drawing, or a copy of the plot file, chosen by the
// file name's extension.
#include <exception>
#include <utility>

#include "platform/exceptions.h"
#include "platform/file_extension.h"
#include "platform/file_replacement.h"
#include "view/export_copy_file.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

constexpr char kNoPlotOpen[] = "No plot is open";

}  // namespace

// A rendering that never ran (no plot to open, or opening it failed) leaves
// its request flags set; the next paint of the display would then go into
// the metafile or to the clipboard instead of the window.
class TNyPlot::TExportFlags {
 public:
  explicit TExportFlags(TNyPlot& view)
      : recordMetafile_(view.recordMetafile_), clipboardCopy_(view.clipboardCopy_), bitmapTarget_(view.bitmapTarget_) {}
  ~TExportFlags() {
    recordMetafile_ = false;
    clipboardCopy_ = false;
    // A bitmap export draws into the memory bitmap once; the display's
    // own paints go on to the display.
    bitmapTarget_ = keptBitmapTarget_;
  }
  TExportFlags(const TExportFlags&) = delete;
  TExportFlags& operator=(const TExportFlags&) = delete;

 private:
  bool& recordMetafile_;
  bool& clipboardCopy_;
  bool& bitmapTarget_;
  bool keptBitmapTarget_ = bitmapTarget_;
};

void TNyPlot::SaveDrawing(const std::string& fileName) {
  const TExportFlags flags(*this);
  const std::string extension = UpperExtension(fileName);
  if (extension == ".DAT" || (extension == ".TMP" && PlotOpen())) {
    SaveObjectFile(fileName);
  } else if (extension == ".WMF" || extension == ".EMF") {
    enhancedMetafile_ = extension == ".EMF";
    RenderPicture().SaveToFile(fileName);
  } else if (extension == ".BMP") {
    SaveBitmap(fileName);
  } else {
    CopyFileTo(GraphPath(), fileName);
  }
}

void TNyPlot::SaveObjectFile(const std::string& fileName) {
  if (!Document()) throw Exception(kNoPlotOpen);
  const bool shownOnly = exportShown_ && settings_.HiddenPens.any();
  WriteFileReplacing(fileName, shownOnly ? Document()->WithoutPens(settings_.HiddenPens).Bytes() : Document()->Bytes());
}

const TMetafile& TNyPlot::RenderPicture() {
  const TExportFlags flags(*this);
  clipboardFailure_ = nullptr;
  RenderToMetafile();
  // Without a plot the metafile still holds an earlier picture, which
  // is not this plot's.
  if (!Document()) throw Exception(kNoPlotOpen);
  if (clipboardFailure_) std::rethrow_exception(std::exchange(clipboardFailure_, nullptr));
  return *metafile_;
}

void TNyPlot::SaveBitmap(const std::string& fileName) {
  RenderToBitmap();
  if (!Document()) throw Exception(kNoPlotOpen);
  WriteReplacing(fileName, [this](const std::string& path) { memoryBitmap_->SaveToFile(path); });
}

}  // namespace nyplot
