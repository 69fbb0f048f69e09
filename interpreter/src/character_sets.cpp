// CS and CA, or SD and AD with kind 1, name the standard and the alternate
// character set; SS and SA (and SI and SO inside a label) choose between
// them. Roman-8 is the set that changes what a byte shows: plots that
// select it write accented letters and signs (a minus as 0xF6) in its
// upper half. Every other set leaves the bytes as they are, as without a
// selection.
#include "character_sets.h"

#include "commands.h"
#include "number_reader.h"
#include "roman8.h"

namespace nyplot {
namespace {

constexpr int32_t kRoman8 = 277;          // the symbol set 8U
constexpr int32_t kRoman8Extensions = 7;  // Roman-8's upper half in 7 bits
constexpr int32_t kSymbolSetKind = 1;

int32_t& set_named(CharacterSets& sets, bool alternate) { return alternate ? sets.alternate : sets.standard; }

}  // namespace

unsigned char label_character(const CharacterSets& sets, unsigned char byte) {
  const int32_t set = sets.alternateSelected ? sets.alternate : sets.standard;
  if (set == kRoman8) {
    if (byte >= 0x80 && byte < 0xA0) return 0;
    return roman8_to_windows1252(byte);
  }
  if (set == kRoman8Extensions && byte > ' ' && byte < 0x7F) return roman8_to_windows1252(byte + 0x80);
  return byte;
}

// CS set, CA set; without a number, set 0.
void character_set(Interpreter& run, const char* params, bool alternate) {
  const char* cursor = params;
  set_named(run.state.text.sets, alternate) = read_integer(cursor);
}

// SD, AD kind,value,...: of the font's attributes only the symbol set
// (kind 1) matters here; the face, pitch and height are the viewer's. No
// parameters give the default font, in the default set.
void font_definition(Interpreter& run, const char* params, bool alternate) {
  int32_t& set = set_named(run.state.text.sets, alternate);
  if (has_no_digit(params)) {
    set = 0;
    return;
  }
  const char* cursor = params;
  while (!is_terminator(*cursor)) {
    const char* before = cursor;
    const float kind = read_number(cursor);
    const float value = read_number(cursor);
    if (cursor == before) break;
    if (kind == kSymbolSetKind) set = truncated(value);
  }
}

void select_set(Interpreter& run, bool alternate) { run.state.text.sets.alternateSelected = alternate; }

}  // namespace nyplot
