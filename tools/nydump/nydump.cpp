// nydump FILE [option]: runs the interpreter on a plot file and prints the
// object file it writes as text, or prints an existing object file
// (.tmp or .dat).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "object_file_text.h"
#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/regular_file.h"
#include "platform/temp_files.h"
#include "platform/termination_signals.h"
#include "view/background_run.h"
#include "view/interpreter_binding.h"
#include "view/object_file_check.h"
#include "view/open_failures.h"

namespace {

constexpr char kUsage[] =
    "usage: nydump FILE [option]\n"
    "  Interprets the plot FILE and prints its drawing objects as text;\n"
    "  a .tmp or .dat FILE is printed as the object file it is.\n"
    "  option: 0 silent (default), 1 reports on standard error,\n"
    "          2 scaling points enter the extents.\n";

// Asked for, the usage is the output; after a wrong call it is the error.
int help() {
  std::cout << kUsage;
  return 0;
}

int usage(const std::string& problem = {}) {
  if (!problem.empty()) std::cerr << "nydump: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

bool isHelp(const char* argument) { return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0; }

// The option word the interpreter knows: 0, 1 or 2.
std::optional<int32_t> optionWord(const std::string& text) {
  if (text == "0" || text == "1" || text == "2") return text[0] - '0';
  return std::nullopt;
}

int fail(const std::string& message) {
  std::cerr << "nydump: " << message << "\n";
  return 1;
}

struct Dump {
  nyplot::ObjectFile objects;
  int32_t nextPage = 0;
};

// Runs the interpreter (or takes the object file as it is) and holds the
// result in memory; the interpreter's object file is gone when this
// returns. Nothing when it failed, after saying why.
std::optional<Dump> load(const std::string& name, int32_t option, nyplot::TTerminationSignalWait& signals) {
  using namespace nyplot;
  TOpenRequest request;
  request.Interpret = !IsObjectFileName(name);
  // An object file is looked at before it is read; a plot file is looked
  // for here, as the interpreter will look for it.
  const TPlotFileLookup plot = FindPlotFile(name);
  if (request.Interpret && !plot.Found()) {
    fail(plot.Error);
    return std::nullopt;
  }
  request.Name = name;
  request.PlotFile = plot.Path;
  request.Word = option;
  if (request.Interpret) {
    if (!EnsureInterpreter()) {
      fail(std::string(kInterpreterLibrary) + " not found");
      return std::nullopt;
    }
    // The dump shows whatever this library writes.
    request.Version = request.LibraryVersion = InterpreterVersion();
  }
  TOpenRun run(std::move(request));
  signals.Run(run.Task(), {});
  if (signals.CaughtSignal() != 0) return std::nullopt;  // run stopped; its files went with it
  try {
    TOpenResult result = run.TakeResult();
    if (run.Request().Interpret) {
      if (result.Reply.Name.empty()) {
        fail(result.Reply.Reason.empty() ? NoDrawingText(plot.Path) : result.Reply.Reason);
        return std::nullopt;
      }
      RemoveTempFile(result.Reply.Name);
    }
    Dump dump;
    dump.nextPage = result.Word;
    dump.objects = result.Document->Objects();
    return dump;
  } catch (const std::bad_alloc&) {
    fail(OutOfMemoryText(plot.Path));
  } catch (const Exception& error) {
    fail(error.Message());
  }
  return std::nullopt;
}

// False when the output is gone: a reader that stopped early (head) is no
// error to report, anything else is.
bool print(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return true;
  if (errno != EPIPE) fail("cannot write the dump: " + nyplot::SystemErrorText(errno));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // First, before any thread: a signal during the run stops it and ends
  // the program once nothing of it is left on disk.
  nyplot::TTerminationSignalWait signals;
  nyplot::IgnoreBrokenPipe();
  for (int i = 1; i < argc; ++i)
    if (isHelp(argv[i])) return help();
  if (argc < 2 || argc > 3) return usage();
  const std::optional<int32_t> option = argc == 3 ? optionWord(argv[2]) : 0;
  if (!option) return usage("the option is 0, 1 or 2, not '" + std::string(argv[2]) + "'");
  const std::optional<Dump> dump = load(argv[1], *option, signals);
  signals.Release();
  if (!dump) return 1;
  try {
    std::string text = nyplot::object_file_text(dump->objects);
    if (dump->nextPage != 0) text += "next page at byte " + std::to_string(dump->nextPage) + "\n";
    return print(text) ? 0 : 1;
  } catch (const std::bad_alloc&) {
    return fail(nyplot::OutOfMemoryText(argv[1]));
  }
}
