// A plot interpreted in pieces on several threads gives the object file,
// label file and next-page offset of the same plot interpreted in one go,
// byte for byte: on every sample plot, every fuzz seed and on generated
// plots that carry state across the cuts in every way the interpreter
// knows. The pieces are made tiny here, so that cuts fall everywhere.
#include <gtest/gtest.h>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "cancellation.h"
#include "messages.h"
#include "run.h"
#include "run_outcome.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::Outcome;
using testing::run_once;
using testing::TScopedTmpDir;
using testing::TTempDir;
using testing::WriteFile;

RunLimits in_one_go(int64_t ownLines) {
  RunLimits limits;
  limits.ownLines = ownLines;
  limits.inPieces = false;
  return limits;
}

RunLimits in_pieces(int64_t pieceBytes, int64_t leadBytes, int64_t ownLines, PieceSettings::Counts* counts) {
  RunLimits limits;
  limits.ownLines = ownLines;
  limits.pieces.workers = 3;
  limits.pieces.smallestPlot = 0;
  limits.pieces.pieceBytes = pieceBytes;
  limits.pieces.leadBytes = leadBytes;
  limits.pieces.counts = counts;
  // Every piece is tried, whatever the pieces before it were.
  limits.pieces.misfitsBeforeGivingUp = INT32_MAX;
  limits.pieces.tryFirst = false;
  return limits;
}

struct Cutting {
  int64_t pieceBytes;
  int64_t leadBytes;
};
// Pieces of a few commands up to a few dozen, read into from nothing, a
// command or two, or many before them.
constexpr Cutting kCuttings[] = {{97, 0}, {200, 40}, {350, 120}, {700, 300}, {3000, 2000}};

// Compares the runs on `path` in pieces with the run in one go; how many
// pieces the runs took.
int expect_same_in_pieces(const std::string& path, int64_t ownLines = RunBudget::kOwnLines, int option = 0) {
  int taken = 0;
  for (const RunOutput output : {RunOutput::Objects, RunOutput::Labels}) {
    const Outcome whole = run_once(path, output, in_one_go(ownLines), option);
    // The label file is the object file's labels: one cutting is enough.
    const std::size_t cuttings = output == RunOutput::Objects ? std::size(kCuttings) : 1;
    for (const Cutting& cutting : std::span(kCuttings, cuttings)) {
      PieceSettings::Counts counts;
      const Outcome pieces = run_once(path, output, in_pieces(cutting.pieceBytes, cutting.leadBytes, ownLines, &counts),
                                     option);
      taken += counts.taken;
      const std::string what = path + " in pieces of " + std::to_string(cutting.pieceBytes) + " led into by " +
                               std::to_string(cutting.leadBytes) + (output == RunOutput::Labels ? ", labels" : "");
      EXPECT_EQ(pieces.name.empty(), whole.name.empty()) << what;
      EXPECT_EQ(pieces.reason, whole.reason) << what;
      EXPECT_EQ(pieces.word, whole.word) << what;
      if (pieces.bytes != whole.bytes) {
        std::size_t at = 0;
        while (at < pieces.bytes.size() && at < whole.bytes.size() && pieces.bytes[at] == whole.bytes[at]) ++at;
        ADD_FAILURE() << what << ": differs from byte " << at << " of " << whole.bytes.size() << " ("
                      << pieces.bytes.size() << " in pieces)";
      }
    }
  }
  return taken;
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() != ".md") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(Pieces, SamplePlotsComeOutAsInOneGo) {
  if (!std::filesystem::is_directory(NYPLOT_CORPUS_DIR)) GTEST_SKIP() << "no sample plots at " NYPLOT_CORPUS_DIR;
  const TScopedTmpDir tmp;
  int taken = 0;
  for (const std::string& path : files_in(NYPLOT_CORPUS_DIR)) taken += expect_same_in_pieces(path);
  EXPECT_GT(taken, 100);
  EXPECT_TRUE(tmp.Files().empty());
}

TEST(Pieces, FuzzSeedsComeOutAsInOneGo) {
  const TScopedTmpDir tmp;
  for (const std::string& path : files_in(NYPLOT_FUZZ_SEEDS_DIR)) expect_same_in_pieces(path);
  EXPECT_TRUE(tmp.Files().empty());
}

