/*
 * Reads the whole text as one 32-bit integer: the sign comes off first, then the prefix chooses
 * hexadecimal or decimal. The digit helpers refuse empty input and any foreign character, blanks
 * included. Decimal values must fit the signed range, while hexadecimal ones are taken as a bit
 * pattern.
 */
#include "app/settings/ini_integer.h"

namespace nyplot {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Tested after each digit, so the 64-bit value cannot overflow however long the text is, and
    // leading zeros do no harm.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

std::optional<uint64_t> ParseDecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Lets 2147483648 through, one more than INT32_MAX, because "-2147483648" needs it; the caller
    // refuses it without the minus.
    if (value > uint64_t{1} << 31) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int32_t> ParseIniInteger(std::string_view text) {
  const bool longEnoughForHexPrefix = text.size() > 2;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<uint32_t> bits;
  if (!text.empty() && text.front() == '$') {
    bits = ParseHex(text.substr(1));
  } else if (longEnoughForHexPrefix && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    bits = ParseHex(text.substr(2));
  } else {
    const std::optional<uint64_t> magnitude = ParseDecimal(text);
    if (!magnitude) return std::nullopt;
    if (!negative && *magnitude > INT32_MAX) return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude);
    return static_cast<int32_t>(value);
  }
  if (!bits) return std::nullopt;
  // Hexadecimal wraps like the 32-bit register it describes.
  const uint32_t value = negative ? static_cast<uint32_t>(0u - *bits) : *bits;
  // "$FFFFFFFF" and "-$1" both give -1.
  return static_cast<int32_t>(value);
}

}  // namespace nyplot
