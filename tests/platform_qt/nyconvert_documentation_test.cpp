// What nyconvert's --help, its manual page, the README and the package
// description say it does, held against what its command line takes.
#include <gtest/gtest.h>

#include <algorithm>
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
  const std::string manFormats = testing::Section(docs.ManPage, "chooses the format", "Only the first page");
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

// The manual's examples show GNU parallel's command lines too: what stands
// between "parallel" and the nyconvert it runs are parallel's options.
std::string WithoutParallelsOptions(std::string text) {
  for (std::size_t at = text.find("parallel "); at != std::string::npos; at = text.find("parallel ", at)) {
    const std::size_t end = std::min(text.find('\n', at), text.find("nyconvert", at));
    text.erase(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return text;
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
  for (const std::string& option : testing::TokensStartingWith(WithoutParallelsOptions(docs.ManPage), "--")) {
    SCOPED_TRACE(option);
    EXPECT_TRUE(MentionsWord(docs.Help, option)) << "--help";
  }
}

// The form of many plots: its short options, and the formats --format
// takes, the same in every text as in the parser.
TEST(ConvertDocumentationTest, TheFormOfManyPlotsIsDocumentedEverywhere) {
  const TConvertDocuments docs;
  const std::vector<std::string> batch = {"a.plt", "--output-dir", "out", "--from-list", "names"};
  for (const char* option : {"-j", "-0"}) {
    SCOPED_TRACE(option);
    std::vector<std::string> args = batch;
    args.push_back(option);
    if (std::string(option) == "-j") args.push_back("2");
    EXPECT_TRUE(ParseConvertOptions(args).Options) << ParseConvertOptions(args).Error;
    EXPECT_TRUE(MentionsWord(docs.Help, option)) << "--help";
    EXPECT_TRUE(MentionsWord(docs.ManPage, option)) << "manual page";
    EXPECT_TRUE(MentionsWord(docs.Readme, option)) << "README";
  }
  const std::string helpFormats = testing::Section(docs.Help, "\n  --format", "\n  -j");
  const std::string manFormats = testing::Section(docs.ManPage, ".BI --format", ".TP");
  const std::string readmeFormats = testing::Section(docs.Readme, "--format", "]");
  ASSERT_FALSE(helpFormats.empty());
  ASSERT_FALSE(manFormats.empty());
  ASSERT_FALSE(readmeFormats.empty());
  for (const char* format : {"png", "bmp", "svg", "pdf", "emf", "wmf", "dat", "txt", "tmp", "jpg", "gif", "tiff", "ps"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> args = batch;
    args.insert(args.end(), {"--format", format});
    const bool takes = ParseConvertOptions(args).Options.has_value();
    EXPECT_EQ(MentionsWord(helpFormats, format), takes) << "--help";
    EXPECT_EQ(MentionsWord(manFormats, format), takes) << "manual page";
    EXPECT_EQ(MentionsWord(readmeFormats, format), takes) << "README";
  }
}

}  // namespace
}  // namespace nyplot
