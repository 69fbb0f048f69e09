// Cuts the plot file into commands: two mnemonic letters and the parameter
// text that belongs to them.
#ifndef NYPLOT_COMMAND_READER_H
#define NYPLOT_COMMAND_READER_H

#include <cstddef>

#include "fill_types.h"
#include "plot_stream.h"

namespace nyplot {

constexpr std::size_t kCommandBufferSize = 20000;
constexpr char kDefaultLabelTerminator = 3;  // ETX

struct CommandReader {
  PlotStream& in;
  char* buffer;            // kCommandBufferSize bytes
  char& labelTerminator;   // changed by DT, ends labels and mnemonics
  int option;              // 1 reports over-long commands
  // Where the fill patterns a plot downloads in PCL go (FT22 fills with
  // them); none, and they are passed over.
  RasterPatterns* pclPatterns = nullptr;
};

// The next command as NUL-terminated text (mnemonic upper-cased, then the
// parameters), or nullptr when a separator came first or a label met the end
// of the file. For PE, PA, PR, PD, PU, BZ and BR only the mnemonic is read:
// their parameters are read from the stream by the command itself. DT keeps
// its terminator as the first character of its parameters, SM its symbol.
const char* read_command(CommandReader& reader);

}  // namespace nyplot

#endif
