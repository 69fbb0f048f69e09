#include "view/plot_document.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/large_buffer.h"
#include "view/palettes.h"

namespace nyplot {
namespace {

// What an empty drawing, or a file shorter than a header, saves as.
const ObjectHeader kEmptyHeader{};

}  // namespace

TPlotDocument::TPlotDocument() : TPlotDocument(nullptr, {}) {}

TPlotDocument::TPlotDocument(std::shared_ptr<const void> owner, std::span<const std::byte> bytes)
    : owner_(std::move(owner)), bytes_(bytes), view_(view_object_file(bytes)) {}

TPlotDocument TPlotDocument::FromBytes(std::string_view bytes) {
  auto copy = std::make_shared<TLargeBuffer>(bytes.size());
  if (!bytes.empty()) std::memcpy(copy->Data(), bytes.data(), bytes.size());
  const std::span<std::byte> held = copy->Bytes();
  return Adopt(std::move(copy), held);
}

TPlotDocument TPlotDocument::Adopt(std::shared_ptr<void> owner, std::span<std::byte> bytes) {
  TPlotDocument document(std::move(owner), bytes);
  // Label texts are used as C strings, whatever the file held. The labels
  // are the document's bytes, which are ours to write.
  for (const LabelRecord& label : document.view_.labels)
    const_cast<LabelRecord&>(label).text[sizeof label.text - 1] = '\0';
  return document;
}

std::optional<TPlotDocument> TPlotDocument::OverReadOnly(std::shared_ptr<const void> owner,
                                                         std::span<const std::byte> bytes) {
  TPlotDocument document(std::move(owner), bytes);
  if (!labels_terminated(document.view_.labels)) return std::nullopt;
  return document;
}

ObjectFile TPlotDocument::Objects() const { return copy_object_file(view_); }

std::string_view TPlotDocument::Bytes() const {
  if (bytes_.size() < sizeof(ObjectHeader)) return {reinterpret_cast<const char*>(&kEmptyHeader), sizeof kEmptyHeader};
  return {reinterpret_cast<const char*>(bytes_.data()), view_.usedBytes};
}

bool TPlotDocument::ApplyPlotPens(TPenTable& pens) const {
  const ObjectHeader& header = view_.header;
  const bool coloured = header.penRed[0] != 0;
  if (coloured) {
    // Entry 0 of the green table is the highest pen that got a colour. A
    // plot that colours its pens expects the others in the colours an
    // HP-GL/2 device starts with, not in the viewer's: the pens above it
    // take those (below it the tables cannot tell a pen the plot left alone
    // from one it made black).
    const int highest = std::min<int>(header.penGreen[0], kLastPen);
    ApplyHpgl2Palette(pens);
    for (int pen = kFirstPen; pen <= highest; ++pen)
      pens.Colors[pen] = RGB(header.penRed[pen], header.penGreen[pen], header.penBlue[pen]);
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) pens.Widths[pen] = header.penWidths[pen];
  }
  // Pen 0 is drawn as pen 1 unless the plot gave it a colour of its own;
  // only then do its records say they are pen 0's.
  const int32_t zero = header.penZeroColour;
  pens.Colors[0] = (zero & kPenZeroColoured) != 0 ? RGB(zero >> 16 & 0xFF, zero >> 8 & 0xFF, zero & 0xFF)
                                                  : pens.Colors[1];
  // Pen 0 is selected as pen 1 is, with pen 1's width.
  pens.Widths[0] = pens.Widths[1];
  return coloured;
}

TPlotDocument TPlotDocument::WithoutPens(const std::bitset<256>& pens) const {
  const auto shown = [&pens](const auto& record) { return !pens.test(colour_pen(record.prefix)); };
  const auto count = [&shown](auto records) {
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(), shown));
  };
  ObjectHeader header = view_.header;
  header.rectCount = count(view_.rects);
  header.wedgeCount = count(view_.wedges);
  header.circleCount = count(view_.circles);
  // The records of a polygon run share its pen, so a run goes whole.
  header.lineCount = count(view_.lines);
  header.labelCount = count(view_.labels);
  auto copy = std::make_shared<TLargeBuffer>(static_cast<std::size_t>(*object_file_size(header)));
  std::byte* at = copy->Data();
  const auto put = [&at](const void* data, std::size_t size) {
    std::memcpy(at, data, size);
    at += size;
  };
  put(&header, sizeof header);
  const auto keep = [&](auto records) {
    for (const auto& record : records)
      if (shown(record)) put(&record, sizeof record);
  };
  keep(view_.rects);
  keep(view_.wedges);
  keep(view_.circles);
  keep(view_.lines);
  keep(view_.labels);
  const std::span<std::byte> bytes = copy->Bytes();
  return Adopt(std::move(copy), bytes);
}

}  // namespace nyplot
