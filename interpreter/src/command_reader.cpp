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

// Phase one: two mnemonic characters. False when a separator ends the
// phase early; it is consumed and nothing is executed.
bool read_mnemonic(CommandReader& reader) {
  int stored = 0;
  while (stored < 2) {
    const int c = reader.in.get();
    if (c == '\n' || c == '\f' || c == ' ') continue;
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
  void drop_trailing_comma() {
    if (length_ > 0 && reader_.buffer[2 + length_ - 1] == ',') --length_;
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
// ';' right after it. False when the file ends first: the label is dropped.
bool read_label_text(CommandReader& reader, ParameterText& text) {
  for (;;) {
    const int c = reader.in.get();
    if (c == PlotStream::kEnd) return false;
    text.count();
    if (c == '\n' || c == '\f') continue;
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

// `quotes`: whether a '"' starts a quoted string (SM takes a single
// character, which may be a quote).
void read_parameters(CommandReader& reader, ParameterText& text, bool quotes) {
  for (;;) {
    const int c = reader.in.get();
    if (c != PlotStream::kEnd) text.count();
    if (c == '"' && quotes) {
      skip_quoted_string(reader, text);
      continue;
    }
    if (!is_terminator(c)) {
      if (c != '\n' && c != '\f') text.store(c);
      continue;
    }
    if (c == ';' || c == ':') {
      text.store(c);
    } else {
      // The character starts the next command. A comma right before a P is
      // a list separator, not an empty last number.
      if (c == 'P') text.drop_trailing_comma();
      reader.in.unget();
    }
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

}  // namespace

const char* read_command(CommandReader& reader) {
  if (!read_mnemonic(reader)) return nullptr;
  char* const buffer = reader.buffer;
  const char m0 = buffer[0];
  const char m1 = buffer[1];
  // PE and the coordinate commands read their parameters from the stream
  // themselves, without a length limit.
  if (m0 == 'P' && (m1 == 'E' || m1 == 'A' || m1 == 'R' || m1 == 'D' || m1 == 'U')) {
    buffer[2] = '\0';
    return buffer;
  }
  if (m0 == 'D' && m1 == 'T') {
    const int c = reader.in.get();
    if (c != PlotStream::kEnd) reader.labelTerminator = static_cast<char>(c);
    buffer[2] = c == PlotStream::kEnd ? static_cast<char>(0xFF) : static_cast<char>(c);
    buffer[3] = '\0';
    return buffer;
  }
  ParameterText text(reader);
  if (m0 == 'L' && m1 == 'B') {
    if (!read_label_text(reader, text)) return nullptr;
  } else if (m0 == 'C' && m1 == 'O' && is_bare_comment(reader)) {
    skip_bare_comment(reader, text);
  } else {
    read_parameters(reader, text, !(m0 == 'S' && m1 == 'M'));
  }
  text.finish();
  return buffer;
}

}  // namespace nyplot
