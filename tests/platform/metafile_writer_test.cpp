// The EMF and placeable WMF writers, read back by the structural readers:
// headers, record kinds and object numbers of a picture with every call
// the view makes, and the limits of the old format.
#include <gtest/gtest.h>

#include <vector>

#include "picture_fixture.h"
#include "platform/metafile.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/emf_records.h"
#include "platform/metafile/emf_writer.h"
#include "platform/metafile/gdi_translator.h"
#include "platform/metafile/wmf_reader.h"
#include "platform/metafile/wmf_records.h"
#include "platform/metafile/wmf_writer.h"

namespace nyplot {
namespace {

using testing::DrawEveryKind;
using testing::Frame;

class MetafileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { DrawEveryKind(picture); }
  TDisplayListCanvas picture;
};

TEST_F(MetafileWriterTest, EnhancedHeaderDescribesThePicture) {
  const TEmfSummary emf = ReadEmf(WriteEmf(picture, Frame()));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Bounds, (TRect{0, 0, 503, 266}));
  // 504 x 267 pixels at 96 dots per inch in hundredths of a millimetre.
  EXPECT_EQ(emf.Frame, (TRect{0, 0, 13335, 7064}));
  EXPECT_EQ(emf.Creator, "NyPlot Export");
  EXPECT_EQ(emf.Description, "house.plt");
  // The reference device has the picture's resolution.
  EXPECT_EQ(emf.Device, (TPoint{1920, 1440}));
  EXPECT_EQ(emf.Millimetres, (TPoint{508, 381}));
}

TEST_F(MetafileWriterTest, EnhancedRecordsOfEveryKind) {
  const TEmfSummary emf = ReadEmf(WriteEmf(picture, Frame()));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  const std::vector<std::pair<uint32_t, int>> expected = {
      {emf::EMR_SETMAPMODE, 2},        {emf::EMR_SETWINDOWEXTEX, 1},  {emf::EMR_SETVIEWPORTEXTEX, 1},
      {emf::EMR_POLYLINETO16, 1},      {emf::EMR_MOVETOEX, 2},        {emf::EMR_LINETO, 1},
      {emf::EMR_RECTANGLE, 2},         {emf::EMR_ARC, 1},             {emf::EMR_ELLIPSE, 2},
      {emf::EMR_PIE, 1},               {emf::EMR_POLYGON16, 1},       {emf::EMR_EXTCREATEFONTINDIRECTW, 2},
      {emf::EMR_EXTTEXTOUTW, 2},       {emf::EMR_SETTEXTCOLOR, 1},    {emf::EMR_SETBKMODE, 2},
      {emf::EMR_SETBKCOLOR, 1},        {emf::EMR_EOF, 1}};
  for (const auto& [type, count] : expected) EXPECT_EQ(emf.Count(type), count) << "record type " << type;
  // Each change of pen, brush or font makes the new object and lets the
  // old one go; the last ones go at the end.
  const int made = emf.Count(emf::EMR_CREATEPEN) + emf.Count(emf::EMR_CREATEBRUSHINDIRECT) +
                   emf.Count(emf::EMR_EXTCREATEFONTINDIRECTW);
  EXPECT_EQ(emf.Count(emf::EMR_DELETEOBJECT), made);
  EXPECT_LE(emf.Handles, 5u);
}

TEST_F(MetafileWriterTest, PlaceableHeaderAndRecordsOfEveryKind) {
  const TWmfSummary wmf = ReadPlaceableWmf(WritePlaceableWmf(picture, Frame()));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.BoundingBox, (TRect{0, 0, 504, 267}));
  EXPECT_EQ(wmf.Inch, 96);
  EXPECT_EQ(wmf.Comment, std::string("NyPlot Export\0house.plt\0", 24));
  const std::vector<std::pair<uint16_t, int>> expected = {
      {wmf::META_SETMAPMODE, 1},  {wmf::META_SETWINDOWEXT, 1},         {wmf::META_MOVETO, 2},
      {wmf::META_LINETO, 4},      {wmf::META_RECTANGLE, 2},
      {wmf::META_ARC, 1},         {wmf::META_ELLIPSE, 2},              {wmf::META_PIE, 1},
      {wmf::META_POLYGON, 1},     {wmf::META_DIBCREATEPATTERNBRUSH, 1}, {wmf::META_CREATEFONTINDIRECT, 2},
      {wmf::META_TEXTOUT, 2},     {wmf::META_SETBKCOLOR, 1},           {wmf::META_EOF, 1}};
  for (const auto& [function, count] : expected) EXPECT_EQ(wmf.Count(function), count) << "function " << function;
}

