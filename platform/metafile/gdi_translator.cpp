#include "platform/metafile/gdi_translator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/units.h"

namespace nyplot {
namespace {

// Slots are taken lowest first and given back on deletion, which is how
// the old format's playback places objects: both formats then agree on
// every number.
class TSlotTable {
 public:
  explicit TSlotTable(uint32_t first) : first_(first) {}
  uint32_t Take() {
    uint32_t slot = first_;
    while (std::find(used_.begin(), used_.end(), slot) != used_.end()) ++slot;
    used_.push_back(slot);
    highWater_ = std::max(highWater_, slot + 1);
    return slot;
  }
  void Give(uint32_t slot) { std::erase(used_, slot); }
  const std::vector<uint32_t>& Used() const { return used_; }
  uint32_t HighWater() const { return std::max(highWater_, first_); }

 private:
  uint32_t first_;
  uint32_t highWater_ = 0;
  std::vector<uint32_t> used_;
};

// One kind of object (pen, brush, font) and the one of it selected now.
template <typename Object>
struct TSelected {
  std::optional<Object> Value;
  uint32_t Slot = 0;
  bool Stale = false;  // to be made again even when it looks the same
};

uint32_t PenStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::psSolid: return gdi::PS_SOLID;
    case TPenStyle::psDash: return gdi::PS_DASH;
    case TPenStyle::psDot: return gdi::PS_DOT;
    case TPenStyle::psDashDot: return gdi::PS_DASHDOT;
    case TPenStyle::psDashDotDot: return gdi::PS_DASHDOTDOT;
    case TPenStyle::psClear: return gdi::PS_NULL;
  }
  return gdi::PS_SOLID;
}

// The formats' ends and joins: they have no triangles, and round ones
// reach as far along the line.
uint32_t EndCap(TLineEnd end) {
  switch (end) {
    case TLineEnd::leButt: return gdi::PS_ENDCAP_FLAT;
    case TLineEnd::leSquare: return gdi::PS_ENDCAP_SQUARE;
    case TLineEnd::leTriangular:
    case TLineEnd::leRound: return gdi::PS_ENDCAP_ROUND;
  }
  return gdi::PS_ENDCAP_FLAT;
}

uint32_t Join(TLineJoin join) {
  switch (join) {
    case TLineJoin::ljMitered:
    case TLineJoin::ljMiteredBeveled: return gdi::PS_JOIN_MITER;
    case TLineJoin::ljBeveled:
    case TLineJoin::ljNone: return gdi::PS_JOIN_BEVEL;
    case TLineJoin::ljTriangular:
    case TLineJoin::ljRound: return gdi::PS_JOIN_ROUND;
  }
  return gdi::PS_JOIN_MITER;
}

bool Mitered(const TPen& pen) {
  return pen.Shape && (pen.Shape->Join == TLineJoin::ljMitered || pen.Shape->Join == TLineJoin::ljMiteredBeveled);
}

// Shares of a character's em in a usual sans face: its capitals' height,
// its ascent (from the base line to the top of the cell the formats place
// text by).
constexpr double kCapHeightPerEm = 0.716;
constexpr double kAscentPerEm = 0.905;

// The brush a canvas brush paints with: a pattern paints its own colours
// whatever the style says, and a pattern of one colour is that colour.
TGdiBrush BrushOf(const TBrush& brush) {
  if (brush.Pattern) {
    if (brush.Pattern->Uniform()) return {gdi::BS_SOLID, brush.Pattern->Pixels[0], {}};
    return {gdi::BS_DIBPATTERNPT, brush.Color, brush.Pattern};
  }
  if (brush.Style == TBrushStyle::bsClear) return {gdi::BS_NULL, brush.Color, {}};
  return {gdi::BS_SOLID, brush.Color, {}};
}

