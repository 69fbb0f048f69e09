// The project's own documentation read as a user reads it, so that tests
// can hold it against what the programs really accept.
#ifndef NYPLOT_TESTS_SUPPORT_DOCUMENTATION_TEXT_H
#define NYPLOT_TESTS_SUPPORT_DOCUMENTATION_TEXT_H

#include <string>
#include <vector>

namespace nyplot::testing {

// A file of the source tree (a manual page, the README, the packaging).
std::string SourceFile(const std::string& relativePath);
// A manual page's text without its roff escapes: "\-\-size" reads
// "--size", "\fIpage\fP" reads "page".
std::string ManPageText(const std::string& relativePath);
// The part of `text` from the first `from` up to the first `to` after it
// (to the end when there is none); empty when `from` is not there.
std::string Section(const std::string& text, const std::string& from, const std::string& to);
// Whether `word` stands in `text` as a word of its own, in any case: "emf"
// is in "PNG, EMF or WMF" and in "out.emf", not in "emfx".
bool MentionsWord(const std::string& text, const std::string& word);
// The tokens of `text` that begin with `start` followed by letters,
// digits and dashes, each once, in order: the options of a usage text.
std::vector<std::string> TokensStartingWith(const std::string& text, const std::string& start);

}  // namespace nyplot::testing

#endif
