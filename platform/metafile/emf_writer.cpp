#include "platform/metafile/emf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/metafile/emf_records.h"
#include "platform/metafile/gdi_translator.h"
#include "platform/metafile/little_endian.h"
#include "platform/metafile/utf16_text.h"
#include "platform/units.h"

namespace nyplot {
namespace {

using namespace emf;

// The reference device: a 20 x 15 inch screen at the picture's resolution,
// which gives whole millimetres (508 x 381) for any resolution.
constexpr int32_t kDeviceInches[2] = {20, 15};
constexpr int32_t kDeviceMillimetres[2] = {508, 381};
constexpr uint32_t kFaceNameChars = 32;

bool FitsShort(TPoint p) {
  constexpr int32_t lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
  return p.X >= lo && p.X <= hi && p.Y >= lo && p.Y <= hi;
}

class TEmfWriter final : public TGdiRecorder {
 public:
  explicit TEmfWriter(const TPictureFrame& frame) : frame_(frame) { WriteHeader(); }

  std::string Result(uint32_t handles) {
    const std::size_t start = Begin(EMR_EOF);
    out_.U32(0);   // no palette entries
    out_.U32(16);  // where they would start
    out_.U32(20);  // the size of this record, read from the end
    End(start);
    out_.PatchU32(48, static_cast<uint32_t>(out_.Size()));
    out_.PatchU32(52, records_);
    out_.PatchU16(56, static_cast<uint16_t>(std::min<uint32_t>(handles, UINT16_MAX)));
    return out_.Take();
  }

  void SetMapping(const TGdiMapping& mapping) override {
    mapping_ = mapping;
    U32Record(EMR_SETMAPMODE, static_cast<uint32_t>(mapping.Mode));
    if (mapping.Mode != MM_ANISOTROPIC) return;
    PointRecord(EMR_SETWINDOWORGEX, {0, 0});
    PointRecord(EMR_SETWINDOWEXTEX, mapping.WindowExtent);
    PointRecord(EMR_SETVIEWPORTORGEX, {0, 0});
    PointRecord(EMR_SETVIEWPORTEXTEX, mapping.ViewportExtent);
  }

  void CreatePen(uint32_t slot, const TGdiPen& pen) override {
    if (pen.Style & gdi::PS_GEOMETRIC) return CreateGeometricPen(slot, pen);
    const std::size_t start = Begin(EMR_CREATEPEN);
    out_.U32(slot);
    out_.U32(pen.Style);
    out_.I32(pen.Width);
    out_.I32(0);
    out_.U32(pen.Color);
    End(start);
  }

  // A pen with its own ends and joins: an extended pen, solid-coloured,
  // without a bitmap or a style of its own.
  void CreateGeometricPen(uint32_t slot, const TGdiPen& pen) {
    const std::size_t start = Begin(EMR_EXTCREATEPEN);
    out_.U32(slot);
    out_.Zeros(16);  // no bitmap: its offset and size, its bits' offset and size
    out_.U32(pen.Style);
    out_.U32(static_cast<uint32_t>(pen.Width));
    out_.U32(gdi::BS_SOLID);
    out_.U32(pen.Color);
    out_.U32(0);  // no hatch
    out_.U32(0);  // no style entries
    End(start);
  }

  void SetMiterLimit(double limit) override {
    U32Record(EMR_SETMITERLIMIT, static_cast<uint32_t>(std::lround(std::clamp(limit, 1.0, 32767.0))));
  }

  // Office programs leave pattern brushes of enhanced metafiles unfilled;
  // the pattern's mean colour keeps the fill (its shading) visible there.
  void CreateBrush(uint32_t slot, const TGdiBrush& brush) override {
    const bool pattern = brush.Style == gdi::BS_DIBPATTERNPT && brush.Pattern;
    const std::size_t start = Begin(EMR_CREATEBRUSHINDIRECT);
    out_.U32(slot);
    out_.U32(brush.Style == gdi::BS_NULL ? gdi::BS_NULL : gdi::BS_SOLID);
    out_.U32(pattern ? brush.Pattern->MeanColor() : brush.Color);
    out_.U32(0);  // no hatch
    End(start);
  }

