// The character sets a label's bytes are read in.
#ifndef NYPLOT_CHARACTER_SETS_H
#define NYPLOT_CHARACTER_SETS_H

#include "text_and_curve_state.h"

namespace nyplot {

// The Windows-1252 character a label byte stands for in the selected set,
// or 0 for a byte that the set does not print (its control codes).
unsigned char label_character(const CharacterSets& sets, unsigned char byte);

}  // namespace nyplot

#endif
