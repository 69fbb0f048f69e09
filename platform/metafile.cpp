#include "platform/metafile.h"

namespace nyplot {

TCanvas& TMetafile::BeginRecording(const TCanvas& reference, const std::string& creator,
                                   const std::string& description) {
  const TRect area = reference.ClipRect();
  width_ = area.Right - area.Left;
  height_ = area.Bottom - area.Top;
  creator_ = creator;
  description_ = description;
  picture_.Clear();
  picture_.SetClipRect(area);
  picture_.Pen = reference.Pen;
  picture_.Brush = reference.Brush;
  picture_.Font = reference.Font;
  recording_ = true;
  return picture_;
}

}  // namespace nyplot
