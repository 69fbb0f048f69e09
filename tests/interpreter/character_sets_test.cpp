// CS, CA, SD, AD, SS, SA and SO, SI in labels: Roman-8 where the plot
// selects it, the bytes as they are otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "corpus.h"
#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::run_on_name;
using testing::run_on_text;

TEST(CharacterSets, LabelBytesInTheSelectedSet) {
  struct Case {
    std::string name;
    std::string plot;
    std::string text;  // Windows-1252
  };
  const std::string upper = "\xF6\xC5\xB3\xDE\xFC\xAF\xFF";
  const Case cases[] = {
      {"without a selection the bytes stay", "LB" + upper + "\x03", upper},
      // The dash plotting programs write as a minus, e acute, degree, sharp
      // s; the square, the lira and the undefined 0xFF as their look-alikes.
      {"Roman-8 by CS", "CS277;LB" + upper + "\x03", "\x96\xE9\xB0\xDF\x95\xA3 "},
      {"Roman-8 by SD", "SD1,277,2,1,4,18;LB\xF6\x03", "\x96"},
      {"Roman-8's control codes print nothing", "CS277;LBa\x85" "b\x03", "ab"},
      {"the lower half is ASCII", "CS277;LBAz~\x03", "Az~"},
      {"other sets leave the bytes", "CS0;LB\xF6\x03SD1,14;LB\xF6\x03", "\xF6"},
      {"SD; is the default set", "SD1,277;SD;LB\xF6\x03", "\xF6"},
      {"the 7-bit Roman-8 extensions", "CS7;LBAa \x03", "\xEA\xC3 "},
      {"SA selects the alternate set", "CA277;SA;LB\xF6\x03", "\x96"},
      {"SS the standard again", "CA277;SA;SS;LB\xF6\x03", "\xF6"},
      {"SO and SI inside the label", "CA277;LB\xF6\x0E\xF6\x0F\xF6\x03", "\xF6\x96\xF6"},
      {"IN puts the standard set back", "CS277;IN;PU10,20;LB\xF6\x03", "\xF6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectFile file = run_on_text("IN;PD0,0;PU10,20;" + c.plot).objects;
    ASSERT_FALSE(file.labels.empty());
    EXPECT_EQ(std::string(file.labels.front().text), c.text);
  }
}

TEST(CharacterSets, TheMinusSignsOfAPcl5GraphAreDashes) {
  const std::filesystem::path plot = testing::CorpusFolder() / "plotutils_graph_pcl5.pcl";
  if (!std::filesystem::exists(plot)) GTEST_SKIP() << "no sample corpus at " << plot.parent_path();
  const ObjectFile file = run_on_name(plot.string()).objects;
  int dashes = 0;
  for (const LabelRecord& l : file.labels) {
    const std::string text = l.text;
    EXPECT_EQ(text.find('\xF6'), std::string::npos) << text;
    if (text.find('\x96') != std::string::npos) ++dashes;
  }
  EXPECT_EQ(dashes, 2);  // -0.5 and -1.0 on the y axis
}

}  // namespace
}  // namespace nyplot
