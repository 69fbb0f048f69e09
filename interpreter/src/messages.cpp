#include "messages.h"

#include <charconv>
#include <cstdio>

namespace nyplot {

void report(int option, const std::string& title, const std::string& text) {
  if (option != kOptionReport) return;
  std::string line = title + ": " + text;
  if (line.empty() || line.back() != '\n') line += '\n';
  std::fputs(line.c_str(), stderr);
}

std::string two_decimals(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc{}) return "0.00";
  return std::string(text, result.ptr);
}

}  // namespace nyplot
