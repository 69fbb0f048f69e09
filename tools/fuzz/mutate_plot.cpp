// Writes a mutated copy of a plot file, as a careless program or a damaged
// disk might leave it: bytes flipped, set, inserted, cut and repeated,
// numbers swapped for extreme ones, commands with extreme parameters
// inserted, the end cut off, a piece of another plot spliced in. The same
// seed gives the same mutation.
//
//   mutate_plot SEED INPUT OUTPUT [OTHER_PLOT]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Mutations never grow a plot beyond this.
constexpr std::size_t kMaxBytes = 1 << 20;

const std::vector<std::string> kExtremeNumbers = {
    "0",          "-0",         "1e9",        "-1e9",         "2147483647", "-2147483648", "4294967296",
    "0.0001",     "-0.0001",    "1e-30",      "1e38",         "65535",      "32767",       "-32768",
    "99999999999", "0.5",       "nan",        "1.7976931348623157e308",
};

// Commands a plot might carry, with parameters at or beyond their limits.
const std::vector<std::string> kExtremeCommands = {
    "SI20,0.01;",   "SR312;",         "SR0.001,500;", "DI1,0.0001;", "SL89;",        "SL-1e9;",
    "PW1e9;",       "PW0.0001;",      "FT3,1;",       "FT4,0.001,45;", "LT1,0.001;", "LT-8,1e9;",
    "PG;",          "IP0,0,1,1;",     "SC0,1e9,0,1;", "SC-1e9,1e9,-1e9,1e9;", "RO90;", "IW0,0,1,1;",
    "LBWide and low\003", "DT\001;LB\001", "CI1e9;", "AA0,0,3600000;", "EW1e9,0,360;", "RA1e9,1e9;",
    "PE<=\177\177\177\177;", "BZ0,0,1e9,1e9,-1e9,1e9,0,0;", "ES1e9,1e9;", "CP1e9,1e9;", "LO19;",
};

class TMutator {
 public:
  TMutator(uint32_t seed, std::string plot, std::string other)
      : random_(seed), plot_(std::move(plot)), other_(std::move(other)) {}

  std::string Mutated() {
    const int count = Between(1, 8);
    for (int i = 0; i < count; ++i) Mutate();
    if (plot_.size() > kMaxBytes) plot_.resize(kMaxBytes);
    return plot_;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::size_t Position() {
    return plot_.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, plot_.size() - 1)(random_);
  }
  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
  }

  void Mutate() {
    if (plot_.empty()) {
      plot_ = Pick(kExtremeCommands);
      return;
    }
    const std::size_t at = Position();
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(Between(1, 64)), plot_.size() - at);
    switch (Between(0, 8)) {
      case 0: plot_[at] = static_cast<char>(plot_[at] ^ (1 << Between(0, 7))); break;
      case 1: plot_[at] = static_cast<char>(Between(0, 255)); break;
      case 2: {
        std::string bytes;
        for (int n = Between(1, 16); n > 0; --n) bytes += static_cast<char>(Between(0, 255));
        plot_.insert(at, bytes);
        break;
      }
      case 3: plot_.erase(at, length); break;
      case 4: plot_.insert(at, plot_.substr(at, length * static_cast<std::size_t>(Between(1, 64)))); break;
      case 5: ReplaceNumber(at); break;
      case 6: plot_.insert(at, Pick(kExtremeCommands)); break;
      case 7: plot_.resize(at); break;
      default:
        if (!other_.empty()) {
          const std::size_t from = std::uniform_int_distribution<std::size_t>(0, other_.size() - 1)(random_);
          plot_.insert(at, other_.substr(from, static_cast<std::size_t>(Between(1, 4096))));
        }
        break;
    }
  }

  // The number at or after `at`, swapped for an extreme one.
  void ReplaceNumber(std::size_t at) {
    const auto digit = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; };
    std::size_t start = at;
    while (start < plot_.size() && !digit(plot_[start])) ++start;
    if (start == plot_.size()) return;
    std::size_t end = start;
    while (end < plot_.size() && digit(plot_[end])) ++end;
    plot_.replace(start, end - start, Pick(kExtremeNumbers));
  }

  std::mt19937 random_;
  std::string plot_;
  std::string other_;
};

std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > kMaxBytes) bytes.resize(kMaxBytes);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: mutate_plot SEED INPUT OUTPUT [OTHER_PLOT]\n");
    return 2;
  }
  const auto seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  TMutator mutator(seed, ReadWhole(argv[2]), argc == 5 ? ReadWhole(argv[4]) : std::string());
  const std::string mutated = mutator.Mutated();
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(mutated.data(), static_cast<std::streamsize>(mutated.size()));
  return out ? 0 : 1;
}