  void CreateFont(uint32_t slot, const TGdiFont& font) override {
    const std::size_t start = Begin(EMR_EXTCREATEFONTINDIRECTW);
    out_.U32(slot);
    out_.I32(font.Height);
    out_.I32(font.Width);
    out_.I32(font.Escapement);
    out_.I32(font.Escapement);  // each character turned with the line
    out_.I32(font.Weight);
    out_.U8(font.Italic);
    out_.U8(font.Underline);
    out_.U8(font.StrikeOut);
    out_.U8(gdi::ANSI_CHARSET);
    out_.Zeros(4);  // default precisions, quality, pitch and family
    std::u16string face = Utf8ToUtf16(font.Face);
    face.resize(std::min<std::size_t>(face.size(), kFaceNameChars - 1));
    for (char16_t c : face) out_.U16(c);
    out_.Zeros((kFaceNameChars - face.size()) * 2);
    End(start);
  }

  void SelectObject(uint32_t slot) override { U32Record(EMR_SELECTOBJECT, slot); }
  void DeleteObject(uint32_t slot) override { U32Record(EMR_DELETEOBJECT, slot); }
  void SetTextColor(TColor color) override { U32Record(EMR_SETTEXTCOLOR, color); }
  void SetBackground(uint32_t mode, TColor color) override {
    U32Record(EMR_SETBKMODE, mode);
    if (mode == gdi::OPAQUE) U32Record(EMR_SETBKCOLOR, color);
  }

  void Lines(TPoint from, std::span<const TPoint> to) override {
    if (!position_ || !(*position_ == from)) PointRecord(EMR_MOVETOEX, from);
    if (to.size() == 1) {
      PointRecord(EMR_LINETO, to[0]);
    } else {
      std::vector<TPoint> all{from};
      all.insert(all.end(), to.begin(), to.end());
      Poly(EMR_POLYLINETO16, EMR_POLYLINETO, to, all);
    }
    position_ = to.back();
  }

  void Rectangle(TRect box) override { BoxRecord(EMR_RECTANGLE, box); }
  void Ellipse(TRect box) override { BoxRecord(EMR_ELLIPSE, box); }
  void Arc(TRect box, TPoint start, TPoint end) override { ArcRecord(EMR_ARC, box, start, end); }
  void Pie(TRect box, TPoint start, TPoint end) override { ArcRecord(EMR_PIE, box, start, end); }
  void Polygon(std::span<const TPoint> points) override { Poly(EMR_POLYGON16, EMR_POLYGON, points, points); }

  void TextOut(TPoint at, const std::string& text) override {
    const std::u16string chars = Windows1252ToUtf16(text);
    constexpr uint32_t kStringOffset = 76;
    const std::size_t start = Begin(EMR_EXTTEXTOUTW);
    const TPoint device = Device(at);
    Rect({device.X, device.Y, device.X, device.Y});
    out_.U32(kGraphicsModeCompatible);
    // Page units to 0.01 mm, which only the compatible graphics mode uses.
    const float scale = mapping_.Mode == MM_HIMETRIC ? 1.0f : static_cast<float>(kHiMetricPerInch / frame_.DotsPerInch);
    out_.F32(scale);
    out_.F32(scale);
    out_.I32(at.X);
    out_.I32(at.Y);
    out_.U32(static_cast<uint32_t>(chars.size()));
    out_.U32(kStringOffset);
    out_.U32(0);   // options: no clipping, no opaque box of our own
    out_.Zeros(16);  // the unused rectangle
    out_.U32(0);   // no spacing array: the reader's font spaces the text
    for (char16_t c : chars) out_.U16(c);
    End(start);
  }

  void Finish(std::span<const uint32_t> live) override {
    // Our objects can only go once nothing of ours is selected.
    SelectObject(kBlackPen);
    SelectObject(kWhiteBrush);
    SelectObject(kSystemFont);
    for (uint32_t slot : live) DeleteObject(slot);
  }

