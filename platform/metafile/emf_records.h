// Record types and fixed values of the enhanced metafile format, as the
// writer and the structural reader use them.
#ifndef NYPLOT_PLATFORM_METAFILE_EMF_RECORDS_H
#define NYPLOT_PLATFORM_METAFILE_EMF_RECORDS_H

#include <cstdint>

namespace nyplot::emf {

constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_POLYGON = 3;
constexpr uint32_t EMR_POLYLINETO = 6;
constexpr uint32_t EMR_SETWINDOWEXTEX = 9;
constexpr uint32_t EMR_SETWINDOWORGEX = 10;
constexpr uint32_t EMR_SETVIEWPORTEXTEX = 11;
constexpr uint32_t EMR_SETVIEWPORTORGEX = 12;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_SETMAPMODE = 17;
constexpr uint32_t EMR_SETBKMODE = 18;
constexpr uint32_t EMR_SETPOLYFILLMODE = 19;
constexpr uint32_t EMR_SETTEXTALIGN = 22;
constexpr uint32_t EMR_SETTEXTCOLOR = 24;
constexpr uint32_t EMR_SETBKCOLOR = 25;
constexpr uint32_t EMR_MOVETOEX = 27;
constexpr uint32_t EMR_SETMITERLIMIT = 58;
constexpr uint32_t EMR_SELECTOBJECT = 37;
constexpr uint32_t EMR_CREATEPEN = 38;
constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr uint32_t EMR_DELETEOBJECT = 40;
constexpr uint32_t EMR_ELLIPSE = 42;
constexpr uint32_t EMR_RECTANGLE = 43;
constexpr uint32_t EMR_ARC = 45;
constexpr uint32_t EMR_PIE = 47;
constexpr uint32_t EMR_LINETO = 54;
constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr uint32_t EMR_EXTTEXTOUTW = 84;
constexpr uint32_t EMR_POLYGON16 = 86;
constexpr uint32_t EMR_POLYLINETO16 = 89;
constexpr uint32_t EMR_CREATEDIBPATTERNBRUSHPT = 94;
constexpr uint32_t EMR_EXTCREATEPEN = 95;

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kVersion = 0x00010000;
// The header with both extensions (pixel format and micrometres).
constexpr uint32_t kHeaderSize = 108;
constexpr uint32_t kGraphicsModeCompatible = 1;
// Stock objects, selected before our own objects are deleted at the end.
constexpr uint32_t kWhiteBrush = 0x80000000;
constexpr uint32_t kBlackPen = 0x80000007;
constexpr uint32_t kSystemFont = 0x8000000D;

}  // namespace nyplot::emf

#endif
