// nyview's --help and its manual page name the same switches, and the
// manual page the keys the keyboard list shows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/keyboard_keys.h"
#include "documentation_text.h"

namespace nyplot {
namespace {

// The switch a line of options begins with: "/L", "/N" of "/NPAGE",
// "--help". Empty for other lines.
std::string SwitchOfLine(std::string line) {
  for (const char* markup : {".BI ", ".BR ", ".B "})
    if (line.rfind(markup, 0) == 0) line = line.substr(std::string(markup).size());
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  line = line.substr(start);
  if (line.rfind("--", 0) == 0) return line.substr(0, line.find_first_of(" ,|"));
  if (line.size() >= 2 && line[0] == '/' && std::isupper(static_cast<unsigned char>(line[1]))) return line.substr(0, 2);
  return {};
}

std::set<std::string> SwitchesOf(const std::string& text) {
  std::set<std::string> switches;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (const std::string name = SwitchOfLine(line); !name.empty()) switches.insert(name);
  return switches;
}

TEST(UsageDocumentationTest, HelpAndManualPageNameTheSameSwitches) {
  const std::string usage = testing::Section(UsageText(), "\n", "Switches may");
  const std::string manual =
      testing::Section(testing::ManPageText("packaging/man/nyview.1"), ".SH OPTIONS", ".SH KEYS");
  ASSERT_FALSE(manual.empty());
  const std::set<std::string> expected = {"/L", "/P", "/Z", "/N", "--help", "--version"};
  EXPECT_EQ(SwitchesOf(usage), expected);
  EXPECT_EQ(SwitchesOf(manual), expected);
}

// The text a roff font request shows: ".B" parts its arguments by
// spaces, the alternating ones (".BR") run them together, quotes gone
// (".BR Insert \", keypad \" +" shows "Insert, keypad +").
std::string ShownArguments(const std::string& line) {
  std::vector<std::string> arguments;
  bool quoted = false;
  bool inArgument = false;
  const std::size_t space = line.find(' ');
  const std::string request = line.substr(0, space);
  for (std::size_t i = space == std::string::npos ? line.size() : space + 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
      if (!inArgument) arguments.emplace_back();
      inArgument = true;
    } else if (line[i] == ' ' && !quoted) {
      inArgument = false;
    } else {
      if (!inArgument) arguments.emplace_back();
      inArgument = true;
      arguments.back() += line[i];
    }
  }
  const std::string separator = request.size() == 2 ? " " : "";
  std::string shown;
  for (std::size_t i = 0; i < arguments.size(); ++i) shown += (i > 0 ? separator : "") + arguments[i];
  return shown;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The keys the tags of a manual page's KEYS section name, in lower case:
// "Cursor keys" is the key "cursor".
std::set<std::string> ManualKeys(const std::string& section) {
  std::set<std::string> keys;
  std::istringstream lines(section);
  bool tag = false;
  for (std::string line; std::getline(lines, line);) {
    if (tag) {
      std::string shown = ShownArguments(line) + ", ";
      for (std::size_t comma; (comma = shown.find(", ")) != std::string::npos; shown.erase(0, comma + 2)) {
        std::string key = Lower(shown.substr(0, comma));
        if (key.ends_with(" keys")) key.resize(key.size() - 5);
        keys.insert(key);
      }
    }
    tag = line == ".TP";
  }
  return keys;
}

TEST(UsageDocumentationTest, ManualPageNamesTheKeysOfTheKeyboardList) {
  std::set<std::string> listed;
  for (const TKeyRow& row : KeyboardKeys())
    for (const std::string& key : KeysOf(row)) listed.insert(Lower(key));
  const std::string manual = testing::Section(testing::ManPageText("packaging/man/nyview.1"), ".SH KEYS", ".SH FILES");
  ASSERT_FALSE(manual.empty());
  EXPECT_EQ(ManualKeys(manual), listed);
}

}  // namespace
}  // namespace nyplot
