#ifndef NYPLOT_PORT_COPY_FILE_WITH_FRAME_H
#define NYPLOT_PORT_COPY_FILE_WITH_FRAME_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "port/port_devices.h"

namespace nyplot {

// Told while a copy runs how many bytes of the source have gone out and
// the source's size (0 when that is not known); answers false to stop.
using TCopyProgress = std::function<bool(uint64_t sent, uint64_t total)>;

// Copies `source` unchanged to `dest` (a file, a device path, or a port
// name such as COM2 or LPT1:, which `devices` turns into its device; ports
// and devices must exist, files are created or replaced), with
// `prefix` before and `suffix` after the file's bytes. The copy gets the
// source's modification time when it is a plain file. Throws EInOutError
// with the system's text when a file cannot be opened, read or written; the
// suffix is still attempted and both files are closed. Two names of one
// file raise "File cannot be copied onto itself" before anything is opened.
//
// With `progress` no write waits long: a slow or stalled device is waited
// for in short steps and `progress` is told after each one, with the bytes
// that have left a terminal's queue, not just the ones handed to it. When
// it answers false, what a terminal still has queued is discarded and the
// suffix goes out all the same; a device that takes no suffix within a few
// seconds then raises EInOutError.
void CopyFileWithFrame(const std::string& source, const std::string& dest, std::string_view prefix,
                       std::string_view suffix, const TPortDevices& devices = TPortDevices(),
                       const TCopyProgress& progress = {});

}  // namespace nyplot

#endif
