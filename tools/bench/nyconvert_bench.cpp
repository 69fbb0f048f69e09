// nyconvert as the user runs it: whole processes, each started, converting
// and ending, timed from the outside. The time of a tiny plot is the cost of
// starting the converter and ending it (next to the machine's floor, a
// process that does nothing); the large generated plots give the peak
// memory of a conversion (peak_MiB, the process's largest resident size),
// which no benchmark inside one process can tell apart from its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "million_segment_plot.h"

extern char** environ;

namespace nyplot {
namespace {

namespace fs = std::filesystem;

std::string Converter() { return (fs::read_symlink("/proc/self/exe").parent_path() / "nyconvert").string(); }

std::string ScratchPath(const std::string& name) {
  return (fs::temp_directory_path() / ("nyplot-nyconvert-bench-" + std::to_string(getpid()) + "-" + name)).string();
}

// Runs the program to its end, its output thrown away; its peak resident
// size in KiB, or the reason it failed.
long RunProcess(const std::vector<std::string>& args, std::string& failure) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // As the comparison script runs it: headless.
  std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen"};
  for (char** entry = environ; *entry; ++entry)
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    failure = args[0] + ": " + std::strerror(error);
    return 0;
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure = args[0] + " failed on " + args[1];
  return usage.ru_maxrss;
}

void RunEach(benchmark::State& state, const std::vector<std::string>& args) {
  long peak = 0;
  for (auto _ : state) {
    std::string failure;
    peak = std::max(peak, RunProcess(args, failure));
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}

// The machine's floor: a process that starts and ends.
void BM_ProcessThatDoesNothing(benchmark::State& state) { RunEach(state, {"/bin/true"}); }

// One line into a picture: all but nothing to interpret and draw.
void BM_ConverterStartAndEnd(benchmark::State& state, const char* extension) {
  const std::string plot = ScratchPath("one-line.plt");
  std::ofstream(plot) << "IN;SP1;PA0,0;PD4000,3000;";
  const std::string output = ScratchPath(std::string("one-line") + extension);
  RunEach(state, {Converter(), plot, output, "--size", "1181x835"});
  std::remove(plot.c_str());
  std::remove(output.c_str());
}
BENCHMARK_CAPTURE(BM_ConverterStartAndEnd, png, ".png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ConverterStartAndEnd, bmp, ".bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessThatDoesNothing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The million segments of compare.sh, their strokes repeated `copies`
// times: the same drawing over and over, `copies` million segments.
std::string RepeatedMillionSegmentPlot(int copies) {
  const std::string one = ScratchPath("million.hpgl");
  bench::WriteMillionSegmentPlot(one);
  std::ifstream in(one, std::ios::binary);
  std::string plot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(one.c_str());
  const std::string start = "IN;SP1;PA;", end = "PU;SP0;\n";
  if (plot.rfind(start, 0) != 0 || plot.size() < start.size() + end.size())
    throw std::runtime_error("the million segment plot changed its form");
  const std::string strokes = plot.substr(start.size(), plot.size() - start.size() - end.size());
  const std::string path = ScratchPath(std::to_string(copies) + "-million.hpgl");
  std::ofstream out(path, std::ios::binary);
  out << start;
  for (int copy = 0; copy < copies; ++copy) out << strokes;
  out << end;
  return path;
}

void BM_ConvertPeakMemory(benchmark::State& state) {
  const std::string plot = RepeatedMillionSegmentPlot(static_cast<int>(state.range(0)));
  const std::string output = ScratchPath("large.png");
  RunEach(state, {Converter(), plot, output, "--size", "1181x835"});
  std::remove(plot.c_str());
  std::remove(output.c_str());
}
// Millions of segments.
BENCHMARK(BM_ConvertPeakMemory)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace nyplot

BENCHMARK_MAIN();
