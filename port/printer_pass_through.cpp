#include "port/printer_pass_through.h"

namespace nyplot {

bool PrinterPassThrough(TRawPrintJob& job, std::string_view text) {
  return text.empty() || job.Write(text.data(), text.size());
}

}  // namespace nyplot
