#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/exceptions.h"
#include "platform/library_loader.h"
#include "platform/regular_file.h"
#include "platform/text_case.h"

namespace nyplot {
namespace {

constexpr char kIniName[] = "NYPLOT.INI";
constexpr char kHelpName[] = "NYPLOT.HLP";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Only a name that ends so is a configuration file: "plan.initial.plt" is
// a plot.
bool IsIniName(const std::string& upper) { return upper.ends_with(".INI"); }

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Linux paths hold slashes, so a switch is told by its first character
// and by holding no further slash and no dot: "/L", "-lp", "/Z".
bool IsSwitch(const std::string& argument) {
  if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return false;
  return argument.find_first_of("/.", 1) == std::string::npos;
}

int32_t DecimalInteger(const std::string& text) {
  const std::string invalid = "'" + text + "' is not a valid integer value";
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  std::size_t end = text.size();
  while (end > start && text[end - 1] == ' ') --end;
  const std::string digits = text.substr(start, end - start);
  const std::size_t signs = !digits.empty() && (digits[0] == '+' || digits[0] == '-') ? 1 : 0;
  if (digits.size() == signs || !std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(signs), digits.end(),
                                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    throw Exception(invalid);
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) throw Exception(invalid);
  return static_cast<int32_t>(value);
}

// "N" followed by the page number ("/N2"). It holds none of the letters
// L, P and Z, so it turns no run on.
std::optional<int32_t> PageSwitch(const std::string& letters) {
  if (letters.size() < 2 || letters.size() > 6 || letters[0] != 'N') return std::nullopt;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (!std::all_of(letters.begin() + 1, letters.end(), digit)) return std::nullopt;
  return std::max(1, std::atoi(letters.c_str() + 1));
}

std::string Absolute(const std::string& path, const std::string& currentDir) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(currentDir) / p;
  return p.lexically_normal().string();
}

}  // namespace

TConfigLocations SystemConfigLocations() {
  return TConfigLocations{ExecutableDirectory(), EnvOrEmpty("XDG_CONFIG_HOME"), EnvOrEmpty("HOME")};
}

std::string DefaultIniFileFor(const TConfigLocations& where) {
  const std::string beside = where.ProgramDir + kIniName;
  if (!where.ProgramDir.empty() && IsRegularFile(beside)) return beside;
  std::string configDir = where.XdgConfigHome;
  if (configDir.empty()) configDir = (where.Home.empty() ? std::string(".") : where.Home) + "/.config";
  if (configDir.back() != '/') configDir += '/';
  return configDir + "nyplot/" + kIniName;
}

const std::string& TCommandLine::Argument(int position) const {
  static const std::string none;
  if (position < 1 || position > static_cast<int>(Arguments.size())) return none;
  return Arguments[static_cast<std::size_t>(position - 1)];
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const TConfigLocations& where) {
  TCommandLine result;
  result.Arguments = arguments;
  result.DefaultIniFile = DefaultIniFileFor(where);
  result.HelpFile = where.ProgramDir + kHelpName;
  for (int i = 1; i <= static_cast<int>(arguments.size()); ++i) {
    const std::string& typed = arguments[static_cast<std::size_t>(i - 1)];
    if (typed == "--help") {
      result.ShowUsage = true;
      continue;
    }
    if (typed == "--version") {
      result.ShowVersion = true;
      continue;
    }
    const std::string s = UpperCase(typed);
    if (IsSwitch(s)) {
      const std::string letters = s.substr(1);
      if (const auto page = PageSwitch(letters)) {
        result.PageNumber = *page;
        continue;
      }
      result.LabelMode = result.LabelMode || Contains(letters, "L");
      result.ContinuationMode = result.ContinuationMode || Contains(letters, "Z");
      result.PrintMode = result.PrintMode || Contains(letters, "P");
    } else if (IsIniName(s)) {
      result.IniArgument = i;
    } else if (result.ContinuationMode && !Contains(s, ".")) {
      result.StartOffset = DecimalInteger(typed);
      result.StartOffsetArgument = i;
    } else if (result.LabelMode) {
      // A label run reads "PLOT [TARGET]": the first name is the plot, the
      // second the target, whatever they look like. A target is never
      // dropped without a word, nor taken for the plot it would replace.
      (result.PlotArgument > 0 ? result.TextArgument : result.PlotArgument) = i;
    } else if (Contains(s, ".")) {
      result.PlotArgument = i;
    } else if (result.PlotArgument == 0) {
      result.PlotArgument = i;
    }
  }
  result.ContinuationMode = result.ContinuationMode && result.PlotArgument > 0 && result.StartOffsetArgument > 0;
  return result;
}

TPlotFileLookup PlotFileOf(const TCommandLine& commandLine) {
  return FindPlotFile(commandLine.Argument(commandLine.PlotArgument));
}

std::optional<std::string> MissingPlotMessage(const TCommandLine& commandLine) {
  if (commandLine.PlotArgument == 0) return std::nullopt;
  const TPlotFileLookup plot = PlotFileOf(commandLine);
  if (plot.Kind != TFileKind::Missing && plot.Kind != TFileKind::Folder) return std::nullopt;
  return plot.Error;
}

TCommandLineEffect ResolveCommandLine(const TCommandLine& commandLine, const std::string& currentDir) {
  TCommandLineEffect effect;
  effect.IniFileName = commandLine.DefaultIniFile;
  if (commandLine.Arguments.empty()) return effect;
  // The file the name stands for ("house" is house.plt), so that the
  // caption, printing and sending name the file that is shown.
  if (commandLine.PlotArgument > 0) effect.PlotFile = PlotFileOf(commandLine).Path;
  if (commandLine.ContinuationMode) {
    effect.StartOffset = commandLine.StartOffset;
    effect.HideToolbar = true;
  }
  if (commandLine.IniArgument > 0) {
    const std::string& typed = commandLine.Argument(commandLine.IniArgument);
    if (Contains(UpperCase(typed), "*.INI")) {
      effect.IniFileName = commandLine.PlotArgument > 0
                               ? std::filesystem::path(*effect.PlotFile).replace_extension(".INI").string()
                               : commandLine.DefaultIniFile;
    } else {
      effect.IniFileName = typed;
    }
    effect.IniFileName = Absolute(effect.IniFileName, currentDir);
  }
  return effect;
}

std::string UsageText() {
  return "Usage: nyview [PLOTFILE] [CONFIG.INI | *.INI] [/L PLOTFILE [TARGET]] [/P] [/Z OFFSET]\n"
         "Shows, prints and converts HP-GL and HP-GL/2 plot files.\n"
         "\n"
         "  PLOTFILE      the plot file to show (NAME alone also finds NAME.plt)\n"
         "  CONFIG.INI    the configuration file to use (a name ending in .INI);\n"
         "                *.INI uses the plot file's name with the extension .INI\n"
         "  /L            label run: writes the label texts of the plot file that\n"
         "                follows to TARGET (default: the plot file's name with\n"
         "                .TXT) and ends; TARGET is never the plot file itself\n"
         "  /P            print run: prints every page of the plot file at true size on\n"
         "                the default printer (without one, into PDF files beside the\n"
         "                plot) and ends\n"
         "  /Z OFFSET     opens the plot file at a byte offset (a later page)\n"
         "  /NPAGE        the page number the caption shows (/N2 for the second page)\n"
         "  --help        shows this text\n"
         "  --version     shows the version\n"
         "\n"
         "Switches may also be written with '-' and combined: -l, /LP.\n"
         "The switch must come before its target file or offset.\n";
}

}  // namespace nyplot
