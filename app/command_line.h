// The command line of nyview: which run to take, which plot file, which
// configuration file and which label target. Classified before any window
// exists, so that the label run can do without one.
#ifndef NYPLOT_APP_COMMAND_LINE_H
#define NYPLOT_APP_COMMAND_LINE_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/regular_file.h"

namespace nyplot {

// Where configuration files are looked for.
struct TConfigLocations {
  std::string ProgramDir;     // with trailing slash
  std::string XdgConfigHome;  // $XDG_CONFIG_HOME, may be empty
  std::string Home;           // $HOME, may be empty
};

// The locations of this process: the executable's folder and the
// environment.
TConfigLocations SystemConfigLocations();

// The program folder's NYPLOT.INI when there is one, else the user's
// configuration folder's.
std::string DefaultIniFileFor(const TConfigLocations& where);

struct TCommandLine {
  std::vector<std::string> Arguments;  // without the program, as typed
  std::string DefaultIniFile;
  std::string HelpFile;
  bool LabelMode = false;
  bool PrintMode = false;
  bool ContinuationMode = false;
  bool ShowUsage = false;    // --help
  bool ShowVersion = false;  // --version
  int PlotArgument = 0;      // 1-based positions, 0 = none
  int IniArgument = 0;
  int TextArgument = 0;
  int32_t StartOffset = 0;
  int StartOffsetArgument = 0;
  // The page of the plot this instance shows, from "/N2" and so on: an
  // instance started for a plot's next page is told its number.
  int32_t PageNumber = 1;

  // The argument at a 1-based position, empty for 0.
  const std::string& Argument(int position) const;
};

// Classifies the arguments left to right. Throws Exception with the text
// "'x' is not a valid integer value" for a start offset that is no
// decimal integer.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const TConfigLocations& where);

// The plot file the plot argument stands for, found as the interpreter
// finds it: the name itself, else the name with ".plt".
TPlotFileLookup PlotFileOf(const TCommandLine& commandLine);

// What the window says when the plot file named on the command line is not
// there (the view stays silent about it); nothing when it is there or none
// was named. A plot that is there but cannot be drawn is reported when
// the view opens it.
std::optional<std::string> MissingPlotMessage(const TCommandLine& commandLine);

// What the main window takes from the command line.
struct TCommandLineEffect {
  std::optional<std::string> PlotFile;
  // Where a continuation instance starts in the plot file.
  std::optional<int32_t> StartOffset;
  bool HideToolbar = false;
  std::string IniFileName;
};

// Relative configuration paths are made absolute against `currentDir`.
TCommandLineEffect ResolveCommandLine(const TCommandLine& commandLine, const std::string& currentDir);

// Usage text for --help.
std::string UsageText();

}  // namespace nyplot

#endif
