// What nyconvert's --help, its manual page, the README and the package
// description say it does, held against what its command line takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert_options.h"
#include "documentation_text.h"

namespace nyplot {
namespace {

using testing::MentionsWord;

struct TConvertDocuments {
  std::string Help = kConvertUsage;
  std::string ManPage = testing::ManPageText("packaging/man/nyconvert.1");
  std::string Readme = testing::Section(testing::SourceFile("README.md"), "build/bin/nyconvert", "\n- ");
  std::string Package = testing::Section(testing::SourceFile("packaging/CMakeLists.txt"), "nyconvert converts", "nydump");
};

TEST(ConvertDocumentationTest, EveryFormatTheParserTakesIsDocumentedEverywhere) {
  const TConvertDocuments docs;
  ASSERT_FALSE(docs.Readme.empty());
  ASSERT_FALSE(docs.Package.empty());
  // Where each text lists the formats of OUT (a .tmp is taken as input).
  const std::string helpFormats = testing::Section(docs.Help, "OUT's extension", "Options:");
  const std::string manFormats = testing::Section(docs.ManPage, "chooses the format", ".SH OPTIONS");
  ASSERT_FALSE(helpFormats.empty());
  ASSERT_FALSE(manFormats.empty());
  // Extensions a user may well try; the documents must name each one the
  // parser takes, and only those.
  const char* const tried[] = {"png", "bmp", "svg", "pdf", "emf", "wmf", "dat", "txt", "tmp", "jpg",
                               "jpeg", "gif", "tif", "tiff", "eps", "ps", "plt", "hpgl", "xpm", "ppm"};
  int taken = 0;
  for (const char* extension : tried) {
    SCOPED_TRACE(extension);
    const bool takes = FormatOfFile(std::string("out.") + extension).has_value();
    EXPECT_EQ(MentionsWord(helpFormats, std::string(".") + extension), takes) << "--help";
    EXPECT_EQ(MentionsWord(manFormats, std::string(".") + extension), takes) << "manual page";
    if (!takes) continue;
    ++taken;
    EXPECT_TRUE(MentionsWord(docs.Readme, extension)) << "README";
    EXPECT_TRUE(MentionsWord(docs.Package, extension)) << "package description";
  }
  EXPECT_GE(taken, 8);
}

TEST(ConvertDocumentationTest, EveryOptionIsTakenAndDocumentedEverywhere) {
  const TConvertDocuments docs;
  const std::vector<std::string> helpOptions = testing::TokensStartingWith(docs.Help, "--");
  ASSERT_FALSE(helpOptions.empty());
  for (const std::string& option : helpOptions) {
    SCOPED_TRACE(option);
    const TParsedOptions parsed = ParseConvertOptions({"a.plt", "b.png", option});
    EXPECT_EQ(parsed.Error.find("unknown option"), std::string::npos) << parsed.Error;
    EXPECT_TRUE(MentionsWord(docs.ManPage, option)) << "manual page";
    if (option != "--help") {
      EXPECT_TRUE(MentionsWord(docs.Readme, option)) << "README";
    }
  }
  // Nor does the manual page offer what the program does not take.
  for (const std::string& option : testing::TokensStartingWith(docs.ManPage, "--")) {
    SCOPED_TRACE(option);
    EXPECT_TRUE(MentionsWord(docs.Help, option)) << "--help";
  }
}

}  // namespace
}  // namespace nyplot
