// Hershey fonts in their .jhf text form, as Debian's hershey-fonts-data
// ships them. One glyph a line: a five-character glyph number, a
// three-character count of coordinate pairs, then the pairs, each two
// letters whose distance from 'R' is the coordinate (y grows downwards).
// The first pair holds the glyph's left and right edge; the pair " R"
// lifts the pen. A glyph too long for one line goes on over the lines
// that follow.
#ifndef NYPLOT_TOOLS_JHF_FONT_H
#define NYPLOT_TOOLS_JHF_FONT_H

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nyplot {

struct TJhfPoint {
  int X = 0;
  int Y = 0;  // downwards
};

struct TJhfGlyph {
  int Number = 0;
  int Left = 0;
  int Right = 0;
  std::vector<std::vector<TJhfPoint>> Strokes;  // pen-down runs, none for a blank
};

// A font file that is not in the form above; the message names the line.
class EJhfFormat : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every glyph of the file, in file order.
std::vector<TJhfGlyph> ReadJhfFont(std::istream& in);

}  // namespace nyplot

#endif
