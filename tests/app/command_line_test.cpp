#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test_support.h"
#include "platform/exceptions.h"

namespace nyplot {
namespace {

using testing::TTempDir;
using testing::WriteFile;

TConfigLocations NoLocations() { return TConfigLocations{"/opt/nyplot/", "", "/home/user"}; }

struct TParseCase {
  const char* Name;
  std::vector<std::string> Arguments;
  int Plot;
  int Ini;
  int Text;
  bool Label;
  bool Print;
  bool Continuation;
  int OffsetArgument;
  int32_t Offset;
};

class ParseCommandLineTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseCommandLineTest, ClassifiesTheArguments) {
  const TParseCase& c = GetParam();
  const TCommandLine line = ParseCommandLine(c.Arguments, NoLocations());
  EXPECT_EQ(line.PlotArgument, c.Plot);
  EXPECT_EQ(line.IniArgument, c.Ini);
  EXPECT_EQ(line.TextArgument, c.Text);
  EXPECT_EQ(line.LabelMode, c.Label);
  EXPECT_EQ(line.PrintMode, c.Print);
  EXPECT_EQ(line.ContinuationMode, c.Continuation);
  EXPECT_EQ(line.StartOffsetArgument, c.OffsetArgument);
  EXPECT_EQ(line.StartOffset, c.Offset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseCommandLineTest,
    ::testing::Values(
        TParseCase{"NoArguments", {}, 0, 0, 0, false, false, false, 0, 0},
        TParseCase{"PlotFile", {"A.PLT"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"DotlessPlotFile", {"A"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"LaterPlotFileWins", {"A.PLT", "B.PLT"}, 2, 0, 0, false, false, false, 0, 0},
        TParseCase{"DotlessOnlyFillsAnEmptySlot", {"A", "B"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"IniBesidePlot", {"A.PLT", "*.INI"}, 1, 2, 0, false, false, false, 0, 0},
        TParseCase{"IniInLowerCase", {"setup.ini"}, 0, 1, 0, false, false, false, 0, 0},
        TParseCase{"IniInsideAPlotName", {"plan.initial.plt"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"IniFolderOfAPlot", {"/home/u/x.ini/a.plt"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"LabelRun", {"/L", "A.PLT"}, 2, 0, 0, true, false, false, 0, 0},
        TParseCase{"LabelRunWithTarget", {"/L", "A.PLT", "OUT.TXT"}, 2, 0, 3, true, false, false, 0, 0},
        TParseCase{"DotlessLabelTarget", {"/L", "A.PLT", "OUT"}, 2, 0, 3, true, false, false, 0, 0},
        TParseCase{"AnySecondNameIsTheLabelTarget", {"/L", "A.PLT", "B.PLT"}, 2, 0, 3, true, false, false, 0, 0},
        TParseCase{"TargetBeforeSwitchIsAPlotFile", {"A.PLT", "OUT.TXT", "/L"}, 2, 0, 0, true, false, false, 0, 0},
        TParseCase{"TextWithoutLabelRunIsAPlotFile", {"notes.txt"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"PrintRun", {"/P", "A.PLT"}, 2, 0, 0, false, true, false, 0, 0},
        TParseCase{"Continuation", {"/Z", "A.PLT", "12345"}, 2, 0, 0, false, false, true, 3, 12345},
        TParseCase{"OffsetBeforeSwitchIsAPlotFile", {"12345", "/Z", "A.PLT"}, 3, 0, 0, false, false, false, 0, 0},
        TParseCase{"ContinuationWithoutPlot", {"/Z", "12345"}, 0, 0, 0, false, false, false, 2, 12345},
        TParseCase{"CombinedLetters", {"/LP", "A.PLT"}, 2, 0, 0, true, true, false, 0, 0},
        TParseCase{"DashAndLowerCase", {"-l", "a.plt"}, 2, 0, 0, true, false, false, 0, 0},
        TParseCase{"AbsoluteDotlessPathIsNoSwitch", {"/home/u/plots/house"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"PathWithBlanks", {"/home/u/my plots/a b.plt"}, 1, 0, 0, false, false, false, 0, 0},
        TParseCase{"PathInAFolderNamedLikeASwitch", {"/L/house.plt"}, 1, 0, 0, false, false, false, 0, 0}),
    [](const ::testing::TestParamInfo<TParseCase>& info) { return info.param.Name; });

TEST(ParseCommandLine, AnOffsetThatIsNoIntegerEndsTheStartUp) {
  try {
    ParseCommandLine({"/Z", "A.PLT", "12x"}, NoLocations());
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "'12x' is not a valid integer value");
  }
  EXPECT_THROW(ParseCommandLine({"/Z", "A.PLT", "99999999999"}, NoLocations()), Exception);
  // A leading dash makes a switch, not a number.
  EXPECT_EQ(ParseCommandLine({"/Z", "A.PLT", "-7"}, NoLocations()).StartOffsetArgument, 0);
}

// A window started for a plot's next page is told its page number.
TEST(ParseCommandLine, PageSwitchNamesThePage) {
  const std::vector<std::pair<std::vector<std::string>, int32_t>> cases = {{{"A.PLT", "/Z", "512", "/N3"}, 3},
                                                                           {{"A.PLT", "-n12"}, 12},
                                                                           {{"A.PLT"}, 1},
                                                                           {{"A.PLT", "/N"}, 1},
                                                                           {{"A.PLT", "/N0"}, 1},
                                                                           {{"A.PLT", "/N2X"}, 1}};
  for (const auto& [arguments, page] : cases) {
    const TCommandLine line = ParseCommandLine(arguments, NoLocations());
    EXPECT_EQ(line.PageNumber, page) << arguments.back();
    EXPECT_EQ(line.PlotArgument, 1) << arguments.back();
    EXPECT_FALSE(line.LabelMode || line.PrintMode) << arguments.back();
  }
  // The page switch leaves the continuation as it was.
  const TCommandLine next = ParseCommandLine({"A.PLT", "/Z", "512", "/N2"}, NoLocations());
  EXPECT_TRUE(next.ContinuationMode);
  EXPECT_EQ(next.StartOffset, 512);
}

TEST(ParseCommandLine, HelpAndVersionAreAskedFor) {
  EXPECT_TRUE(ParseCommandLine({"--help"}, NoLocations()).ShowUsage);
  EXPECT_TRUE(ParseCommandLine({"A.PLT", "--version"}, NoLocations()).ShowVersion);
  EXPECT_FALSE(ParseCommandLine({"-h"}, NoLocations()).ShowUsage);
}

TEST(ParseCommandLine, HelpFileSitsBesideTheProgram) {
  EXPECT_EQ(ParseCommandLine({}, NoLocations()).HelpFile, "/opt/nyplot/NYPLOT.HLP");
}

TEST(DefaultIniFile, ProgramFolderFirstThenTheUsersConfiguration) {
  TTempDir program;
  const TConfigLocations withXdg{program.Path(), "/xdg", "/home/user"};
  EXPECT_EQ(DefaultIniFileFor(withXdg), "/xdg/nyplot/NYPLOT.INI");
  EXPECT_EQ(DefaultIniFileFor({program.Path(), "", "/home/user"}), "/home/user/.config/nyplot/NYPLOT.INI");
  WriteFile(program.Path() + "NYPLOT.INI", "[Desktop]\n");
  EXPECT_EQ(DefaultIniFileFor(withXdg), program.Path() + "NYPLOT.INI");
}

struct TResolveCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* PlotFile;
  const char* IniFileName;  // "" for the default
  bool HideToolbar;
};

class ResolveCommandLineTest : public ::testing::TestWithParam<TResolveCase> {};

TEST_P(ResolveCommandLineTest, GivesThePlotAndTheConfigurationFile) {
  const TResolveCase& c = GetParam();
  const TCommandLine line = ParseCommandLine(c.Arguments, NoLocations());
  const TCommandLineEffect effect = ResolveCommandLine(line, "/work/dir");
  EXPECT_EQ(effect.PlotFile.value_or(""), c.PlotFile);
  EXPECT_EQ(effect.IniFileName, *c.IniFileName ? std::string(c.IniFileName) : line.DefaultIniFile);
  EXPECT_EQ(effect.HideToolbar, c.HideToolbar);
  EXPECT_EQ(effect.StartOffset.has_value(), c.HideToolbar);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveCommandLineTest,
    ::testing::Values(TResolveCase{"NoArguments", {}, "", "", false},
                      TResolveCase{"PlotOnly", {"A.PLT"}, "A.PLT", "", false},
                      TResolveCase{"IniNamedLikeThePlot", {"A.PLT", "*.INI"}, "A.PLT", "/work/dir/A.INI", false},
                      TResolveCase{
                          "IniNamedLikeAPlotElsewhere", {"../p/a.plt", "*.ini"}, "../p/a.plt", "/work/p/a.INI", false},
                      TResolveCase{"StarIniAlone", {"*.INI"}, "", "", false},
                      TResolveCase{"RelativeIni", {"conf/MY.INI", "A.PLT"}, "A.PLT", "/work/dir/conf/MY.INI", false},
                      TResolveCase{"AbsoluteIni", {"/etc/nyplot/X.INI"}, "", "/etc/nyplot/X.INI", false},
                      TResolveCase{"Continuation", {"/Z", "A.PLT", "512"}, "A.PLT", "", true}),
    [](const ::testing::TestParamInfo<TResolveCase>& info) { return info.param.Name; });

TEST(ResolveCommandLine, ANameFindsItsPlotFileAsTheInterpreterDoes) {
  TTempDir plots;
  WriteFile(plots.Path() + "house.plt", "IN;");
  WriteFile(plots.Path() + "both", "IN;");
  WriteFile(plots.Path() + "both.plt", "IN;");
  struct TCase {
    std::string typed;
    std::string found;
  };
  for (const TCase& c : {TCase{"house", "house.plt"}, TCase{"house.plt", "house.plt"}, TCase{"both", "both"},
                         TCase{"missing", "missing"}}) {
    const TCommandLineEffect effect =
        ResolveCommandLine(ParseCommandLine({plots.Path() + c.typed, "*.INI"}, NoLocations()), "/work/dir");
    EXPECT_EQ(effect.PlotFile, plots.Path() + c.found) << c.typed;
  }
}

TEST(MissingPlotMessage, NamesAPlotFileThatIsNotThere) {
  TTempDir plots;
  WriteFile(plots.Path() + "house.plt", "IN;");
  const std::string missing = plots.Path() + "missing.plt";
  EXPECT_EQ(MissingPlotMessage(ParseCommandLine({missing}, NoLocations())),
            "Cannot read the plot file " + missing + ": No such file or directory");
  EXPECT_EQ(MissingPlotMessage(ParseCommandLine({plots.Path() + "house"}, NoLocations())), std::nullopt);
  EXPECT_EQ(MissingPlotMessage(ParseCommandLine({}, NoLocations())), std::nullopt);
}

TEST(ResolveCommandLine, ContinuationHandsOverTheOffset) {
  const TCommandLineEffect effect =
      ResolveCommandLine(ParseCommandLine({"/Z", "A.PLT", "512"}, NoLocations()), "/work/dir");
  EXPECT_EQ(effect.StartOffset, 512);
}

}  // namespace
}  // namespace nyplot
