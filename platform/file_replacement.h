// Saving a file without ever leaving a half-written one under its name:
// the content goes into a new file beside the target, which takes the
// target's place only once it is complete.
#ifndef NYPLOT_PLATFORM_FILE_REPLACEMENT_H
#define NYPLOT_PLATFORM_FILE_REPLACEMENT_H

#include <functional>
#include <string>
#include <string_view>

#include "platform/exceptions.h"

namespace nyplot {

// A step of the replacement failed; the message is "Cannot write <target>:
// <reason>", the reason is there for callers that word it themselves.
class EWriteFailed : public EInOutError {
 public:
  EWriteFailed(const std::string& target, const std::string& reason)
      : EInOutError("Cannot write " + target + ": " + reason), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// What a replacement does beyond keeping the old file whole until the new
// one is.
struct TReplaceOptions {
  // Where no replacement can be made (the target is no plain file, such
  // as /dev/null, or its folder takes no new file though the file itself
  // may be written), the target is written as it is instead of refused.
  bool InPlaceWhenUnreplaceable = false;
  // A target that did not exist yet is readable by the user only.
  bool PrivateNewFile = false;
  // The new content is on the disk before it takes the old one's place,
  // so that a crash leaves one or the other.
  bool Durable = false;
};

// A file of settings the user keeps: written whatever it is, private, and
// never lost half way.
inline constexpr TReplaceOptions kSettingsReplacement{true, true, true};

// Calls `write` with the path of a new empty file in the target's folder,
// with the target's extension (writers that go by the extension see the
// right one); when it returns, that file replaces `target`. A target that
// is a symbolic link has the file it leads to replaced. An existing target
// keeps its permissions, a new one gets the usual ones. EWriteFailed when
// the folder takes no new file (even where the target itself could be
// written), the target is no plain file (a device or FIFO is never waited
// on) or the replacement fails; the new file is removed and the target is
// as it was whenever anything, `write` included, fails, and when a signal
// ends the program meanwhile (termination_signals.h). A failure of
// `write` that names the new file is told with the target's name.
void WriteReplacing(const std::string& target, const std::function<void(const std::string& path)>& write,
                    const TReplaceOptions& options = {});

// The same for content in memory.
void WriteFileReplacing(const std::string& target, std::string_view bytes, const TReplaceOptions& options = {});

// Removes the new files that the process `writer` left beside `target`
// when it died while replacing it (a crash, SIGKILL): whoever watched it
// cleans up after it.
void RemovePartsLeftBy(const std::string& target, int writer);

}  // namespace nyplot

#endif
