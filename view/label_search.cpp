#include "view/label_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "view/dos_charset.h"
#include "view/renderer.h"
#include "view/strokes/stroke_font.h"

namespace nyplot {
namespace {

constexpr std::array<uint8_t, 256> kLowerCase = [] {
  std::array<uint8_t, 256> lower{};
  for (unsigned c = 0; c < 256; ++c) lower[c] = static_cast<uint8_t>(c);
  for (unsigned c = 'A'; c <= 'Z'; ++c) lower[c] = static_cast<uint8_t>(c + 0x20);
  // À to Þ, without the multiplication sign.
  for (unsigned c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) lower[c] = static_cast<uint8_t>(c + 0x20);
  lower[0x8A] = 0x9A;  // Š
  lower[0x8C] = 0x9C;  // Œ
  lower[0x8E] = 0x9E;  // Ž
  lower[0x9F] = 0xFF;  // Ÿ
  return lower;
}();

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(kLowerCase[static_cast<uint8_t>(c)]);
  return folded;
}

std::string ShownLabelText(const LabelRecord& label, bool dosCharset) {
  const char* end = std::find(std::begin(label.text), std::end(label.text), '\0');
  std::string text(std::begin(label.text), end);
  if (dosCharset) text = OemToAnsi(text);
  return TRenderer::FilterText(text);
}

TPlotBox LabelBox(const LabelRecord& label, const std::string& shownText) {
  const TLabelPlacement placement = TLabelPlacement::Of(label);
  const std::optional<TCharacterFrame> body = LabelBody(placement, shownText);
  if (!body) return {{placement.Point, placement.Point, placement.Point, placement.Point}};
  return {{body->At(0, 0), body->At(1, 0), body->At(1, 1), body->At(0, 1)}};
}

std::vector<TLabelHit> FindLabels(const TPlotDocument& document, std::string_view query, bool dosCharset) {
  std::vector<TLabelHit> hits;
  if (query.empty()) return hits;
  const std::string wanted = FoldCase(query);
  const std::span<const LabelRecord> labels = document.Labels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::string text = ShownLabelText(labels[i], dosCharset);
    if (FoldCase(text).find(wanted) == std::string::npos) continue;
    const TPlotBox box = LabelBox(labels[i], text);
    hits.push_back({i, std::move(text), box});
  }
  return hits;
}

}  // namespace nyplot
