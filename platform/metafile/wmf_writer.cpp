#include "platform/metafile/wmf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/metafile/gdi_translator.h"
#include "platform/metafile/little_endian.h"
#include "platform/metafile/wmf_records.h"
#include "platform/units.h"

namespace nyplot {
namespace {

using namespace wmf;

constexpr std::size_t kFaceNameBytes = 32;
// A point count is 16 bits wide.
constexpr std::size_t kMaxPoints = std::numeric_limits<uint16_t>::max();
constexpr std::size_t kMaxTextBytes = 32767;

int16_t Short(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int16_t>(std::clamp(std::lround(value), long{INT16_MIN}, long{INT16_MAX}));
}

// Every n-th point of a polygon too long for one record, and the last: the
// outline keeps its shape.
std::vector<TPoint> Thinned(std::span<const TPoint> points) {
  std::vector<TPoint> kept;
  const std::size_t step = (points.size() + kMaxPoints - 2) / (kMaxPoints - 1);
  for (std::size_t i = 0; i < points.size() - 1 && kept.size() < kMaxPoints - 1; i += step) kept.push_back(points[i]);
  kept.push_back(points.back());
  return kept;
}

class TWmfWriter final : public TGdiRecorder {
 public:
  explicit TWmfWriter(const TPictureFrame& frame) : frame_(frame) {
    U16Record(META_SETMAPMODE, MM_ANISOTROPIC);
    PointRecord(META_SETWINDOWORG, 0, 0);
    PointRecord(META_SETWINDOWEXT, Short(frame.Height), Short(frame.Width));
    U16Record(META_SETPOLYFILLMODE, gdi::ALTERNATE);
    U16Record(META_SETTEXTALIGN, 0);  // top left, current position untouched
    WriteComment();
  }

  std::string Result(uint32_t objects) {
    Begin(META_EOF);
    End();
    TByteWriter file;
    file.U32(kPlaceableKey);
    file.U16(0);
    file.I16(0);
    file.I16(0);
    file.I16(Short(frame_.Width));
    file.I16(Short(frame_.Height));
    file.U16(static_cast<uint16_t>(frame_.DotsPerInch));
    file.U32(0);
    uint16_t checksum = 0;
    for (std::size_t at = 0; at < file.Size(); at += 2)
      checksum ^= static_cast<uint16_t>(static_cast<uint8_t>(file.Data()[at]) |
                                        (static_cast<uint8_t>(file.Data()[at + 1]) << 8));
    file.U16(checksum);
    file.U16(kMemoryMetafile);
    file.U16(kHeaderWords);
    file.U16(kVersion);
    file.U32(static_cast<uint32_t>(kHeaderWords + body_.Size() / 2));
    file.U16(static_cast<uint16_t>(std::min<uint32_t>(objects, UINT16_MAX)));
    file.U32(maxRecordWords_);
    file.U16(0);
    file.Bytes(body_.Data());
    return file.Take();
  }

  void SetMapping(const TGdiMapping& mapping) override { mapping_ = mapping; }

  void CreatePen(uint32_t, const TGdiPen& pen) override {
    Begin(META_CREATEPENINDIRECT);
    // The old format's pens have ends and joins but no geometric type.
    body_.U16(static_cast<uint16_t>(pen.Style & 0xFFFF));
    body_.I16(Short(Length(pen.Width)));
    body_.I16(0);
    body_.U32(pen.Color);
    End();
  }

  void CreateBrush(uint32_t, const TGdiBrush& brush) override {
    if (brush.Style == gdi::BS_DIBPATTERNPT && brush.Pattern) {
      std::size_t headerSize = 0;
      Begin(META_DIBCREATEPATTERNBRUSH);
      body_.U16(gdi::BS_DIBPATTERNPT);
      body_.U16(gdi::DIB_RGB_COLORS);
      body_.Bytes(PatternDib(*brush.Pattern, headerSize));
      End();
      return;
    }
    Begin(META_CREATEBRUSHINDIRECT);
    body_.U16(static_cast<uint16_t>(brush.Style == gdi::BS_NULL ? gdi::BS_NULL : gdi::BS_SOLID));
    body_.U32(brush.Color);
    body_.U16(0);
    End();
  }

  void CreateFont(uint32_t, const TGdiFont& font) override {
    Begin(META_CREATEFONTINDIRECT);
    body_.I16(Short(Length(font.Height)));
    body_.I16(Short(Length(font.Width)));
    body_.I16(Short(font.Escapement));
    body_.I16(Short(font.Escapement));
    body_.I16(Short(font.Weight));
    body_.U8(font.Italic);
    body_.U8(font.Underline);
    body_.U8(font.StrikeOut);
    body_.U8(gdi::ANSI_CHARSET);
    body_.Zeros(4);
    const std::string face = font.Face.substr(0, kFaceNameBytes - 1);
    body_.Bytes(face);
    body_.Zeros(kFaceNameBytes - face.size());
    End();
  }

  void SelectObject(uint32_t slot) override { U16Record(META_SELECTOBJECT, static_cast<uint16_t>(slot)); }
  void DeleteObject(uint32_t slot) override { U16Record(META_DELETEOBJECT, static_cast<uint16_t>(slot)); }
  void SetTextColor(TColor color) override { U32Record(META_SETTEXTCOLOR, color); }
  void SetBackground(uint32_t mode, TColor color) override {
    U16Record(META_SETBKMODE, static_cast<uint16_t>(mode));
    if (mode == gdi::OPAQUE) U32Record(META_SETBKCOLOR, color);
  }

