// Saving a file without ever leaving a half-written one under its name:
// the content goes into a new file beside the target, which takes the
// target's place only once it is complete.
#ifndef NYPLOT_PLATFORM_FILE_REPLACEMENT_H
#define NYPLOT_PLATFORM_FILE_REPLACEMENT_H

#include <functional>
#include <string>
#include <string_view>

namespace nyplot {

// Calls `write` with the path of a new empty file in the target's folder,
// with the target's extension (writers that go by the extension see the
// right one); when it returns, that file replaces `target`. A target that
// is a symbolic link has the file it leads to replaced. An existing target
// keeps its permissions, a new one gets the usual ones. EInOutError naming
// the target when the folder takes no new file, the target is no plain
// file (a device or FIFO is never waited on) or the replacement fails; the
// new file is removed and the target is as it was whenever anything,
// `write` included, fails.
void WriteReplacing(const std::string& target, const std::function<void(const std::string& path)>& write);

// The same for content in memory.
void WriteFileReplacing(const std::string& target, std::string_view bytes);

}  // namespace nyplot

#endif
