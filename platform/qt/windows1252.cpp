#include "platform/qt/windows1252.h"

#include <cstdint>

#include "platform/windows1252.h"

namespace nyplot {

QString FromWindows1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) text.append(QChar(Windows1252ToUnicode(static_cast<uint8_t>(c))));
  return text;
}

}  // namespace nyplot
