// Test double of the mail binding: remembers every message it is handed,
// with what its attachment held at that moment, and installs itself for
// its lifetime.
#ifndef NYPLOT_TESTS_APP_RECORDING_MAIL_BINDING_H
#define NYPLOT_TESTS_APP_RECORDING_MAIL_BINDING_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/mail_binding.h"
#include "platform/installation.h"
#include "scratch_files.h"

namespace nyplot::testing {

class TMailRecorder : public TMailBinding {
 public:
  struct TCall {
    TMailMessage message;
    uint32_t flags;
    std::optional<std::string> attachment;  // its bytes; none when missing
  };

  std::vector<TCall> calls;
  int result = 0;

  int SendMail(const TMailMessage& message, uint32_t flags, const TMailWaitStep&) override {
    std::optional<std::string> attachment;
    if (FileExists(message.AttachmentPath)) attachment = ReadFile(message.AttachmentPath);
    calls.push_back({message, flags, attachment});
    return result;
  }
};

using TRecordingMailBinding = TInstalled<TMailRecorder, &SetMailBinding>;

}  // namespace nyplot::testing

#endif
