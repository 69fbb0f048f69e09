// Our $00BBGGRR colours as Qt's.
#ifndef NYPLOT_PLATFORM_QT_QT_COLOR_H
#define NYPLOT_PLATFORM_QT_QT_COLOR_H

#include <QColor>
#include <QRgb>

#include "platform/color.h"

namespace nyplot {

inline QRgb ToQRgb(TColor color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }
inline QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

}  // namespace nyplot

#endif