  // Chains stay moves and lines: readers that turn polylines into
  // drawings of their own fill them.
  void Lines(TPoint from, std::span<const TPoint> to) override {
    const TPoint start = Picture(from);
    if (!position_ || !(*position_ == start)) PointRecord(META_MOVETO, start.Y, start.X);
    for (const TPoint& point : to) {
      const TPoint end = Picture(point);
      PointRecord(META_LINETO, end.Y, end.X);
      position_ = end;
    }
  }

  void Rectangle(TRect box) override { BoxRecord(META_RECTANGLE, box); }
  void Ellipse(TRect box) override { BoxRecord(META_ELLIPSE, box); }
  void Arc(TRect box, TPoint start, TPoint end) override { ArcRecord(META_ARC, box, start, end); }
  void Pie(TRect box, TPoint start, TPoint end) override { ArcRecord(META_PIE, box, start, end); }

  void Polygon(std::span<const TPoint> points) override {
    std::vector<TPoint> mapped;
    for (const TPoint& p : points.size() > kMaxPoints ? Thinned(points) : std::vector(points.begin(), points.end()))
      mapped.push_back(Picture(p));
    Points(META_POLYGON, mapped);
  }

  void TextOut(TPoint at, const std::string& text) override {
    const std::string bytes = text.substr(0, kMaxTextBytes);
    const TPoint p = Picture(at);
    Begin(META_TEXTOUT);
    body_.U16(static_cast<uint16_t>(bytes.size()));
    body_.Bytes(bytes);
    body_.PadTo(2);
    body_.I16(static_cast<int16_t>(p.Y));
    body_.I16(static_cast<int16_t>(p.X));
    End();
  }

  void Finish(std::span<const uint32_t> live) override {
    for (uint32_t slot : live) DeleteObject(slot);
  }

 private:
  // The creator and the description, as a comment escape.
  void WriteComment() {
    const std::string text = frame_.Creator + '\0' + frame_.Description + '\0';
    const std::string comment = text.substr(0, kMaxTextBytes);
    Begin(META_ESCAPE);
    body_.U16(MFCOMMENT);
    body_.U16(static_cast<uint16_t>(comment.size()));
    body_.Bytes(comment);
    body_.PadTo(2);
    End();
  }

  double PerHiMetric() const { return frame_.DotsPerInch / kHiMetricPerInch; }

  // Logical units of the drawing to units of the picture.
  TPoint Picture(TPoint p) const {
    if (mapping_.Mode != MM_HIMETRIC) return {Short(p.X), Short(p.Y)};
    return {Short(p.X * PerHiMetric()), Short(-static_cast<double>(p.Y) * PerHiMetric())};
  }
  double Length(int32_t length) const { return mapping_.Mode == MM_HIMETRIC ? length * PerHiMetric() : length; }

  void Begin(uint16_t function) {
    recordStart_ = body_.Size();
    body_.U32(0);
    body_.U16(function);
  }
  void End() {
    body_.PadTo(2);
    const auto words = static_cast<uint32_t>((body_.Size() - recordStart_) / 2);
    body_.PatchU32(recordStart_, words);
    maxRecordWords_ = std::max(maxRecordWords_, words);
  }

  void U16Record(uint16_t function, uint16_t value) {
    Begin(function);
    body_.U16(value);
    End();
  }
  void U32Record(uint16_t function, uint32_t value) {
    Begin(function);
    body_.U32(value);
    End();
  }
  // The format stores y before x.
  void PointRecord(uint16_t function, int32_t first, int32_t second) {
    Begin(function);
    body_.I16(static_cast<int16_t>(first));
    body_.I16(static_cast<int16_t>(second));
    End();
  }
  void BoxFields(TRect box) {
    const TPoint a = Picture({box.Left, box.Top}), b = Picture({box.Right, box.Bottom});
    body_.I16(static_cast<int16_t>(b.Y));
    body_.I16(static_cast<int16_t>(b.X));
    body_.I16(static_cast<int16_t>(a.Y));
    body_.I16(static_cast<int16_t>(a.X));
  }
  void BoxRecord(uint16_t function, TRect box) {
    Begin(function);
    BoxFields(box);
    End();
  }
  void ArcRecord(uint16_t function, TRect box, TPoint from, TPoint to) {
    const TPoint start = Picture(from), end = Picture(to);
    Begin(function);
    body_.I16(static_cast<int16_t>(end.Y));
    body_.I16(static_cast<int16_t>(end.X));
    body_.I16(static_cast<int16_t>(start.Y));
    body_.I16(static_cast<int16_t>(start.X));
    BoxFields(box);
    End();
    // Some readers leave the current position at the arc's end.
    position_.reset();
  }
  void Points(uint16_t function, std::span<const TPoint> points) {
    Begin(function);
    body_.U16(static_cast<uint16_t>(points.size()));
    for (const TPoint& p : points) {
      body_.I16(static_cast<int16_t>(p.X));
      body_.I16(static_cast<int16_t>(p.Y));
    }
    End();
  }

  const TPictureFrame& frame_;
  TByteWriter body_;
  std::size_t recordStart_ = 0;
  uint32_t maxRecordWords_ = 0;
  TGdiMapping mapping_;
  std::optional<TPoint> position_;
};

}  // namespace

std::string WritePlaceableWmf(const TDisplayListCanvas& picture, const TPictureFrame& frame) {
  TWmfWriter writer(frame);
  const uint32_t objects = TranslateToGdi(picture, frame, 0, writer);
  return writer.Result(objects);
}

}  // namespace nyplot
