// Our $00BBGGRR colours as Qt's.
#ifndef NYPLOT_PLATFORM_QT_QT_COLOR_H
#define NYPLOT_PLATFORM_QT_QT_COLOR_H

#include <QColor>
#include <QRgb>

#include "platform/color.h"

namespace nyplot {

inline QRgb ToQRgb(TColor color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }
inline QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Qt's colours as ours; what Qt holds beyond 8 bits of red, green and blue
// (alpha, finer steps) has no place in a $00BBGGRR value.
inline TColor FromQRgb(QRgb rgb) {
  return RGB(static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)), static_cast<uint8_t>(qBlue(rgb)));
}
inline TColor FromQColor(const QColor& color) { return FromQRgb(color.rgb()); }

}  // namespace nyplot

#endif
