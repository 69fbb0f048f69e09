#include "platform/metafile.h"

#include "platform/file_replacement.h"
#include "platform/metafile/emf_writer.h"
#include "platform/metafile/wmf_writer.h"

namespace nyplot {

TCanvas& TMetafile::BeginRecording(const TCanvas& reference, const std::string& creator,
                                   const std::string& description) {
  const TRect area = reference.ClipRect();
  width_ = area.Right - area.Left;
  height_ = area.Bottom - area.Top;
  creator_ = creator;
  description_ = description;
  drawingBox_ = {};
  picture_.Clear();
  picture_.SetClipRect(area);
  picture_.Pen = reference.Pen;
  picture_.Brush = reference.Brush;
  picture_.Font = reference.Font;
  recording_ = true;
  return picture_;
}

std::string TMetafile::FileBytes() const {
  constexpr int32_t kReferenceDotsPerInch = 96;
  const TPictureFrame frame{width_, height_, UnitsPerInch > 0 ? UnitsPerInch : kReferenceDotsPerInch, creator_,
                            description_};
  return Enhanced ? WriteEmf(picture_, frame) : WritePlaceableWmf(picture_, frame);
}

void TMetafile::SaveToFile(const std::string& path) const { WriteFileReplacing(path, FileBytes()); }

}  // namespace nyplot
