// Whatever a file holds, a run ends in an object file or a failure with
// its reason, and the next run works.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "corpus.h"
#include "plot_runner.h"

namespace nyplot {
namespace {

using testing::RunResult;
using testing::run_on_name;
using testing::run_on_text;

void expect_consistent(const RunResult& result) {
  if (result.returnedName.empty()) return;
  EXPECT_FALSE(result.objects.truncated);
  EXPECT_EQ(result.objects.trailingBytes, 0u);
}

std::string random_bytes(unsigned seed, std::size_t size, bool printable) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(printable ? 32 + random() % 95 : random() % 256);
  return bytes;
}

TEST(Robustness, HostileInputsEndInAResultOrADesignedFailure) {
  struct Case {
    std::string name;
    std::string plot;
  };
  const std::string pd = "IN;PD1,1;";
  const Case cases[] = {
      {"long label", pd + "LB" + std::string(30000, 'L') + "\x03;"},
      {"label never ends", pd + "LB" + std::string(30000, 'L')},
      {"thousands of digits", pd + "PA" + std::string(5000, '9') + "," + std::string(5000, '9') + ";PD;"},
      {"long fraction", pd + "PA0." + std::string(5000, '1') + ";"},
      {"pen numbers", pd + "SP99999;SP-5;PC-1,1,1,1;PC256,1,1,1;PW1,99999;SP255;PD;"},
      {"unterminated title", "BP1,\"" + std::string(6000, 't')},
      {"title then data", "BP1,\"x\"" + pd},
      {"PM1 storm", pd + [] {
         std::string s;
         for (int i = 0; i < 12000; ++i) s += "PM1;";
         return s + "FP;EP;PM2;FP;";
       }()},
      {"arcs of huge radius", pd + "AA1e30,9999999999999999999,360;AR-9999999999999999999,1,1;"},
      {"wedges at huge angles", pd + "WG100,9999999999999999999,90;EW100,-9999999999999999999,-400;"},
      {"windows and scales of huge numbers",
       pd + "SC0,0.0000001,0,9999999999999999999;PD9999999999999999999,1;IW-9999999999999999999,0,1,1;"
            "CI9999999999999999999;WG5,0,90;RA9999999999999999999,-9999999999999999999;SC;RO90;PS1,1;LBx\x03"
            "IR9999999999999999999,1;SC0,1,0,1,1,9999,-9999;PD1,1;SC1,0,1,0,2;PD1,1;"
            "SC0,100,0,100,-2147483648;SC0,100,0,100,9999999999999999999;PD2,2;"},
      {"characters of huge size", pd + "SC0,9999999999999999999,0,9999999999999999999;SI9999999999999999999,1;"
                                       "CP9999999999999999999,9999999999999999999;LBx\x03PD1,1;"},
      {"PE huge numbers", pd + "PE" + std::string(3000, '?') + "\xFF\xFF;PD1,1;"},
      {"direction extremes", pd + "DI9999999999999999999,-9999999999999999999;DI-0,-0;LBx\x03"},
      {"curves of huge numbers",
       pd + "BZ9999999999999999999,1,-9999999999999999999,0,1,9999999999999999999;BR1,1,1;BR" +
           std::string(3000, '9') + ";AT9999999999999999999,1,-9999999999999999999,0;RT0,0,0,0;"
           "AT1,1,1,1,0.0000001;CT1;AA100,0,360,0.0000001;AR9999999999999999999,0,360,0;"
           "IW0,0,10,10;AT9999999999999999999,0,5,0;"},
      {"label layout extremes",
       pd + "DV3,1;ES9999999999999999999,-9999999999999999999;SL9999999999999999999;LBab\r\n\b\t\x0E\x0F\x03"
            "DV9;LO99;DT\x01,0;LBx\x01DR9999999999999999999,0;DT;SI9999999999999999999,1;LBx\r\nyy\x03"
            "CS277;CA7;SA;LB" + random_bytes(3, 2000, false) + "\x03"},
      {"symbols at every point", pd + "SM*;PD" + [] {
         std::string s;
         for (int i = 0; i < 5000; ++i) s += std::to_string(i) + ",1,";
         return s + "0;SM";
       }()},
      {"hatching at the extremes",
       pd + "FT3,0.0000001,9999999999999999999;RA9999999999999999999,9999999999999999999;FT4,-1,45;"
            "WG9999999999999999999,0,360;AC9999999999999999999,-9999999999999999999;PM0;"
            "PD9999999999999999999,-9999999999999999999,0,0;PM1;CI9999999999999999999;PM2;FP1;EP;FT3,1e38;RR1,1;"},
      {"dash patterns at the extremes (a million dashes at most)",
       pd + "UL1,9999999999999999999,0.0000001;LT1,9999999999999999999;PD9999999999999999999,1;"
            "LT-8,0.0000001,1;CI9999999999999999999;EA-9999999999999999999,5;UL8" + [] {
              std::string gaps;
              for (int i = 0; i < 30; ++i) gaps += ",1";
              return gaps;
            }() + ";LT8;PD1,1;LT99;WU1;PW9999999999999999999;PW-9999999999999999999,3;IP0,0,0,0;LT5;PD5,5;"},
      {"random printable", random_bytes(1, 20000, true)},
      {"random bytes", "PD" + random_bytes(2, 20000, false)},
      {"page break at once", "PG;PD1,1;"},
      {"only separators", std::string(10000, ';')},
  };
  RunLimits limits;
  limits.ownLines = 1'000'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int option : {0, 2}) expect_consistent(run_on_text(c.plot, option, RunOutput::Objects, limits));
    expect_consistent(run_on_text(c.plot, 0, RunOutput::Labels, limits));
    ASSERT_FALSE(run_on_text("IN;PD10,10;").returnedName.empty());
  }
}

TEST(Robustness, StartOffsetsBeyondTheFile) {
  const testing::TempPlot plot("IN;PD10,10;");
  for (const char* suffix : {" -Z11", " -Z1000000", " -Z99999999999999999999999"}) {
    SCOPED_TRACE(suffix);
    EXPECT_TRUE(run_on_name(plot.path() + suffix).returnedName.empty());
  }
}

TEST(Robustness, EveryCorpusFileRuns) {
  const std::filesystem::path corpus = testing::CorpusFolder();
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no sample corpus at " << corpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (entry.path().extension() == ".md") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    for (int option : {0, 2}) {
      const RunResult result = run_on_name(entry.path().string(), option);
      expect_consistent(result);
    }
  }
  EXPECT_GT(files, 0);
}

TEST(Robustness, TheSamplePlotDrawsEveryKindOfObject) {
  const RunResult result = run_on_name(std::string(NYPLOT_SAMPLES_DIR) + "/house.plt");
  ASSERT_FALSE(result.returnedName.empty());
  EXPECT_FALSE(result.objects.rects.empty());
  EXPECT_FALSE(result.objects.circles.empty());
  EXPECT_FALSE(result.objects.lines.empty());
  EXPECT_FALSE(result.objects.labels.empty());
}

}  // namespace
}  // namespace nyplot
