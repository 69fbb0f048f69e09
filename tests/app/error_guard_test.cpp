#include "app/error_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/exceptions.h"
#include "platform/testing/recording_services.h"
#include "view/dll_errors.h"

namespace nyplot {
namespace {

TEST(ErrorGuard, ShowsTheMessageInTheApplicationsErrorBox) {
  TScopedRecordingServices services;
  EXPECT_TRUE(Guarded([] {}));
  EXPECT_FALSE(Guarded([] { throw EDLLProblem("NYPLOT32.DLL revision incompatible, see info"); }));
  EXPECT_FALSE(Guarded([] { throw std::runtime_error("disk full"); }));
  EXPECT_FALSE(Guarded([] { throw 42; }));
  ASSERT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(services.messages[0].text, "NYPLOT32.DLL revision incompatible, see info");
  EXPECT_EQ(services.messages[0].caption, kApplicationTitle);
  EXPECT_EQ(services.messages[0].icon, TMessageIcon::Error);
  EXPECT_EQ(services.messages[1].text, "disk full");
  EXPECT_EQ(services.messages[2].text, "Unknown error");
}

}  // namespace
}  // namespace nyplot
