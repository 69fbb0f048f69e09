// Measuring a plot for the printer: its size, extents and pens and the
// pages a print to scale needs, for the print dialog's range and the
// plot information.
#include <algorithm>

#include "platform/printer.h"
#include "platform/regular_file.h"
#include "view/document_loading.h"
#include "view/page_layout.h"
#include "view/print_job.h"

namespace nyplot {

TPlotInfo PlotInfoOf(const ObjectHeader& header, int32_t pages) {
  TPlotInfo info;
  info.widthMm = header.widthMm;
  info.heightMm = header.heightMm;
  info.xMax = header.xMax;
  info.yMax = header.yMax;
  info.xMin = header.xMin;
  info.yMin = header.yMin;
  std::copy(std::begin(header.pensUsed), std::end(header.pensUsed), info.pensUsed.begin());
  info.pagesRequired = PageNumber16(pages);
  return info;
}

std::optional<TPlotInfo> MeasurePlotFile(const std::string& fileName, double scale) {
  TPrinter& printer = Printer();
  if (printer.Printing() || !IsRegularFile(fileName)) return std::nullopt;
  const std::optional<TPlotDocument> document = LoadPlotDocument(fileName);
  // A plot the interpreter could not read has nothing to measure.
  if (!document) return std::nullopt;
  // Measuring starts from the driver's own settings; the orientation that
  // needs fewer pages is left selected for the print.
  printer.ResetDeviceSettings();
  return PlotInfoOf(document->Header(), TPageLayout::OnPrinter(printer, document->Header(), ShrinkOf(scale)).Count());
}

std::optional<TPrintPageCount> CountPrintPages(const std::string& fileName, double scale) {
  const std::optional<TPlotInfo> info = MeasurePlotFile(fileName, scale);
  if (!info) return std::nullopt;
  return TPrintPageCount{info->widthMm, info->heightMm, info->pagesRequired};
}

}  // namespace nyplot