TGdiFont FontOf(const TFont& font) {
  TGdiFont gdiFont;
  gdiFont.Height = font.Height;
  gdiFont.Width = font.Width;
  gdiFont.Escapement = font.Escapement;
  gdiFont.Weight = font.Style & static_cast<uint8_t>(TFontStyle::fsBold) ? gdi::FW_BOLD : gdi::FW_NORMAL;
  // The metafile's fonts cannot lean by an angle: a forward slant is their
  // italic.
  gdiFont.Italic = (font.Style & static_cast<uint8_t>(TFontStyle::fsItalic)) || font.Slant > 0;
  gdiFont.Underline = font.Style & static_cast<uint8_t>(TFontStyle::fsUnderline);
  gdiFont.StrikeOut = font.Style & static_cast<uint8_t>(TFontStyle::fsStrikeOut);
  gdiFont.Face = font.Name;
  return gdiFont;
}

TRect Normalized(TPoint a, TPoint b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Arcs whose two rays point the same way are whole ellipses on the canvas;
// the formats' own arcs would leave them to the reader's taste.
bool SameRay(TRect box, TPoint a, TPoint b) {
  const double cx = (static_cast<double>(box.Left) + box.Right) / 2;
  const double cy = (static_cast<double>(box.Top) + box.Bottom) / 2;
  const double ax = a.X - cx, ay = a.Y - cy, bx = b.X - cx, by = b.Y - cy;
  const double cross = ax * by - ay * bx;
  const double dot = ax * bx + ay * by;
  const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
  if (lengths == 0) return true;
  return std::fabs(cross) <= 1e-9 * lengths && dot > 0;
}

class TGdiTranslator {
 public:
  TGdiTranslator(const TDisplayListCanvas& picture, const TPictureFrame& frame, uint32_t firstSlot,
                 TGdiRecorder& recorder)
      : picture_(picture), frame_(frame), slots_(firstSlot), recorder_(recorder) {}

  uint32_t Run() {
    uint32_t applied = UINT32_MAX;
    for (const TDrawCommand& command : picture_.Commands()) {
      if (command.State != applied) {
        ApplyMapping(picture_.States()[command.State]);
        applied = command.State;
      }
      Play(command, picture_.States()[command.State]);
    }
    FlushLines();
    recorder_.Finish(slots_.Used());
    return slots_.HighWater();
  }

 private:
  void Play(const TDrawCommand& command, const TDrawState& state) {
    const std::span<const TPoint> p = picture_.Points(command);
    switch (command.Op) {
      case TDrawOp::MoveTo: MoveTo(p[0], state); break;
      case TDrawOp::LineTo: LineTo(p[0], state); break;
      case TDrawOp::Rectangle:
        Shape(state.Pen, BrushOf(state.Brush));
        recorder_.Rectangle(Normalized(p[0], p[1]));
        break;
      case TDrawOp::FillRect: FillRect(Normalized(p[0], p[1]), state); break;
      case TDrawOp::Arc: ArcShape(false, p, state); break;
      case TDrawOp::Pie: ArcShape(true, p, state); break;
      case TDrawOp::Polygon:
        if (p.size() < 2) break;
        Shape(state.Pen, BrushOf(state.Brush));
        recorder_.Polygon(p);
        break;
      case TDrawOp::TextOut: Text(p[0], picture_.Text(command), state); break;
      case TDrawOp::FramedCharacter: FramedCharacter(p, picture_.Text(command), state); break;
    }
  }

  TGdiMapping MappingOf(const TDrawState& state) const {
    if (state.MapMode == MM_HIMETRIC) return {MM_HIMETRIC, {}, {}};
    if (state.MapMode != MM_ANISOTROPIC) return {MM_TEXT, {}, {}};
    TPoint extent = state.WindowExtent;
    if (extent.X == 0 || extent.Y == 0) extent = {std::max(frame_.Width, 1), std::max(frame_.Height, 1)};
    return {MM_ANISOTROPIC, extent, extent};
  }

  void ApplyMapping(const TDrawState& state) {
    const TGdiMapping mapping = MappingOf(state);
    if (mapping_ && *mapping_ == mapping) return;
    FlushLines();
    mapping_ = mapping;
    recorder_.SetMapping(mapping);
    // Pen widths are logical units: a pen made for the old mapping would
    // draw at another width now.
    pen_.Stale = true;
  }

  // Pen widths on the canvas are device pixels whatever the mapping. A
  // pen shaped by its plot is a geometric one.
  TGdiPen PenOf(const TPen& pen) const {
    int32_t width = std::max<int32_t>(pen.Width, 1);
    if (mapping_ && mapping_->Mode == MM_HIMETRIC)
      width = static_cast<int32_t>(std::lround(width * kHiMetricPerInch / frame_.DotsPerInch));
    uint32_t style = PenStyle(pen.Style);
    if (style == gdi::PS_NULL) return {gdi::PS_NULL, 0, clBlack};
    if (pen.Shape) style |= gdi::PS_GEOMETRIC | EndCap(pen.Shape->End) | Join(pen.Shape->Join);
    return {style, width, pen.Color};
  }

  void SelectMiterLimit(const TPen& pen) {
    if (!Mitered(pen) || pen.Shape->MiterLimit == miterLimit_) return;
    FlushLines();
    miterLimit_ = pen.Shape->MiterLimit;
    recorder_.SetMiterLimit(miterLimit_);
  }

  template <typename Object, typename Create>
  void Select(TSelected<Object>& selected, const Object& wanted, Create create) {
    if (selected.Value && !selected.Stale && *selected.Value == wanted) return;
    const uint32_t slot = slots_.Take();
    create(slot, wanted);
    recorder_.SelectObject(slot);
    if (selected.Value) {
      recorder_.DeleteObject(selected.Slot);
      slots_.Give(selected.Slot);
    }
    selected.Value = wanted;
    selected.Slot = slot;
    selected.Stale = false;
  }

  void SelectPen(const TGdiPen& pen) {
    Select(pen_, pen, [this](uint32_t slot, const TGdiPen& value) { recorder_.CreatePen(slot, value); });
  }
  void SelectBrush(const TGdiBrush& brush) {
    Select(brush_, brush, [this](uint32_t slot, const TGdiBrush& value) { recorder_.CreateBrush(slot, value); });
  }
  void SelectFont(const TGdiFont& font) {
    Select(font_, font, [this](uint32_t slot, const TGdiFont& value) { recorder_.CreateFont(slot, value); });
  }

  void Shape(const TPen& pen, const TGdiBrush& brush) {
    FlushLines();
    SelectMiterLimit(pen);
    SelectPen(PenOf(pen));
    SelectBrush(brush);
  }

  void MoveTo(TPoint to, const TDrawState& state) {
    // A move to where the chain stands keeps the chain going, unless its
    // lines are not to be joined.
    const bool joined = !state.Pen.Shape || state.Pen.Shape->Join != TLineJoin::ljNone;
    if (joined && !chain_.empty() && to == chain_.back()) return;
    FlushLines();
    position_ = to;
  }

  void LineTo(TPoint to, const TDrawState& state) {
    const TGdiPen pen = PenOf(state.Pen);
    if (pen.Style == gdi::PS_NULL) {
      FlushLines();
      position_ = to;
      return;
    }
    const bool newLimit = Mitered(state.Pen) && state.Pen.Shape->MiterLimit != miterLimit_;
    if (!pen_.Value || pen_.Stale || !(*pen_.Value == pen) || newLimit) {
      FlushLines();
      SelectMiterLimit(state.Pen);
      SelectPen(pen);
    }
    if (chain_.empty()) chainStart_ = position_;
    chain_.push_back(to);
    position_ = to;
  }

  void FlushLines() {
    if (chain_.empty()) return;
    recorder_.Lines(chainStart_, chain_);
    chain_.clear();
  }

  // The canvas fills without an outline, with the brush colour even when
  // the brush is hollow. Without a pen the formats leave out the last row
  // and column, which one more of each gives back.
  void FillRect(TRect box, const TDrawState& state) {
    if (mapping_ && mapping_->Mode != MM_HIMETRIC) {
      // Fills beyond the picture show nothing, and some readers size the
      // picture by what its records cover.
      box = {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, frame_.Width),
             std::min(box.Bottom, frame_.Height)};
      if (box.Left >= box.Right || box.Top >= box.Bottom) return;
    }
    TGdiBrush brush = BrushOf(state.Brush);
    if (brush.Style == gdi::BS_NULL) brush.Style = gdi::BS_SOLID;
    Shape({clBlack, TPenStyle::psClear, 0}, brush);
    if (mapping_ && mapping_->Mode != MM_HIMETRIC) {
      ++box.Right;
      ++box.Bottom;
    }
    recorder_.Rectangle(box);
  }

  void ArcShape(bool pie, std::span<const TPoint> p, const TDrawState& state) {
    // Readers take the box's corners as they come; the formats mean the
    // box whatever order they are in.
    const TRect box = Normalized(p[0], p[1]);
    if (SameRay(box, p[2], p[3])) {
      Shape(state.Pen, pie ? BrushOf(state.Brush) : TGdiBrush{gdi::BS_NULL, clWhite, {}});
      recorder_.Ellipse(box);
      return;
    }
    if (pie) {
      Shape(state.Pen, BrushOf(state.Brush));
      recorder_.Pie(box, p[2], p[3]);
    } else {
      FlushLines();
      SelectPen(PenOf(state.Pen));
      recorder_.Arc(box, p[2], p[3]);
    }
  }

  // The formats have no glyph outlines: the character is written in a
  // font of the frame's size, turned as the frame is, from the top of its
  // cell above the frame's base line.
  void FramedCharacter(std::span<const TPoint> p, const std::string& text, TDrawState state) {
    const double ax = p[1].X, ay = p[1].Y, ux = p[2].X, uy = p[2].Y;
    const double across = std::hypot(ax, ay);
    if (!(across > 0)) return;
    // The frame's height at right angles to its base line, towards `up`.
    const double nx = -ay / across, ny = ax / across;
    const double side = nx * ux + ny * uy >= 0 ? 1 : -1;
    const double capHeight = std::fabs(nx * ux + ny * uy);
    if (!(capHeight > 0)) return;
    const double em = capHeight / kCapHeightPerEm;
    const bool yUp = mapping_ && mapping_->Mode == MM_HIMETRIC;
    const double degrees = std::atan2(yUp ? ay : -ay, ax) * 180 / std::numbers::pi;
    state.Font.Height = -std::max<int32_t>(1, static_cast<int32_t>(std::lround(em)));
    state.Font.Width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(across)));
    state.Font.Escapement = static_cast<int32_t>(std::lround(degrees * 10));
    // A frame that leans forward is the formats' italic.
    const double lean = (ax * ux + ay * uy) / across;
    state.Font.Slant = lean > capHeight * 0.05 ? 1 : 0;
    state.Brush.Style = TBrushStyle::bsClear;
    const double top = side * kAscentPerEm * em;
    Text({static_cast<int32_t>(std::lround(p[0].X + nx * top)), static_cast<int32_t>(std::lround(p[0].Y + ny * top))},
         text, state);
  }

  void Text(TPoint at, const std::string& text, const TDrawState& state) {
    FlushLines();
    SelectFont(FontOf(state.Font));
    if (textColor_ != state.Font.Color) {
      recorder_.SetTextColor(state.Font.Color);
      textColor_ = state.Font.Color;
    }
    // A hollow brush draws the text alone, any other on a box of its colour.
    const uint32_t mode = state.Brush.Style == TBrushStyle::bsClear ? gdi::TRANSPARENT : gdi::OPAQUE;
    const TColor background = mode == gdi::OPAQUE ? state.Brush.Color : clWhite;
    if (backgroundMode_ != mode || (mode == gdi::OPAQUE && background_ != background)) {
      recorder_.SetBackground(mode, background);
      backgroundMode_ = mode;
      background_ = background;
    }
    recorder_.TextOut(at, text);
  }

  const TDisplayListCanvas& picture_;
  const TPictureFrame& frame_;
  TSlotTable slots_;
  TGdiRecorder& recorder_;
  std::optional<TGdiMapping> mapping_;
  TSelected<TGdiPen> pen_;
  TSelected<TGdiBrush> brush_;
  TSelected<TGdiFont> font_;
  std::optional<TColor> textColor_;
  std::optional<uint32_t> backgroundMode_;
  TColor background_ = clWhite;
  double miterLimit_ = gdi::kDefaultMiterLimit;
  TPoint position_;
  TPoint chainStart_;
  std::vector<TPoint> chain_;
};

}  // namespace

uint32_t TranslateToGdi(const TDisplayListCanvas& picture, const TPictureFrame& frame, uint32_t firstSlot,
                        TGdiRecorder& recorder) {
  return TGdiTranslator(picture, frame, firstSlot, recorder).Run();
}

}  // namespace nyplot
