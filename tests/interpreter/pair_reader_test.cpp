// Pairs read from the plot stream: the quick road through the stream's
// buffer must give exactly what the byte-by-byte road gives, pairs and
// place in the stream alike, wherever the buffer happens to end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pair_reader.h"
#include "plot_stream.h"
#include "scratch_files.h"

namespace nyplot {
namespace {

using testing::TTempDir;
using testing::WriteFile;

// The stream source without its quick road: every byte through peek().
class ByteByByte {
 public:
  explicit ByteByByte(PlotStream& in) : source_(in) {}
  int peek() { return source_.peek(); }
  void advance() { source_.advance(); }
  void finish() { source_.finish(); }

 private:
  StreamSource source_;
};

struct Outcome {
  std::vector<std::pair<float, float>> pairs;
  int64_t endOffset = 0;  // where the stream stands after the command
  int next = 0;           // and the byte it reads next
  bool operator==(const Outcome&) const = default;
};

template <class Source>
Outcome read_command_pairs(const std::string& path, int64_t start) {
  PlotStream in;
  EXPECT_EQ(in.open(path), 0);
  // Taken from the first buffer rather than sought, so that the buffer
  // ends where the caller placed it.
  EXPECT_GE(in.buffered().size(), static_cast<std::size_t>(start));
  in.consume(static_cast<std::size_t>(start));
  Source source(in);
  Outcome outcome;
  read_pairs(source, [&](float x, float y) { outcome.pairs.emplace_back(x, y); });
  source.finish();
  outcome.endOffset = in.tell();
  outcome.next = in.get();
  return outcome;
}

std::string describe(const Outcome& outcome) {
  std::string text;
  for (const auto& [x, y] : outcome.pairs) text += std::to_string(x) + "," + std::to_string(y) + " ";
  return text + "@" + std::to_string(outcome.endOffset) + " next " + std::to_string(outcome.next);
}

// The parameters of one PD, placed so that they start `beforeEnd` bytes
// before the end of the stream's first buffer and the two roads meet the
// refill at every point of them.
void expect_same_pairs(const TTempDir& folder, const std::string& parameters, std::size_t beforeEnd) {
  const std::size_t start = PlotStream::kBufferSize > beforeEnd ? PlotStream::kBufferSize - beforeEnd : 0;
  const std::string path = folder.Path() + "pairs.plt";
  WriteFile(path, std::string(start, ' ') + parameters + "SP1;");
  const Outcome quick = read_command_pairs<StreamSource>(path, static_cast<int64_t>(start));
  const Outcome slow = read_command_pairs<ByteByByte>(path, static_cast<int64_t>(start));
  EXPECT_EQ(quick, slow) << "parameters \"" << parameters << "\" " << beforeEnd << " bytes before the buffer's end\n"
                         << "quick: " << describe(quick) << "\nslow:  " << describe(slow);
}

TEST(StreamPairs, TheQuickRoadReadsWhatTheSlowOneReads) {
  const TTempDir folder;
  const char* const lists[] = {
      "10,20,30,40;",
      "10,20,30,40",  // no terminator: the SP1 after it ends the list
      "-10,-20 -30 -40 ;",
      "+5 +6 7;",
      "1,2,PU",       // a comma before the next P is a separator
      "1,2, PU",      // and so is one with blanks after it
      "1,2,;",
      "1,2 ,PU",
      "1,2 \n ,PU",   // line ends vanish, also among the blanks after a pair
      "1\n2,3\f4;",
      "12\r\n,34;",
      "1,2\r\n3,4;",
      "1,2\"a quoted 5,6 string\"7,8;",
      "1,\"x\"2;",
      "123456789,-987654321;",
      "12345678,87654321,1234567,7654321 ;",  // eight digits fill a word, seven leave a byte
      "1:2,3;",                               // the bytes around the digits
      "1/2,3;",
      "99999999\xff,3;",                      // a byte whose test carries into the next
      "5\xfa" "7,3;",
      "1234567890,12345678901;",  // longer than a plain integer
      "007,-0;",
      "1.5,2;",
      "1,2.5;",
      "1.2.3,4;",
      "1-2,3;",
      "--1,2;",
      "-,1,2;",
      ",,;",
      "1;",
      "1,2,3;",
      "1,2:",
      "1,2\x1A" "3,4;",  // Ctrl-Z ends the file
  };
  for (const char* list : lists)
    for (std::size_t beforeEnd = 0; beforeEnd <= std::string(list).size() + 2; ++beforeEnd)
      expect_same_pairs(folder, list, beforeEnd);
}

TEST(StreamPairs, RandomListsReadTheSameOnBothRoads) {
  const TTempDir folder;
  std::mt19937 random(20240611);
  const std::string alphabet = "0123456789012345678901234567890123456789,,,,,,   --++..\n\r\f\"PA;:/\xfa\xff";
  for (int list = 0; list < 3000; ++list) {
    std::string parameters;
    const std::size_t length = 1 + random() % 40;
    for (std::size_t i = 0; i < length; ++i) parameters += alphabet[random() % alphabet.size()];
    expect_same_pairs(folder, parameters, random() % (length + 3));
    if (HasFailure()) return;  // one failing list says enough
  }
}

}  // namespace
}  // namespace nyplot
