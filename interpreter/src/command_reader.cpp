#include "command_reader.h"

#include <string>

#include "messages.h"
#include "number_reader.h"

namespace nyplot {
namespace {

// Beyond this many characters a command is reported as over-long.
constexpr long kOverlongReport = 18800;
// The mnemonic, the parameters and the closing NUL must fit.
constexpr std::size_t kParameterCapacity = kCommandBufferSize - 3;

char upper(int c) {
  if (c == PlotStream::kEnd) return static_cast<char>(0xFF);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return static_cast<char>(c);
}

constexpr int kEscape = 0x1B;

// Reads `count` bytes past, as they are: binary data has no line ends.
void skip_bytes(PlotStream& in, int64_t count) {
  for (int64_t i = 0; i < count && in.get_raw() != PlotStream::kEnd; ++i) {
  }
}

// ESC*c#W: a fill pattern of the printer's, which FT22 can fill with by
// the ID that ESC*c#G gave it before.
void read_pcl_pattern(CommandReader& reader, int64_t count) {
  // More than any pattern of 255 by 255 pixels needs is passed over.
  constexpr int64_t kLargestPattern = 12 + 255 * 32;
  std::string data;
  for (int64_t i = 0; i < count; ++i) {
    const int c = reader.in.get_raw();
    if (c == PlotStream::kEnd) return;
    if (i < kLargestPattern) data.push_back(static_cast<char>(c));
  }
  keep_pcl_pattern(*reader.pclPatterns, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

// A PCL escape sequence, after its ESC: two characters (ESC E), or a
// parameterised one (ESC % 0 B, ESC & l 1 o 2 A, ESC * b 80 W and the 80
// bytes of raster data that W announces). Its letters are no commands of
// the plot: the B of ESC%0B would otherwise start the next mnemonic.
void skip_escape_sequence(CommandReader& reader) {
  PlotStream& in = reader.in;
  const int first = in.get_raw();
  if (first == PlotStream::kEnd) return;
  if (first < '!' || first > '/') {
    // Two characters; a control code after the ESC is the plot's again.
    if (first < '0' || first > '~') in.unget();
    return;
  }
  const int group = in.get_raw();
  if (group == PlotStream::kEnd) return;
  if (group < '`' || group > '~') in.unget();  // ESC % has no group
  for (;;) {
    int c = in.get_raw();
    if (c == '+' || c == '-') c = in.get_raw();
    int64_t value = 0;
    for (; (c >= '0' && c <= '9') || c == '.'; c = in.get_raw())
      if (c != '.' && value < (int64_t{1} << 40)) value = value * 10 + (c - '0');
    if (c == PlotStream::kEnd) return;
    const bool pattern = first == '*' && group == 'c' && reader.pclPatterns != nullptr;
    if (pattern && (c == 'G' || c == 'g')) reader.pclPatterns->pclId = static_cast<int32_t>(value);
    const bool carriesData = c == 'W' || c == 'w' || (first == '&' && group == 'p' && c == 'X');
    if (carriesData && pattern)
      read_pcl_pattern(reader, value);
    else if (carriesData)
      skip_bytes(in, value);
    // A lower-case letter joins the next parameter, an upper-case one ends
    // the sequence.
    if (c >= '`' && c <= '~') continue;
    if (c < '@' || c > '^') in.unget();
    return;
  }
}

// Phase one: two mnemonic characters. False when a separator ends the
// phase early; it is consumed and nothing is executed.
bool read_mnemonic(CommandReader& reader) {
  int stored = 0;
  while (stored < 2) {
    const int c = reader.in.get();
    if (c == '\n' || c == '\f' || c == ' ') continue;
    if (c == kEscape) {
      skip_escape_sequence(reader);
      return false;
    }
    if (c == ';' || c == ':' || c == '<' || c == '=' || c == '>' || c == '_' ||
        (c >= 0 && static_cast<char>(c) == reader.labelTerminator))
      return false;
    reader.buffer[stored++] = upper(c);
  }
  return true;
}

class ParameterText {
 public:
  explicit ParameterText(CommandReader& reader) : reader_(reader) {}

  void store(int c) {
    if (length_ < kParameterCapacity) reader_.buffer[2 + length_++] = static_cast<char>(c);
  }
  // A list that ends in a comma ("SC0,10,0,10,;") names no empty last
  // parameter: the comma goes, with the blanks around it.
  void drop_trailing_comma() {
    std::size_t end = length_;
    while (end > 0 && reader_.buffer[2 + end - 1] == ' ') --end;
    if (end == 0 || reader_.buffer[2 + end - 1] != ',') return;
    while (end > 0 && (reader_.buffer[2 + end - 1] == ',' || reader_.buffer[2 + end - 1] == ' ')) --end;
    length_ = end;
  }
  // Every character read counts, stored or not, for the over-long report,
  // which a command gives once, where it first runs over.
  void count() {
    if (++read_ == kOverlongReport + 1 && reader_.option == 1)
      report(reader_.option, "Reading commands", "Buffer overflow at " + std::to_string(read_) + "\n");
  }
  void finish() { reader_.buffer[2 + length_] = '\0'; }

 private:
  CommandReader& reader_;
  std::size_t length_ = 0;
  long read_ = 0;
};

// Label text runs to the label terminator, which stays in the text with a
// ';' right after it. Control codes stay too: carriage returns and line
// feeds move the pen within the label, and the rest (a Ctrl-Z among them)
// are characters of the label, which end neither it nor the file. A NUL,
// which no label can show, is left out, so that it does not end the text.
// False when the file ends first: the label is dropped.
bool read_label_text(CommandReader& reader, ParameterText& text) {
  for (;;) {
    const int c = reader.in.get_raw();
    if (c == PlotStream::kEnd) return false;
    text.count();
    if (c == '\0') continue;
    text.store(c);
    if (static_cast<char>(c) == reader.labelTerminator) {
      const int next = reader.in.get();
      if (next == ';')
        text.store(next);
      else
        reader.in.unget();
      return true;
    }
  }
}

// A quoted string is passed over whole, up to its closing quote, so that
// the words in a comment or title never become commands; it stands in the
// parameters as one blank.
void skip_quoted_string(CommandReader& reader, ParameterText& text) {
  for (int c = reader.in.get(); c != '"' && c != PlotStream::kEnd; c = reader.in.get()) text.count();
  text.store(' ');
}

void read_parameters(CommandReader& reader, ParameterText& text) {
  for (;;) {
    const int c = reader.in.get();
    if (c != PlotStream::kEnd) text.count();
    if (c == '"') {
      skip_quoted_string(reader, text);
      continue;
    }
    if (!is_terminator(c)) {
      if (c != '\n' && c != '\f') text.store(c);
      continue;
    }
    text.drop_trailing_comma();
    if (c == ';' || c == ':')
      text.store(c);
    else
      reader.in.unget();  // the character starts the next command
    return;
  }
}

// CO without a quoted string is a comment up to its ';'.
bool is_bare_comment(CommandReader& reader) {
  int c = reader.in.get();
  while (c == ' ' || c == '\n' || c == '\f') c = reader.in.get();
  reader.in.unget();
  return c != '"';
}

void skip_bare_comment(CommandReader& reader, ParameterText& text) {
  for (int c = reader.in.get(); c != ';' && c != PlotStream::kEnd; c = reader.in.get()) {
    text.count();
    if (c == '"') skip_quoted_string(reader, text);
  }
}

// DT's terminator is the very next character; ';' (and the characters
// that cannot be one: NUL, line feed, ESC) put ETX back. The rest, the
// mode, is read as parameters after the terminator.
void read_terminator(CommandReader& reader, ParameterText& text) {
  const int c = reader.in.get();
  if (c == PlotStream::kEnd) {
    text.store(0xFF);
    return;
  }
  if (c == ';' || c == '\0' || c == '\n' || c == kEscape) {
    reader.labelTerminator = kDefaultLabelTerminator;
    if (c != ';') reader.in.unget();
    text.store(';');
    return;
  }
  reader.labelTerminator = static_cast<char>(c);
  text.store(c);
  read_parameters(reader, text);
}

// SM takes the very next character as its symbol, a quote or a letter as
// well; a ';', a blank or a control character turns symbol mode off.
void read_symbol(CommandReader& reader, ParameterText& text) {
  const int c = reader.in.get();
  if (c == PlotStream::kEnd || c == ';') return;
  if (c <= ' ' || c == 0x7F) {
    if (c != ' ' && c != '\n') reader.in.unget();
    return;
  }
  text.store(c);
  if (reader.in.get() != ';') reader.in.unget();
}

// The commands that read their pairs from the stream themselves, without a
// length limit.
bool reads_own_pairs(char m0, char m1) {
  if (m0 == 'P') return m1 == 'E' || m1 == 'A' || m1 == 'R' || m1 == 'D' || m1 == 'U';
  return m0 == 'B' && (m1 == 'Z' || m1 == 'R');
}

}  // namespace

const char* read_command(CommandReader& reader) {
  if (!read_mnemonic(reader)) return nullptr;
  char* const buffer = reader.buffer;
  const char m0 = buffer[0];
  const char m1 = buffer[1];
  if (reads_own_pairs(m0, m1)) {
    buffer[2] = '\0';
    return buffer;
  }
  ParameterText text(reader);
  // BL stores a label to print later, read as LB reads its text.
  if ((m0 == 'L' && m1 == 'B') || (m0 == 'B' && m1 == 'L')) {
    if (!read_label_text(reader, text)) return nullptr;
  } else if (m0 == 'D' && m1 == 'T') {
    read_terminator(reader, text);
  } else if (m0 == 'S' && m1 == 'M') {
    read_symbol(reader, text);
  } else if (m0 == 'C' && m1 == 'O' && is_bare_comment(reader)) {
    skip_bare_comment(reader, text);
  } else {
    read_parameters(reader, text);
  }
  text.finish();
  return buffer;
}

}  // namespace nyplot
