// What the curve, symbol and label commands keep between commands: the
// chord tolerance mode, the symbol of symbol mode, the character sets, the
// way labels are laid out and where the last label left off.
#ifndef NYPLOT_TEXT_AND_CURVE_STATE_H
#define NYPLOT_TEXT_AND_CURVE_STATE_H

#include <cstdint>
#include <string>

namespace nyplot {

// CT: whether the chord parameter of an arc is an angle in degrees or the
// largest distance in current units between a chord and its arc.
struct CurveSettings {
  bool chordIsDeviation = false;
};

// CS, CA and SD, AD kind 1 name a set by number; SS, SA (and SI, SO inside
// a label) choose which of the two the text is in.
struct CharacterSets {
  int32_t standard = 0;
  int32_t alternate = 0;
  bool alternateSelected = false;
};

// How label text is placed, beyond size, direction and origin.
struct LabelLayout {
  float slant = 0;               // SL: tangent of the lean, positive to the right
  float extraSpaceWidth = 0;     // ES: share of a character cell added after each character
  float extraSpaceHeight = 0;    // ES: share of a line added to each line feed
  int32_t path = 0;              // DV: 0 right, 1 down, 2 left, 3 up, against the direction
  bool reverseLineFeed = false;  // DV: line feeds go the other way
  bool printTerminator = false;  // DT mode 0: the terminator is part of the text
  bool transparentData = false;  // TD1: control codes are characters, not moves
};

// Where the last label left the pen, and the carriage return point it
// returns to. A label that starts where the last one ended continues it;
// any other pen position starts a label of its own there.
struct LabelRun {
  bool active = false;
  float crX = 0, crY = 0;    // carriage return point, pen plotter units
  float penX = 0, penY = 0;  // where the last label left the pen
};

struct TextAndCurveState {
  CurveSettings curves;
  char symbol = 0;  // SM: the character drawn at every point; 0 when off
  CharacterSets sets;
  LabelLayout layout;
  LabelRun run;
  std::string bufferedLabel;  // BL's text, for PB
};

}  // namespace nyplot

#endif
