#include "platform/metafile/wmf_reader.h"

#include <vector>

#include "platform/metafile/little_endian.h"
#include "platform/metafile/wmf_records.h"

namespace nyplot {
namespace {

using namespace wmf;

constexpr std::size_t kHeaderBytes = kHeaderWords * 2;

bool CreatesObject(uint16_t function) {
  return function == META_CREATEPENINDIRECT || function == META_CREATEBRUSHINDIRECT ||
         function == META_CREATEFONTINDIRECT || function == META_DIBCREATEPATTERNBRUSH;
}

void ReadHeaders(TByteReader& in, TWmfSummary& summary) {
  if (in.U32(0) != kPlaceableKey) {
    summary.Error = "no placeable header";
    return;
  }
  uint16_t checksum = 0;
  for (std::size_t at = 0; at < 20; at += 2) checksum ^= in.U16(at);
  if (checksum != in.U16(20)) summary.Error = "placeable header checksum wrong";
  summary.BoundingBox = {in.I16(6), in.I16(8), in.I16(10), in.I16(12)};
  summary.Inch = in.U16(14);
  const std::size_t header = kPlaceableSize;
  if (in.U16(header + 2) != kHeaderWords || in.U16(header + 4) != kVersion) summary.Error = "bad metafile header";
  summary.SizeWords = in.U32(header + 6);
  summary.Objects = in.U16(header + 10);
  summary.MaxRecordWords = in.U32(header + 12);
  if (!in.Ok()) summary.Error = "header cut short";
}

// Playback puts each new object into the lowest free slot of a table of
// the declared size.
class TObjectTable {
 public:
  explicit TObjectTable(uint16_t size) : slots_(size, false) {}
  std::string Record(uint16_t function, uint16_t index) {
    if (CreatesObject(function)) {
      for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i]) {
          slots_[i] = true;
          return {};
        }
      return "object table of " + std::to_string(slots_.size()) + " overflows";
    }
    if (index >= slots_.size() || !slots_[index]) return "uses missing object " + std::to_string(index);
    if (function == META_DELETEOBJECT) slots_[index] = false;
    return {};
  }

 private:
  std::vector<bool> slots_;
};

}  // namespace

TWmfSummary ReadPlaceableWmf(std::string_view bytes) {
  TWmfSummary summary;
  TByteReader in(bytes);
  ReadHeaders(in, summary);
  if (!summary.Sound()) return summary;
  const std::size_t body = kPlaceableSize + kHeaderBytes;
  if (uint64_t{summary.SizeWords} * 2 != bytes.size() - kPlaceableSize)
    summary.Error = "header gives " + std::to_string(summary.SizeWords) + " words";
  TObjectTable objects(summary.Objects);
  uint32_t largest = 0;
  uint16_t last = 0xFFFF;
  int records = 0;
  for (std::size_t at = body; at < bytes.size() && summary.Sound();) {
    const uint32_t words = in.U32(at);
    const uint16_t function = in.U16(at + 4);
    if (!in.Ok() || words < 3 || uint64_t{words} * 2 > bytes.size() - at) {
      summary.Error = "record " + std::to_string(records) + " has a bad size";
      break;
    }
    if (last == META_EOF) summary.Error = "records after EOF";
    if (CreatesObject(function) || function == META_SELECTOBJECT || function == META_DELETEOBJECT) {
      const std::string problem = objects.Record(function, in.U16(at + 6));
      if (!problem.empty() && summary.Sound()) summary.Error = problem;
    }
    if (function == META_ESCAPE && in.U16(at + 6) == MFCOMMENT)
      summary.Comment = std::string(in.Slice(at + 10, in.U16(at + 8)));
    largest = std::max(largest, words);
    ++summary.Counts[function];
    ++records;
    last = function;
    at += std::size_t{words} * 2;
  }
  if (summary.Sound() && last != META_EOF) summary.Error = "no EOF record at the end";
  if (summary.Sound() && largest != summary.MaxRecordWords)
    summary.Error = "header gives the largest record as " + std::to_string(summary.MaxRecordWords) + " words";
  return summary;
}

}  // namespace nyplot
