// A mail program for the real xdg-email to find: a script registered as
// the desktop's mailto handler that records the mailto URI it is given.
// For its lifetime the environment is that of a plain desktop session
// with this handler as the only mail program, so that no real one opens.
#ifndef NYPLOT_TESTS_APP_FAKE_MAILER_H
#define NYPLOT_TESTS_APP_FAKE_MAILER_H

#include <string>

#include "scoped_environment.h"
#include "scratch_files.h"

namespace nyplot::testing {

struct TFakeMailerBehaviour {
  int exitCode = 0;
  int secondsBeforeExit = 0;  // a mail program that stays until closed
};

class TFakeMailer {
 public:
  explicit TFakeMailer(TFakeMailerBehaviour behaviour = {});

  bool WasCalled() const;
  // The URI of the last call.
  std::string Uri() const;
  // A field of the URI's query, decoded: "body", "attach".
  std::string Field(const std::string& name) const;

 private:
  TTempDir home_;
  TScopedEnvironment environment_;
};

}  // namespace nyplot::testing

#endif
