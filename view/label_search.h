// Finding text in a plot: the labels whose text holds what the user typed,
// letter case aside, with the box each label takes on the plot.
#ifndef NYPLOT_VIEW_LABEL_SEARCH_H
#define NYPLOT_VIEW_LABEL_SEARCH_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nyplot/object_file.h"
#include "view/plot_document.h"
#include "view/plot_point.h"

namespace nyplot {

struct TLabelHit {
  std::size_t Label = 0;  // the label's place among the document's labels
  std::string Text;       // as drawn: Windows-1252, control characters left out
  // Where the text stands, in plot units: from its baseline to its
  // capitals, from its first character to its last, turned with the text.
  TPlotBox Box;
};

// The text a label shows: Windows-1252 (turned from code page 437 first
// when `dosCharset` says so), without control characters.
std::string ShownLabelText(const LabelRecord& label, bool dosCharset);

// The box of a label's text on the plot, in the plotter's character cells
// as the label's size, direction, slant and origin place them; a label of
// no size is a box of no size at its point.
TPlotBox LabelBox(const LabelRecord& label, const std::string& shownText);

// The labels whose shown text holds `query` (Windows-1252) in any letter
// case, in the order the plot drew them. An empty query finds nothing.
std::vector<TLabelHit> FindLabels(const TPlotDocument& document, std::string_view query, bool dosCharset);

// Both texts in the same letter case, for Windows-1252: the ASCII letters
// and the accented ones of Latin-1, Š, Œ, Ž and Ÿ.
std::string FoldCase(std::string_view text);

}  // namespace nyplot

#endif
