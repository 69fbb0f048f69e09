#ifndef NYPLOT_PORT_PRINTER_PASS_THROUGH_H
#define NYPLOT_PORT_PRINTER_PASS_THROUGH_H

#include <string_view>

#include "platform/raw_print_job.h"

namespace nyplot {

// Hands `text` to the printer's port untouched, as part of the raw `job`:
// exactly these bytes, zero bytes and all, with no length limit. Returns
// false when the job failed (its Error() says why).
bool PrinterPassThrough(TRawPrintJob& job, std::string_view text);

}  // namespace nyplot

#endif
