// Label texts are Windows-1252 bytes; Qt draws Unicode.
#ifndef NYPLOT_PLATFORM_QT_WINDOWS1252_H
#define NYPLOT_PLATFORM_QT_WINDOWS1252_H

#include <QString>
#include <string>

namespace nyplot {

QString FromWindows1252(const std::string& bytes);

}  // namespace nyplot

#endif
