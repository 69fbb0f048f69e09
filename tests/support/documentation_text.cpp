/*
 * Loads files from the source tree and searches their text, so that tests can compare
 * documentation with the program. SourceFile supplies raw text, and ManPageText strips roff
 * escapes from it. Section, MentionsWord and TokensStartingWith then work on any such string.
 */
#include "documentation_text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nyplot::testing {
namespace {

// The cast matters: isalnum is undefined for negative char values, which UTF-8 bytes can be.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string SourceFile(const std::string& relativePath) {
  const std::string path = std::string(NYPLOT_SOURCE_DIR) + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ManPageText(const std::string& relativePath) {
  const std::string roff = SourceFile(relativePath);
  std::string text;
  // Copies plain characters and resolves escapes: \fB and \(aq vanish, while \- becomes a dash, so
  // "\fB\-x\fP" yields "-x".
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] != '\\' || i + 1 >= roff.size()) {
      text += roff[i];
      continue;
    }
    const char next = roff[++i];
    if (next == 'f' && i + 1 < roff.size()) {
      ++i;  // a font change: \fI, \fB, \fP, \fR
    } else if (next == '(' && i + 2 < roff.size()) {
      i += 2;  // a named character: \(aq, \(de
    } else {
      text += next;  // \- and the rest stand for themselves
    }
  }
  return text;
}

// The result includes the from marker but not the to marker. Without from it is empty; without to
// it runs to the end.
std::string Section(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Ignores case and wants whole words, so "pen" is not found in "pens". An edge of the word that is
// punctuation needs no boundary.
bool MentionsWord(const std::string& text, const std::string& word) {
  const std::string haystack = Lower(text);
  const std::string needle = Lower(word);
  for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
    const bool startsWord = at == 0 || !IsWordCharacter(haystack[at - 1]) || !IsWordCharacter(needle.front());
    const std::size_t end = at + needle.size();
    const bool endsWord = end == haystack.size() || !IsWordCharacter(haystack[end]) || !IsWordCharacter(needle.back());
    if (startsWord && endsWord) return true;
  }
  return false;
}

// Returns each token once, in order of first appearance.
std::vector<std::string> TokensStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> tokens;
  for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
    // With start "-", "--port" gives nothing: its second dash follows a dash, and its first fails
    // the check below because no letter or digit comes next.
    if (at > 0 && (IsWordCharacter(text[at - 1]) || text[at - 1] == '-')) continue;
    std::size_t end = at + start.size();
    while (end < text.size() && (IsWordCharacter(text[end]) || text[end] == '-')) ++end;
    if (end == at + start.size() || !IsWordCharacter(text[at + start.size()])) continue;
    const std::string token = text.substr(at, end - at);
    if (std::find(tokens.begin(), tokens.end(), token) == tokens.end()) tokens.push_back(token);
  }
  return tokens;
}

}  // namespace nyplot::testing
