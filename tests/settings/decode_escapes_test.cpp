#include "app/settings/decode_escapes.h"

#include <gtest/gtest.h>

namespace nyplot {
namespace {

TEST(DecodeEscapesTest, Table) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[27]%E[12]", "\x1b%E\x0c"},
      {"A[66]C", "ABC"},
      {"[x]Y", "Y"},
      {"[]", ""},
      {"[321]", "A"},
      {"[$1B]E", "\x1b" "E"},
      {"[-1]", "\xff"},
      {"[0]", std::string(1, '\0')},
      {"]A[65]", "]AA"},
      {"[91]65]", "[65]"},             // what a code makes is not read again
      {"[[65]]", "]"},                 // the code is "[65", which is no integer
      {"IN;[", "IN;["},                // an open bracket without its close stays
      {"[65]x[66", "Ax[66"},           // ... and so does the rest after it
      {"plain text", "plain text"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DecodeEscapes(text), expected) << '"' << text << '"';
}

TEST(DecodeEscapesTest, PclFrame) {
  EXPECT_EQ(DecodeEscapes(kPclPrefix), "\x1b%E\x1b%0B");
  EXPECT_EQ(DecodeEscapes(kPclSuffix), "\x1b%E\x0c");
}

}  // namespace
}  // namespace nyplot