// Commands that each leave state behind for the commands after them: the
// pen and its attributes, relative moves, polygons and fills, the label
// and character settings, the coordinate system and the window, dash
// patterns and what they leave of a pattern for the next line, symbols,
// the budget of lines the interpreter draws of its own, pages.
const char* const kCommands[] = {
    "PU{},{};",
    "PD{},{},{},{};",
    "PA{},{};",
    "PR{},{};",
    "PR;PD{},{},-{},{};PA;",
    "PU;",
    "PD;",
    "SP{};",
    "PW0.{},{};",
    "PW3.{},{};",  // wider than a width byte holds
    "LA1,{},2,{};",
    "LA3,{};",
    "LA;",
    "PC{},{},{},{};",
    "PC0,{},{},{};",
    "LT{};",
    "LT{},{};",
    "LT-{};",
    "LT;",
    "LT99;",
    "UL{},{},{},{};",
    "TR{};",
    "FT3,{},{};",
    "FT1;",
    "FT10,{};",
    "PM0;PD{},{},{},{},{},{};PM2;FP;",
    "PM0;PD{},{},{},{};PM1;PU{},{};PD{},{},{},{};PM2;",
    "FP;",
    "EP;",
    "PM0;",
    "PM2;",
    "RA{},{};",
    "ER{},{};",
    "WG{},{},{};",
    "CI{};",
    "AA{},{},{};",
    "AR{},{},{},{};",
    "BZ{},{},{},{},{},{};",
    "LBText {}\x03;",
    "LBa\rb\nc{}\x03;",
    "LBsemi;colon;PU{},{};\x03;",
    "DT*;LBstar {}*;DT;",
    "BLbuffered{}\x03;PB;",
    "CP{},{};",
    "CP;",
    "DI{},{};",
    "DR{},{};",
    "SI0.{},0.{};",
    "SR{},{};",
    "LO{};",
    "DV{};",
    "SL0.{};",
    "ES0.{};",
    "SM*;",
    "SM;",
    "SC0,{},0,{};",
    "SC;",
    "IP{},{},{},{};",
    "IR{},{};",
    "IW{},{},{},{};",
    "IW;",
    "RO90;",
    "RO;",
    "TL{},{};XT;YT;",
    "SP0;",
    "PE<={}{}{}{};",
    "PE7<{}{};",
    "DF;",
    "\n",
};

// A plot of `blocks` blocks, each of up to three commands picked at random
// from kCommands and up to `moves` plain pen moves, the braces filled with
// numbers. Many moves between the commands make pieces that are taken,
// with those commands inside them; few make pieces that seldom are.
std::string random_plot(unsigned seed, int blocks, int moves) {
  std::mt19937 random(seed);
  std::string plot = "IN;SP1;";
  const auto add = [&](const std::string& command) {
    for (char c : command) {
      if (c == '{') continue;
      if (c == '}') {
        // PE digits are bytes of their own; elsewhere numbers of a few digits.
        if (command.rfind("PE", 0) == 0)
          plot += static_cast<char>(63 + random() % 64);
        else
          plot += std::to_string(random() % 4000);
        continue;
      }
      plot += c;
    }
  };
  for (int block = 0; block < blocks; ++block) {
    for (int i = static_cast<int>(random() % 4); i > 0; --i) add(kCommands[random() % std::size(kCommands)]);
    for (int i = static_cast<int>(random() % (moves + 1)); i > 0; --i)
      add(random() % 3 == 0 ? "PU{},{};" : "PD{},{},{},{};");
  }
  return plot + "PG;SP2;PD5,5;" + std::string(30, ' ');
}

TEST(Pieces, StateCarriedAcrossTheCutsComesOutAsInOneGo) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  int taken = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::string path = plots.File("random" + std::to_string(seed) + ".plt");
    WriteFile(path, random_plot(seed, 200, seed % 3 == 0 ? 2 : 40));
    // A budget that runs out on the way, and one that does not.
    taken += expect_same_in_pieces(path, seed % 2 == 0 ? 300 : RunBudget::kOwnLines);
    taken += expect_same_in_pieces(path, RunBudget::kOwnLines, kOptionScalingPoints);
  }
  EXPECT_GT(taken, 100);
  EXPECT_TRUE(tmp.Files().empty());
}

