#include "app/navigation_steps.h"

#include <gtest/gtest.h>

namespace nyplot {
namespace {

TEST(ZoomSteps, RectanglesForAPaintBoxOf504By267) {
  EXPECT_EQ(ZoomInRect(504, 267, 10), (TRect{46, 24, 458, 243}));
  EXPECT_EQ(ZoomOutRect(504, 267, 10), (TRect{-50, -27, 554, 294}));
}

TEST(ZoomSteps, HalvesRoundToTheEvenNeighbour) {
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
  EXPECT_EQ(RoundEven(-2.5), -2);
  // 100 x 10 %: both sides by 5 exactly.
  EXPECT_EQ(ZoomOutRect(25, 45, 10), (TRect{-2, -4, 27, 49}));
}

TEST(ZoomSteps, WheelKeepsThePixelUnderThePointer) {
  const TPoint pointer{100, 50};
  const TRect in = WheelZoomRect(504, 267, 10, pointer, true);
  const TRect out = WheelZoomRect(504, 267, 10, pointer, false);
  // The pointer divides the new rectangle as it divided the paint box.
  EXPECT_NEAR((pointer.X - in.Left) / double(in.Right - in.Left), 100.0 / 504, 0.01);
  EXPECT_NEAR((pointer.Y - out.Top) / double(out.Bottom - out.Top), 50.0 / 267, 0.01);
  EXPECT_LT(in.Right - in.Left, 504);
  EXPECT_GT(out.Right - out.Left, 504);
}

struct TPanCase {
  const char* Name;
  TPanButton Button;
  TPoint Offset;
};

class PanOffsetTest : public ::testing::TestWithParam<TPanCase> {};

// 504 x 267, step 10: kx 50, ky 20; the corners pan 10 less each way.
TEST_P(PanOffsetTest, OffsetOfEachButton) {
  const std::optional<TPoint> offset = PanOffset(GetParam().Button, 504, 267, 10);
  ASSERT_TRUE(offset);
  EXPECT_EQ(*offset, GetParam().Offset);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanOffsetTest,
                         ::testing::Values(TPanCase{"Left", TPanButton::btL, {50, 0}},
                                           TPanCase{"Up", TPanButton::btU, {0, -20}},
                                           TPanCase{"Right", TPanButton::btR, {-50, 0}},
                                           TPanCase{"Down", TPanButton::btD, {0, 20}},
                                           TPanCase{"LeftUp", TPanButton::btUL, {40, -10}},
                                           TPanCase{"RightUp", TPanButton::btUR, {-40, -10}},
                                           TPanCase{"LeftDown", TPanButton::btDL, {40, 10}},
                                           TPanCase{"RightDown", TPanButton::btDR, {-40, 10}}),
                         [](const ::testing::TestParamInfo<TPanCase>& info) { return info.param.Name; });

TEST(PanOffset, CentreButtonPansNothing) { EXPECT_FALSE(PanOffset(TPanButton::btC, 504, 267, 10)); }

TEST(PanOffset, NarrowPaintBoxHasNoStraightSteps) {
  EXPECT_EQ(*PanOffset(TPanButton::btL, 99, 267, 10), (TPoint{0, 0}));
  EXPECT_EQ(*PanOffset(TPanButton::btD, 504, 80, 10), (TPoint{0, 0}));
}

TEST(PanTable, EveryButtonHasItsOpposite) {
  for (int tag = 0; tag < kPanButtonCount; ++tag) {
    const TPanButton opposite = kPanTable[static_cast<std::size_t>(tag)];
    EXPECT_EQ(static_cast<int>(kPanTable[static_cast<std::size_t>(opposite)]), tag);
    if (tag == 0) continue;
    const TPoint there = *PanOffset(static_cast<TPanButton>(tag), 504, 267, 10);
    const TPoint back = *PanOffset(opposite, 504, 267, 10);
    EXPECT_EQ(there.X, -back.X);
    EXPECT_EQ(there.Y, -back.Y);
  }
}

}  // namespace
}  // namespace nyplot