 private:
  void WriteHeader() {
    const std::u16string description =
        Utf8ToUtf16(frame_.Creator) + u'\0' + Utf8ToUtf16(frame_.Description) + u'\0' + u'\0';
    const int32_t dpi = frame_.DotsPerInch;
    const std::size_t start = Begin(EMR_HEADER);
    Rect({0, 0, std::max(frame_.Width, 1) - 1, std::max(frame_.Height, 1) - 1});
    Rect({0, 0, HiMetric(frame_.Width), HiMetric(frame_.Height)});
    out_.U32(kSignature);
    out_.U32(kVersion);
    out_.U32(0);  // bytes, patched at the end
    out_.U32(0);  // records, patched
    out_.U16(0);  // handles, patched
    out_.U16(0);
    out_.U32(static_cast<uint32_t>(description.size()));
    out_.U32(kHeaderSize);
    out_.U32(0);  // no palette
    out_.I32(kDeviceInches[0] * dpi);
    out_.I32(kDeviceInches[1] * dpi);
    out_.I32(kDeviceMillimetres[0]);
    out_.I32(kDeviceMillimetres[1]);
    out_.U32(0);  // no pixel format
    out_.U32(0);
    out_.U32(0);  // no OpenGL
    out_.U32(static_cast<uint32_t>(kDeviceMillimetres[0] * 1000));
    out_.U32(static_cast<uint32_t>(kDeviceMillimetres[1] * 1000));
    for (char16_t c : description) out_.U16(c);
    End(start);
  }

  int32_t HiMetric(int32_t deviceUnits) const {
    return static_cast<int32_t>(std::lround(deviceUnits * kHiMetricPerInch / frame_.DotsPerInch));
  }

  // Record bounds are in device units.
  TPoint Device(TPoint p) const {
    if (mapping_.Mode != MM_HIMETRIC) return p;
    const double perUnit = frame_.DotsPerInch / kHiMetricPerInch;
    return {static_cast<int32_t>(std::lround(p.X * perUnit)), static_cast<int32_t>(std::lround(-static_cast<double>(p.Y) * perUnit))};
  }

  TRect DeviceBounds(std::span<const TPoint> points) const {
    TRect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TPoint& point : points) {
      const TPoint p = Device(point);
      bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
                std::max(bounds.Bottom, p.Y)};
    }
    return bounds;
  }

  std::size_t Begin(uint32_t type) {
    const std::size_t start = out_.Size();
    out_.U32(type);
    out_.U32(0);
    return start;
  }
  void End(std::size_t start) {
    out_.PadTo(4);
    out_.PatchU32(start + 4, static_cast<uint32_t>(out_.Size() - start));
    ++records_;
  }

  void Rect(TRect r) {
    out_.I32(r.Left);
    out_.I32(r.Top);
    out_.I32(r.Right);
    out_.I32(r.Bottom);
  }
  void U32Record(uint32_t type, uint32_t value) {
    const std::size_t start = Begin(type);
    out_.U32(value);
    End(start);
  }
  void PointRecord(uint32_t type, TPoint p) {
    const std::size_t start = Begin(type);
    out_.I32(p.X);
    out_.I32(p.Y);
    End(start);
  }
  void BoxRecord(uint32_t type, TRect box) {
    const std::size_t start = Begin(type);
    Rect(box);
    End(start);
  }
  void ArcRecord(uint32_t type, TRect box, TPoint from, TPoint to) {
    const std::size_t start = Begin(type);
    Rect(box);
    out_.I32(from.X);
    out_.I32(from.Y);
    out_.I32(to.X);
    out_.I32(to.Y);
    End(start);
    // Some readers leave the current position at the arc's end.
    position_.reset();
  }

  // The 16-bit form where every point fits, which halves big plots.
  void Poly(uint32_t shortType, uint32_t longType, std::span<const TPoint> points, std::span<const TPoint> bounded) {
    const bool shortForm = std::all_of(points.begin(), points.end(), FitsShort);
    const std::size_t start = Begin(shortForm ? shortType : longType);
    Rect(DeviceBounds(bounded));
    out_.U32(static_cast<uint32_t>(points.size()));
    for (const TPoint& p : points) {
      if (shortForm) {
        out_.I16(static_cast<int16_t>(p.X));
        out_.I16(static_cast<int16_t>(p.Y));
      } else {
        out_.I32(p.X);
        out_.I32(p.Y);
      }
    }
    End(start);
  }

  const TPictureFrame& frame_;
  TByteWriter out_;
  uint32_t records_ = 0;
  TGdiMapping mapping_;
  std::optional<TPoint> position_;
};

}  // namespace

std::string WriteEmf(const TDisplayListCanvas& picture, const TPictureFrame& frame) {
  TEmfWriter writer(frame);
  const uint32_t handles = TranslateToGdi(picture, frame, 1, writer);
  return writer.Result(handles);
}

}  // namespace nyplot
