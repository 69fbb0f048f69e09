#include "platform/bitmap.h"

#include "platform/display_list.h"
#include "platform/exceptions.h"
#include "platform/installation.h"

namespace nyplot {
namespace {

class TDisplayListBitmap final : public TBitmap {
 public:
  void SetSize(int32_t width, int32_t height, TColor background) override {
    width_ = width;
    height_ = height;
    canvas_.Clear();
    canvas_.SetClipRect({0, 0, width, height});
    canvas_.Brush = TBrush{background, TBrushStyle::bsSolid, {}};
    canvas_.FillRect({0, 0, width, height});
  }
  TCanvas& Canvas() override { return canvas_; }
  void SaveToFile(const std::string& path) const override {
    throw EInOutError("Cannot save " + path + ": no graphics backend for bitmap files");
  }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void DrawOn(TCanvas& canvas, TPoint at) const override { canvas_.PlayOn(canvas, at); }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  TDisplayListCanvas canvas_;
};

class TDisplayListGraphics final : public TGraphicsFactory {
 public:
  std::unique_ptr<TBitmap> CreateBitmap() override { return std::make_unique<TDisplayListBitmap>(); }
};

TServiceSlot<TGraphicsFactory, TDisplayListGraphics> graphics;

}  // namespace

TGraphicsFactory& Graphics() { return graphics.Get(); }

void SetGraphics(TGraphicsFactory* installed) { graphics.Install(installed); }

}  // namespace nyplot
