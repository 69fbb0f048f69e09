#include <gtest/gtest.h>

#include "app/settings/color_names.h"
#include "app/settings/ini_integer.h"

namespace nyplot {
namespace {

TEST(IniIntegerTest, ReadsTheFormsOfTheFile) {
  const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
      {"10", 10},
      {"-1", -1},
      {"+7", 7},
      {"0", 0},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$1F", 31},
      {"$00FF0000", 0x00FF0000},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$100000000", std::nullopt},
      {"-$10", -16},
      {"0x1b", 27},
      {"0X1B", 27},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12 ", std::nullopt},
      {"1e3", std::nullopt},
      {"$G", std::nullopt},
      {"blue", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIniInteger(text), expected) << '"' << text << '"';
}

TEST(ColorNamesTest, EveryIdentifierRoundTrips) {
  ASSERT_EQ(kColorNames.size(), 42u);
  for (const TColorName& entry : kColorNames) {
    EXPECT_EQ(ColorToString(entry.Color), entry.Name);
    EXPECT_EQ(StringToColor(entry.Name), entry.Color) << entry.Name;
  }
}

TEST(ColorNamesTest, SystemColoursFollowTheirIndex) {
  EXPECT_EQ(clScrollBar, 0x80000000u);
  EXPECT_EQ(clBtnFace, 0x8000000Fu);
  EXPECT_EQ(clInfoBk, 0x80000018u);
  EXPECT_EQ(SystemColorIndex(clBtnFace), 15);
  EXPECT_EQ(SystemColorIndex(clNone), std::nullopt);
  EXPECT_EQ(SystemColorIndex(clInfoBk + 1), std::nullopt);
}

TEST(ColorNamesTest, ReadsIdentifiersInAnyCaseAndIntegers) {
  EXPECT_EQ(StringToColor("CLBLUE"), clBlue);
  EXPECT_EQ(StringToColor("clbtnface"), clBtnFace);
  EXPECT_EQ(StringToColor("$00FF0000"), clBlue);
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_EQ(StringToColor("blue"), std::nullopt);
  EXPECT_EQ(StringToColor(""), std::nullopt);
}

TEST(ColorNamesTest, WritesOtherValuesInHexadecimal) {
  EXPECT_EQ(ColorToString(0x00123456), "$00123456");
  EXPECT_EQ(ColorToString(0x00ABCDEF), "$00ABCDEF");
  EXPECT_EQ(ColorToString(0xFFFFFFFF), "$FFFFFFFF");
}

TEST(ColorNamesTest, SystemColoursResolveThroughTheTable) {
  TSystemColorTable table = ClassicSystemColors();
  table[15] = RGB(1, 2, 3);
  EXPECT_EQ(ColorToRGB(clBtnFace, table), RGB(1, 2, 3));
  EXPECT_EQ(ColorToRGB(clBlue, table), clBlue);
}

}  // namespace
}  // namespace nyplot
