// The drawing of a display list as the graphics calls both metafile
// formats record: objects created into numbered slots and selected,
// mapping, text settings and drawing primitives. The translator makes the
// calls; the EMF and WMF writers turn them into records.
#ifndef NYPLOT_PLATFORM_METAFILE_GDI_CALLS_H
#define NYPLOT_PLATFORM_METAFILE_GDI_CALLS_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace nyplot {

// What a picture is: its size in device units of the reference device,
// that device's resolution and the two comment texts.
struct TPictureFrame {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DotsPerInch = 96;
  std::string Creator;
  std::string Description;
};

// Values shared by both formats.
namespace gdi {
constexpr uint32_t PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5;
// A geometric pen's ends and joins, OR'ed into its style; round is 0.
constexpr uint32_t PS_ENDCAP_ROUND = 0x0000, PS_ENDCAP_SQUARE = 0x0100, PS_ENDCAP_FLAT = 0x0200;
constexpr uint32_t PS_JOIN_ROUND = 0x0000, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000;
constexpr uint32_t PS_GEOMETRIC = 0x00010000;
// What a device context starts with.
constexpr double kDefaultMiterLimit = 10;
constexpr uint32_t BS_SOLID = 0, BS_NULL = 1, BS_DIBPATTERNPT = 6;
constexpr uint32_t TRANSPARENT = 1, OPAQUE = 2;
constexpr uint32_t ALTERNATE = 1;
constexpr uint32_t DIB_RGB_COLORS = 0;
constexpr int32_t FW_NORMAL = 400, FW_BOLD = 700;
constexpr uint8_t ANSI_CHARSET = 0;
}  // namespace gdi

struct TGdiPen {
  // A line style; a geometric pen adds PS_GEOMETRIC, its end cap and join.
  uint32_t Style = gdi::PS_SOLID;
  int32_t Width = 1;  // logical units of the mapping in force
  TColor Color = clBlack;
  friend bool operator==(const TGdiPen&, const TGdiPen&) = default;
};

struct TGdiBrush {
  uint32_t Style = gdi::BS_SOLID;  // BS_SOLID, BS_NULL or BS_DIBPATTERNPT
  TColor Color = clWhite;
  std::optional<TBrushPattern> Pattern;
  friend bool operator==(const TGdiBrush&, const TGdiBrush&) = default;
};

struct TGdiFont {
  int32_t Height = -12;  // logical units; negative: character height
  int32_t Width = 0;
  int32_t Escapement = 0;  // tenths of a degree
  int32_t Weight = gdi::FW_NORMAL;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::string Face = "Arial";
  friend bool operator==(const TGdiFont&, const TGdiFont&) = default;
};

// MM_TEXT (1), MM_HIMETRIC (3) or MM_ANISOTROPIC (8) with window and
// viewport extents (equal: one logical unit is one device unit).
struct TGdiMapping {
  int32_t Mode = MM_TEXT;
  TPoint WindowExtent;
  TPoint ViewportExtent;
  friend bool operator==(const TGdiMapping&, const TGdiMapping&) = default;
};

// The bytes of an 8 x 8 pattern as a bottom-up 24-bit DIB: the
// BITMAPINFOHEADER and the rows, as both formats embed it.
std::string PatternDib(const TBrushPattern& pattern, std::size_t& headerSize);

class TGdiRecorder {
 public:
  virtual ~TGdiRecorder() = default;

  virtual void SetMapping(const TGdiMapping& mapping) = 0;
  // Objects go into the slot given, which is free; slots are handed out
  // lowest first, as the old format's playback fills its object table.
  virtual void CreatePen(uint32_t slot, const TGdiPen& pen) = 0;
  virtual void CreateBrush(uint32_t slot, const TGdiBrush& brush) = 0;
  virtual void CreateFont(uint32_t slot, const TGdiFont& font) = 0;
  virtual void SelectObject(uint32_t slot) = 0;
  virtual void DeleteObject(uint32_t slot) = 0;
  virtual void SetTextColor(TColor color) = 0;
  // The longest miter of mitered joins, in line widths; the old format
  // has no such setting.
  virtual void SetMiterLimit(double) {}
  virtual void SetBackground(uint32_t mode, TColor color) = 0;

  // Lines from `from` through every point of `to`; the writer moves the
  // current position to `from` first when it is elsewhere.
  virtual void Lines(TPoint from, std::span<const TPoint> to) = 0;
  virtual void Rectangle(TRect box) = 0;
  virtual void Ellipse(TRect box) = 0;
  virtual void Arc(TRect box, TPoint start, TPoint end) = 0;
  virtual void Pie(TRect box, TPoint start, TPoint end) = 0;
  virtual void Polygon(std::span<const TPoint> points) = 0;
  // Windows-1252 text, top left corner at `at`.
  virtual void TextOut(TPoint at, const std::string& text) = 0;
  // The picture is complete; `live` are the slots still holding objects.
  virtual void Finish(std::span<const uint32_t> live) = 0;
};

}  // namespace nyplot

#endif
