/*
 * Walks the text once from bracket pair to bracket pair, copying what lies between and replacing
 * each code by its byte.
 */
#include "app/settings/decode_escapes.h"

#include "app/settings/ini_integer.h"

namespace nyplot {

std::string DecodeEscapes(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('[', at);
    // A missing "[" also leaves close at npos, so one test covers both cases.
    const std::size_t close = open == std::string_view::npos ? open : text.find(']', open + 1);
    if (close == std::string_view::npos) {
      result += text.substr(at);
      break;
    }
    result += text.substr(at, open - at);
    // "[256]" gives byte 0 and "[-1]" byte 255.
    if (const auto code = ParseIniInteger(text.substr(open + 1, close - open - 1)))
      result += static_cast<char>(static_cast<uint32_t>(*code) & 0xFF);
    at = close + 1;
  }
  return result;
}

}  // namespace nyplot