// Keeps the chains of lines, the texts and the fonts a translation makes.
class TGdiCallRecorder : public TGdiRecorder {
 public:
  std::vector<std::vector<TPoint>> Chains;
  std::vector<std::string> Texts;
  std::vector<TGdiFont> Fonts;
  void SetMapping(const TGdiMapping&) override {}
  void CreatePen(uint32_t, const TGdiPen&) override {}
  void CreateBrush(uint32_t, const TGdiBrush&) override {}
  void CreateFont(uint32_t, const TGdiFont& font) override { Fonts.push_back(font); }
  void SelectObject(uint32_t) override {}
  void DeleteObject(uint32_t) override {}
  void SetTextColor(TColor) override {}
  void SetBackground(uint32_t, TColor) override {}
  void Lines(TPoint from, std::span<const TPoint> to) override {
    Chains.push_back({from});
    Chains.back().insert(Chains.back().end(), to.begin(), to.end());
  }
  void Rectangle(TRect) override {}
  void Ellipse(TRect) override {}
  void Arc(TRect, TPoint, TPoint) override {}
  void Pie(TRect, TPoint, TPoint) override {}
  void Polygon(std::span<const TPoint>) override {}
  void TextOut(TPoint, const std::string& text) override { Texts.push_back(text); }
  void Finish(std::span<const uint32_t>) override {}
};

TEST(MetafileFontTest, AForwardSlantIsTheFormatsItalic) {
  TDisplayListCanvas picture;
  for (const int slant : {0, 20, -20}) {
    picture.Font.Slant = slant;
    picture.TextOut(10, 10, "x");
  }
  TGdiCallRecorder fonts;
  TranslateToGdi(picture, Frame(), 1, fonts);
  ASSERT_EQ(fonts.Fonts.size(), 3u);
  EXPECT_FALSE(fonts.Fonts[0].Italic);
  EXPECT_TRUE(fonts.Fonts[1].Italic);
  EXPECT_FALSE(fonts.Fonts[2].Italic);  // the formats lean only forward
}

// Pens a plot shapes are the formats' geometric pens with their ends and
// joins; pens it does not shape stay the simple pens they were.
TEST(MetafilePenShapeTest, ShapedPensAreGeometric) {
  TDisplayListCanvas picture;
  picture.SetMapMode(MM_ANISOTROPIC);
  const auto line = [&picture](const TPen& pen, int32_t y) {
    picture.Pen = pen;
    picture.MoveTo(10, y);
    picture.LineTo(200, y);
  };
  line({clBlack, TPenStyle::psSolid, 4}, 10);
  line({clBlack, TPenStyle::psSolid, 4, TLineShape{TLineEnd::leButt, TLineJoin::ljMitered, 5}}, 20);
  line({clBlack, TPenStyle::psSolid, 4, TLineShape{TLineEnd::leRound, TLineJoin::ljRound}}, 30);
  line({clBlack, TPenStyle::psSolid, 4, TLineShape{TLineEnd::leSquare, TLineJoin::ljBeveled}}, 40);
  line({clBlack, TPenStyle::psSolid, 4, TLineShape{TLineEnd::leButt, TLineJoin::ljMiteredBeveled, 9}}, 50);
  const TPictureFrame frame{300, 100, 96, "NyPlot Export", ""};
  const TEmfSummary emf = ReadEmf(WriteEmf(picture, frame));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  using gdi::PS_GEOMETRIC;
  const std::vector<TEmfSummary::TPenMade> pens = {
      {gdi::PS_SOLID, 4},
      {PS_GEOMETRIC | gdi::PS_ENDCAP_FLAT | gdi::PS_JOIN_MITER, 4},
      {PS_GEOMETRIC | gdi::PS_ENDCAP_ROUND | gdi::PS_JOIN_ROUND, 4},
      {PS_GEOMETRIC | gdi::PS_ENDCAP_SQUARE | gdi::PS_JOIN_BEVEL, 4},
      {PS_GEOMETRIC | gdi::PS_ENDCAP_FLAT | gdi::PS_JOIN_MITER, 4},
  };
  EXPECT_EQ(emf.Pens, pens);
  EXPECT_EQ(emf.Count(emf::EMR_EXTCREATEPEN), 4);
  // The mitered pens' limits, 5 and then 9.
  EXPECT_EQ(emf.Count(emf::EMR_SETMITERLIMIT), 2);
  const TWmfSummary wmf = ReadPlaceableWmf(WritePlaceableWmf(picture, frame));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.Count(wmf::META_CREATEPENINDIRECT), 5);
}

