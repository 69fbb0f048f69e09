// What the status bar's fields say.
#include "app/status_texts.h"

#include <gtest/gtest.h>

namespace nyplot {
namespace {

TEST(StatusTextsTest, PagesAsFarAsTheyAreKnown) {
  struct TCase {
    TPageState Pages;
    const char* Field;
    const char* Caption;
  };
  const TCase cases[] = {
      {{1, 1, 1}, "Page 1 of 1", ""},
      {{2, 3, 3}, "Page 2 of 3", "Page 2 of 3"},
      // Still being counted: as many as are known so far.
      {{1, 1, std::nullopt}, "Page 1 of at least 1", ""},
      {{1, 4, std::nullopt}, "Page 1 of at least 4", "Page 1 of at least 4"},
      // A page opened by its offset before the count came to it.
      {{0, 0, std::nullopt}, "Page ? of at least 0", ""},
      {{0, 2, std::nullopt}, "Page ? of at least 2", "Page ? of at least 2"},
      // A window for one page of the plot.
      {{1, 1, std::nullopt, false}, "Page 1", ""},
      {{3, 3, std::nullopt, false}, "Page 3", "page 3"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PageText(c.Pages), c.Field);
    EXPECT_EQ(CaptionPageText(c.Pages), c.Caption) << c.Field;
  }
}

TEST(StatusTextsTest, PositionZoomAndSize) {
  EXPECT_EQ(PositionText(PositionOf({4938, -0.1})), "123.45, 0.00 mm (4938, 0 units)");
  EXPECT_EQ(PositionText(PositionOf({-40, 80})), "-1.00, 2.00 mm (-40, 80 units)");
  EXPECT_EQ(ZoomText(250.4), "Zoom 250%");
  EXPECT_EQ(ZoomText(2.46), "Zoom 2.5%");
  EXPECT_EQ(ZoomText(9.96), "Zoom 10%");
  EXPECT_EQ(PlotSizeText({297, 210.04}), "297.0 \u00d7 210.0 mm");
  EXPECT_EQ(MeasurementText(Measure({0, 0}, {4000, 3000})),
            "125.00 mm (5000 units) at 36.9\u00b0; dx 100.00, dy 75.00 mm");
  EXPECT_EQ(MeasurementText(Measure({4000, 0}, {0, -1})),
            "100.00 mm (4000 units) at -180.0\u00b0; dx -100.00, dy -0.03 mm");
}

}  // namespace
}  // namespace nyplot
