// nyview's --help and its manual page name the same switches.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"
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
  const std::string manual = testing::Section(testing::ManPageText("packaging/man/nyview.1"), ".SH OPTIONS", ".SH KEYS");
  ASSERT_FALSE(manual.empty());
  const std::set<std::string> expected = {"/L", "/P", "/Z", "/N", "--help", "--version"};
  EXPECT_EQ(SwitchesOf(usage), expected);
  EXPECT_EQ(SwitchesOf(manual), expected);
}

}  // namespace
}  // namespace nyplot