TEST(MetafilePenShapeTest, LinesWithoutJoinsStayApart) {
  for (const TLineJoin join : {TLineJoin::ljRound, TLineJoin::ljNone}) {
    TDisplayListCanvas picture;
    picture.Pen = {clBlack, TPenStyle::psSolid, 6, TLineShape{TLineEnd::leButt, join}};
    picture.MoveTo(10, 10);
    picture.LineTo(100, 10);
    picture.MoveTo(100, 10);
    picture.LineTo(100, 100);
    TGdiCallRecorder lines;
    TranslateToGdi(picture, Frame(), 1, lines);
    EXPECT_EQ(lines.Chains.size(), join == TLineJoin::ljNone ? 2u : 1u);
  }
}

// The formats have no glyph outlines: a framed character is written in a
// font of its frame's size, turned as the frame is.
TEST(MetafileFontTest, FramedCharactersAreTextOfTheirFramesSize) {
  TDisplayListCanvas picture;
  picture.FramedCharacter('W', {20, 100}, {40, 0}, {0, -72});
  picture.FramedCharacter('W', {20, 100}, {0, -40}, {-72, 0});
  TGdiCallRecorder calls;
  TranslateToGdi(picture, Frame(), 1, calls);
  ASSERT_EQ(calls.Fonts.size(), 2u);
  EXPECT_EQ(calls.Texts, (std::vector<std::string>{"W", "W"}));
  // Capitals of 72 pixels are a font of about a hundred.
  EXPECT_NEAR(-calls.Fonts[0].Height, 100, 2);
  EXPECT_EQ(calls.Fonts[0].Escapement, 0);
  EXPECT_EQ(calls.Fonts[1].Escapement, 900);
}

TEST(MetafileFileTest, TheEnhancedFlagChoosesTheFormat) {
  TMetafile metafile;
  TDisplayListCanvas reference({0, 0, 504, 267});
  DrawEveryKind(metafile.BeginRecording(reference, "NyPlot Export", "a.plt"));
  metafile.EndRecording();
  metafile.UnitsPerInch = 0;  // the reference device's
  metafile.Enhanced = true;
  const TEmfSummary emf = ReadEmf(metafile.FileBytes());
  EXPECT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Description, "a.plt");
  metafile.Enhanced = false;
  const TWmfSummary wmf = ReadPlaceableWmf(metafile.FileBytes());
  EXPECT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.Inch, 96);
}

