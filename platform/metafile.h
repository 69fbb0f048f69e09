// A recorded picture: the canvas calls of a drawing, kept as a display
// list with the size and resolution of the device it was recorded for, to
// be played back onto another canvas or written to a metafile file.
#ifndef NYPLOT_PLATFORM_METAFILE_H
#define NYPLOT_PLATFORM_METAFILE_H

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/display_list.h"

namespace nyplot {

class TMetafile : public TGraphic {
 public:
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void SetSize(int32_t width, int32_t height) { width_ = width, height_ = height; }
  int32_t UnitsPerInch = 96;
  bool Enhanced = true;
  const std::string& Creator() const { return creator_; }
  // The part of the picture the drawing takes, margins included: what a
  // picture of the drawing alone (an image, an SVG or PDF page) shows.
  // The whole picture while it is empty.
  const TRect& DrawingBox() const { return drawingBox_; }
  void SetDrawingBox(const TRect& box) { drawingBox_ = box; }
  const std::string& Description() const { return description_; }

  // Starts a new recording for a device like `reference` (its drawing area
  // becomes the picture's size); what was recorded before goes. The canvas
  // lives until the next recording or the metafile's end.
  TCanvas& BeginRecording(const TCanvas& reference, const std::string& creator, const std::string& description);
  bool Recording() const { return recording_; }
  void EndRecording() { recording_ = false; }

  const TDisplayListCanvas& Picture() const { return picture_; }
  void DrawOn(TCanvas& canvas, TPoint at) const override { picture_.PlayOn(canvas, at); }

  // The picture as a file in the format the enhanced flag says: an
  // enhanced metafile, or an old-style one with the placeable header.
  // Units per inch of 0 (or less) mean the reference device's 96.
  std::string FileBytes() const;
  // EInOutError naming the file when it cannot be written; an older file
  // of that name stays whole until the new one is complete.
  void SaveToFile(const std::string& path) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  TRect drawingBox_{};
  std::string creator_;
  std::string description_;
  bool recording_ = false;
  TDisplayListCanvas picture_;
};

}  // namespace nyplot

#endif