// One pen, absolute moves: the plots the pieces are for, every piece
// taken; a pen changed now and then costs only the pieces it surprises.
TEST(Pieces, PlainPlotsAreTakenPieceForPiece) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  for (const bool penChanges : {false, true}) {
    std::string plot = "IN;SP1;PA;";
    for (int i = 0; i < 3000; ++i) {
      if (penChanges && i % 500 == 499) plot += "SP" + std::to_string(2 + i / 500) + ";";
      plot += "PU" + std::to_string(i) + "," + std::to_string(i % 77) + ";PD" + std::to_string(i + 50) + ",900,-" +
              std::to_string(i) + ",4;\n";
    }
    const std::string path = plots.File("plain.plt");
    WriteFile(path, plot);
    const Outcome whole = run_once(path, RunOutput::Objects, in_one_go(RunBudget::kOwnLines));
    PieceSettings::Counts counts;
    const Outcome pieces = run_once(path, RunOutput::Objects, in_pieces(4000, 300, RunBudget::kOwnLines, &counts));
    EXPECT_EQ(pieces.bytes, whole.bytes);
    EXPECT_GT(counts.planned, 10);
    if (penChanges)
      EXPECT_GE(counts.taken, counts.planned - 6 * 2) << counts.planned;
    else
      EXPECT_EQ(counts.taken, counts.planned);
  }
}

// Pieces that cannot stand alone: every move relative to the one before.
// The first piece tried shows it, and the run reads the plot in one go
// without a worker; when it tries on regardless, only pieces that read the
// whole piece before them on their way in are taken.
TEST(Pieces, RelativePlotsFallBackToOneGo) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  std::string plot = "IN;SP1;PU100,100;PR;";
  for (int i = 0; i < 3000; ++i) plot += "PD" + std::to_string(i % 13 - 6) + ",3;PU1,-2;\n";
  const std::string path = plots.File("relative.plt");
  WriteFile(path, plot);
  const Outcome whole = run_once(path, RunOutput::Objects, in_one_go(RunBudget::kOwnLines));
  for (const bool tryFirst : {true, false}) {
    PieceSettings::Counts counts;
    RunLimits limits = in_pieces(2000, 300, RunBudget::kOwnLines, &counts);
    limits.pieces.misfitsBeforeGivingUp = PieceSettings{}.misfitsBeforeGivingUp;
    limits.pieces.tryFirst = tryFirst;
    const Outcome pieces = run_once(path, RunOutput::Objects, limits);
    EXPECT_EQ(pieces.bytes, whole.bytes);
    EXPECT_EQ(counts.planned > 10, !tryFirst);
    EXPECT_TRUE(!tryFirst || counts.taken == 0) << counts.taken;
  }
}

// Runs in pieces in several threads at once, and RESET while they are
// under way: every thread's workers stop, nothing is left behind.
TEST(Pieces, ConcurrentRunsInPiecesAndTheirCancelling) {
  const TTempDir plots;
  const TScopedTmpDir tmp;
  std::string plot = "IN;SP1;";
  for (int i = 0; i < 20000; ++i) plot += "PU" + std::to_string(i % 900) + ",7;PD3," + std::to_string(i % 500) + ";\n";
  const std::string path = plots.File("many.plt");
  WriteFile(path, plot);
  const Outcome whole = run_once(path, RunOutput::Objects, in_one_go(RunBudget::kOwnLines));
  ASSERT_FALSE(whole.name.empty());

  std::vector<Outcome> outputs(4);
  std::vector<std::thread> threads;
  for (Outcome& output : outputs)
    threads.emplace_back([&] { output = run_once(path, RunOutput::Objects, in_pieces(5000, 200, RunBudget::kOwnLines, nullptr)); });
  for (std::thread& thread : threads) thread.join();
  for (const Outcome& output : outputs) EXPECT_EQ(output.bytes, whole.bytes);

  // A cancel at any moment of the runs: each ends cancelled or whole.
  threads.clear();
  for (Outcome& output : outputs)
    threads.emplace_back([&] { output = run_once(path, RunOutput::Objects, in_pieces(5000, 200, RunBudget::kOwnLines, nullptr)); });
  for (int wait = 0; wait < 10000 && runs_under_way() == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  cancel_runs();
  for (std::thread& thread : threads) thread.join();
  for (const Outcome& output : outputs) {
    if (output.name.empty())
      EXPECT_EQ(output.reason, "Cancelled");
    else
      EXPECT_EQ(output.bytes, whole.bytes);
  }
  EXPECT_EQ(runs_under_way(), 0);
  EXPECT_TRUE(tmp.Files().empty());
}

}  // namespace
}  // namespace nyplot