// True-scale drawing is in 0.01 mm with y up: the enhanced format keeps
// the mapping, the old one scales the drawing into its pixels.
TEST(MetafileMappingTest, HighMetricDrawing) {
  TDisplayListCanvas picture;
  picture.SetMapMode(MM_HIMETRIC);
  picture.Pen = {clBlack, TPenStyle::psSolid, 2};
  picture.MoveTo(0, -2540);
  picture.LineTo(2540, -2540);  // one inch down, one inch long
  const TPictureFrame frame{200, 200, 96, "NyPlot Export", ""};
  const std::string emfBytes = WriteEmf(picture, frame);
  const TEmfSummary emf = ReadEmf(emfBytes);
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Count(emf::EMR_SETMAPMODE), 1);
  const std::string wmfBytes = WritePlaceableWmf(picture, frame);
  ASSERT_TRUE(ReadPlaceableWmf(wmfBytes).Sound());
  // The LINETO record's point, y before x: 96 pixels right and down.
  const std::size_t lineTo = wmfBytes.rfind(std::string("\x13\x02", 2));
  ASSERT_NE(lineTo, std::string::npos);
  EXPECT_EQ(static_cast<uint8_t>(wmfBytes[lineTo + 2]), 96);
  EXPECT_EQ(static_cast<uint8_t>(wmfBytes[lineTo + 4]), 96);
}

TEST(MetafileLimitsTest, BeyondWhatOneOldRecordHolds) {
  TDisplayListCanvas picture;
  picture.SetMapMode(MM_ANISOTROPIC);
  std::vector<TPoint> polygon;
  for (int i = 0; i < 70000; ++i) polygon.push_back({i % 500, (i * 7) % 300});
  picture.Polygon(polygon);
  picture.MoveTo(0, 0);
  for (int i = 0; i < 70000; ++i) picture.LineTo(i % 2 ? 400 : 0, i % 300);
  picture.TextOut(5, 5, std::string(40000, 'x'));
  picture.MoveTo(-70000, 0);
  picture.LineTo(70000, 100);
  const TPictureFrame frame{500, 300, 96, "NyPlot Export", ""};
  const TWmfSummary wmf = ReadPlaceableWmf(WritePlaceableWmf(picture, frame));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.Count(wmf::META_POLYGON), 1);
  EXPECT_EQ(wmf.Count(wmf::META_LINETO), 70001);
  const TEmfSummary emf = ReadEmf(WriteEmf(picture, frame));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  // Points beyond 16 bits need the long form.
  EXPECT_EQ(emf.Count(emf::EMR_POLYGON16), 1);
  EXPECT_EQ(emf.Count(emf::EMR_LINETO), 1);
  EXPECT_EQ(emf.Count(emf::EMR_POLYLINETO16), 1);
}

TEST(MetafileLimitsTest, AnEmptyPictureIsStillAFile) {
  const TDisplayListCanvas picture;
  const TPictureFrame frame{0, 0, 96, "NyPlot Export", ""};
  EXPECT_TRUE(ReadEmf(WriteEmf(picture, frame)).Sound());
  EXPECT_TRUE(ReadPlaceableWmf(WritePlaceableWmf(picture, frame)).Sound());
}

// The readers are the tests' judges: they must see what is wrong.
TEST(MetafileReaderTest, DamagedFilesAreTold) {
  TDisplayListCanvas picture;
  DrawEveryKind(picture);
  const std::string emf = WriteEmf(picture, Frame());
  const std::string wmf = WritePlaceableWmf(picture, Frame());
  struct TCase {
    const char* what;
    std::string bytes;
    bool enhanced;
  };
  std::string badChecksum = wmf;
  badChecksum[20] ^= 1;
  std::string badRecordSize = emf;
  badRecordSize[emf.size() - 16] = 7;  // the EOF record's size
  const std::vector<TCase> cases = {
      {"cut emf", emf.substr(0, emf.size() - 20), true},
      {"no emf header", emf.substr(8), true},
      {"emf record size", badRecordSize, true},
      {"cut wmf", wmf.substr(0, wmf.size() - 6), false},
      {"wmf checksum", badChecksum, false},
      {"not a wmf", emf, false},
  };
  for (const TCase& c : cases) {
    const bool sound = c.enhanced ? ReadEmf(c.bytes).Sound() : ReadPlaceableWmf(c.bytes).Sound();
    EXPECT_FALSE(sound) << c.what;
  }
}

}  // namespace
}  // namespace nyplot
