#ifndef NYPLOT_PORT_COPY_FILE_WITH_FRAME_H
#define NYPLOT_PORT_COPY_FILE_WITH_FRAME_H

#include <string>
#include <string_view>

#include "port/port_devices.h"

namespace nyplot {

// Copies `source` unchanged to `dest` (a file, a device path, or a port
// name such as COM2 or LPT1:, which `devices` turns into its device; ports
// and devices must exist, files are created or replaced), with
// `prefix` before and `suffix` after the file's bytes. The copy gets the
// source's modification time when it is a plain file. Throws EInOutError
// with the system's text when a file cannot be opened, read or written; the
// suffix is still attempted and both files are closed. Two names of one
// file raise "File cannot be copied onto itself" before anything is opened.
void CopyFileWithFrame(const std::string& source, const std::string& dest, std::string_view prefix,
                       std::string_view suffix, const TPortDevices& devices = TPortDevices());

}  // namespace nyplot

#endif
