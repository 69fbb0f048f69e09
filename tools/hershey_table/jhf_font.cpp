#include "jhf_font.h"

#include <cctype>
#include <string_view>

namespace nyplot {
namespace {

constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kCountWidth = 3;
constexpr std::size_t kHeaderWidth = kNumberWidth + kCountWidth;
constexpr char kZero = 'R';

[[noreturn]] void Fail(int line, const std::string& what) {
  throw EJhfFormat("line " + std::to_string(line) + ": " + what);
}

// A right-aligned decimal field; the glyph number may also be blank.
bool ReadField(std::string_view field, int& value) {
  value = 0;
  bool digits = false;
  for (const char c : field) {
    if (c == ' ' && !digits) continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
    digits = true;
  }
  return true;
}

int Coordinate(char c) { return c - kZero; }

bool IsCoordinate(char c) { return c > ' ' && c <= '~'; }

TJhfGlyph ParseGlyph(std::string_view text, int line) {
  TJhfGlyph glyph;
  int count = 0;
  if (!ReadField(text.substr(0, kNumberWidth), glyph.Number)) Fail(line, "the glyph number is not a number");
  ReadField(text.substr(kNumberWidth, kCountWidth), count);
  const std::string_view pairs = text.substr(kHeaderWidth);
  if (pairs.size() != 2 * static_cast<std::size_t>(count))
    Fail(line, "the glyph holds " + std::to_string(pairs.size() / 2) + " coordinate pairs, its count says " +
                   std::to_string(count));
  if (!IsCoordinate(pairs[0]) || !IsCoordinate(pairs[1])) Fail(line, "the glyph's edges are not coordinates");
  glyph.Left = Coordinate(pairs[0]);
  glyph.Right = Coordinate(pairs[1]);
  bool penUp = true;
  for (std::size_t i = 2; i < pairs.size(); i += 2) {
    const char x = pairs[i], y = pairs[i + 1];
    if (x == ' ' && y == kZero) {
      penUp = true;
      continue;
    }
    if (!IsCoordinate(x) || !IsCoordinate(y))
      Fail(line, "coordinate pair " + std::to_string(i / 2) + " holds a character that is no coordinate");
    if (penUp) glyph.Strokes.emplace_back();
    glyph.Strokes.back().push_back({Coordinate(x), Coordinate(y)});
    penUp = false;
  }
  return glyph;
}

// The characters a glyph's header promises.
std::size_t ExpectedLength(std::string_view text, int line) {
  if (text.size() < kHeaderWidth) Fail(line, "a glyph must start with its number and its count of coordinate pairs");
  int count = 0;
  if (!ReadField(text.substr(kNumberWidth, kCountWidth), count) || count < 1)
    Fail(line, "the count of coordinate pairs is not a positive number");
  return kHeaderWidth + 2 * static_cast<std::size_t>(count);
}

}  // namespace

std::vector<TJhfGlyph> ReadJhfFont(std::istream& in) {
  std::vector<TJhfGlyph> glyphs;
  std::string line, glyphText;
  int lineNumber = 0, glyphLine = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (glyphText.empty()) {
      if (line.empty()) continue;
      glyphLine = lineNumber;
    }
    glyphText += line;
    const std::size_t expected = ExpectedLength(glyphText, glyphLine);
    if (glyphText.size() < expected) continue;
    glyphs.push_back(ParseGlyph(glyphText, glyphLine));
    glyphText.clear();
  }
  if (!glyphText.empty()) Fail(glyphLine, "the file ends inside the glyph that starts here");
  return glyphs;
}

}  // namespace nyplot
