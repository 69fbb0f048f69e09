#include "platform/metafile/emf_reader.h"

#include <set>

#include "platform/metafile/emf_records.h"
#include "platform/metafile/little_endian.h"
#include "platform/metafile/utf16_text.h"

namespace nyplot {
namespace {

using namespace emf;

constexpr uint32_t kStockObject = 0x80000000;

TRect ReadRect(TByteReader& in, std::size_t at) {
  return {in.I32(at), in.I32(at + 4), in.I32(at + 8), in.I32(at + 12)};
}

bool CreatesObject(uint32_t type) {
  return type == EMR_CREATEPEN || type == EMR_EXTCREATEPEN || type == EMR_CREATEBRUSHINDIRECT ||
         type == EMR_EXTCREATEFONTINDIRECTW || type == EMR_CREATEDIBPATTERNBRUSHPT;
}

void ReadDescription(TByteReader& in, uint32_t count, uint32_t offset, uint32_t headerSize, TEmfSummary& summary) {
  if (count == 0) return;
  if (offset < kHeaderSize - 20 || uint64_t{offset} + 2ull * count > headerSize) {
    summary.Error = "description outside the header record";
    return;
  }
  std::u16string text;
  for (uint32_t i = 0; i < count; ++i) text.push_back(static_cast<char16_t>(in.U16(offset + 2 * i)));
  const std::size_t split = text.find(u'\0');
  summary.Creator = Utf16ToUtf8(text.substr(0, split));
  if (split == std::u16string::npos) return;
  const std::u16string rest = text.substr(split + 1);
  summary.Description = Utf16ToUtf8(rest.substr(0, rest.find(u'\0')));
}

void ReadHeader(TByteReader& in, TEmfSummary& summary) {
  if (in.U32(0) != EMR_HEADER) {
    summary.Error = "the first record is not a header";
    return;
  }
  const uint32_t size = in.U32(4);
  if (in.U32(40) != kSignature) summary.Error = "no EMF signature";
  summary.Bounds = ReadRect(in, 8);
  summary.Frame = ReadRect(in, 24);
  summary.Bytes = in.U32(48);
  summary.Records = in.U32(52);
  summary.Handles = in.U16(56);
  summary.Device = {in.I32(72), in.I32(76)};
  summary.Millimetres = {in.I32(80), in.I32(84)};
  if (summary.Error.empty()) ReadDescription(in, in.U32(60), in.U32(64), size, summary);
  if (!in.Ok()) summary.Error = "header cut short";
}

// Every selection and deletion names an object that was made and is
// still there (or a stock object), and no slot is made twice.
class TObjectCheck {
 public:
  explicit TObjectCheck(uint32_t handles) : handles_(handles) {}
  std::string Record(uint32_t type, uint32_t index) {
    if (CreatesObject(type)) {
      if (index == 0 || index >= handles_) return "object " + std::to_string(index) + " beyond the handle count";
      if (!live_.insert(index).second) return "object " + std::to_string(index) + " made twice";
    } else if (type == EMR_SELECTOBJECT) {
      if (!(index & kStockObject) && !live_.count(index)) return "selects missing object " + std::to_string(index);
    } else if (type == EMR_DELETEOBJECT) {
      if (!live_.erase(index)) return "deletes missing object " + std::to_string(index);
    }
    return {};
  }

 private:
  uint32_t handles_;
  std::set<uint32_t> live_;
};

}  // namespace

TEmfSummary ReadEmf(std::string_view bytes) {
  TEmfSummary summary;
  TByteReader in(bytes);
  ReadHeader(in, summary);
  if (!summary.Sound()) return summary;
  if (summary.Bytes != bytes.size()) summary.Error = "header gives " + std::to_string(summary.Bytes) + " bytes";
  TObjectCheck objects(summary.Handles);
  uint32_t records = 0;
  uint32_t lastType = 0;
  std::size_t at = 0;
  while (at < bytes.size() && summary.Sound()) {
    const uint32_t type = in.U32(at), size = in.U32(at + 4);
    if (!in.Ok() || size < 8 || size % 4 != 0 || size > bytes.size() - at) {
      summary.Error = "record " + std::to_string(records) + " has a bad size";
      break;
    }
    if (lastType == EMR_EOF) summary.Error = "records after EOF";
    if (CreatesObject(type) || type == EMR_SELECTOBJECT || type == EMR_DELETEOBJECT) {
      const std::string problem = objects.Record(type, in.U32(at + 8));
      if (!problem.empty() && summary.Sound()) summary.Error = problem;
    }
    if (type == EMR_CREATEPEN) summary.Pens.push_back({in.U32(at + 12), in.I32(at + 16)});
    if (type == EMR_EXTCREATEPEN) summary.Pens.push_back({in.U32(at + 28), in.I32(at + 32)});
    ++summary.Counts[type];
    ++records;
    lastType = type;
    at += size;
  }
  if (summary.Sound() && lastType != EMR_EOF) summary.Error = "no EOF record at the end";
  if (summary.Sound() && records != summary.Records)
    summary.Error = "header counts " + std::to_string(summary.Records) + " records, file has " + std::to_string(records);
  return summary;
}

}  // namespace nyplot
