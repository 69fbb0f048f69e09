// A canvas that draws nothing itself but keeps every call, with the pen,
// brush, font and mapping in force, so that the drawing can be played back
// onto another canvas later: the body of a metafile, the picture of a
// bitmap without a graphics backend. States are kept once for every run of
// calls that share them, and points in one flat list, so that plots of
// hundreds of thousands of segments stay small.
#ifndef NYPLOT_PLATFORM_DISPLAY_LIST_H
#define NYPLOT_PLATFORM_DISPLAY_LIST_H

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nyplot {

// FramedCharacter's points are its origin and the two vectors of its
// frame; its text is the character.
enum class TDrawOp : uint8_t { MoveTo, LineTo, Rectangle, FillRect, Arc, Pie, Polygon, TextOut, FramedCharacter };

// What the canvas held when a call was made.
struct TDrawState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  int32_t MapMode = MM_TEXT;
  TPoint WindowExtent;
  friend bool operator==(const TDrawState&, const TDrawState&) = default;
};

struct TDrawCommand {
  TDrawOp Op;
  uint32_t State;       // index into States()
  uint32_t FirstPoint;  // the operation's points in argument order
  uint32_t PointCount;
  int32_t Text;         // index into Texts(), -1 for none
};

class TDisplayListCanvas : public TCanvas {
 public:
  explicit TDisplayListCanvas(TRect clipRect = {}) : clipRect_(clipRect) {}

  TRect ClipRect() const override { return clipRect_; }
  void SetClipRect(TRect clipRect) { clipRect_ = clipRect; }

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void FillRect(const TRect& rect) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) override;
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  void FramedCharacter(unsigned char code, TPoint origin, TPoint across, TPoint up) override;
  // Graphics drawn into a display list are played inline: the list never
  // holds a reference to something that may go away.
  void Draw(int32_t x, int32_t y, const TGraphic& graphic) override;

  const std::vector<TDrawCommand>& Commands() const { return commands_; }
  const std::vector<TDrawState>& States() const { return states_; }
  std::span<const TPoint> Points(const TDrawCommand& command) const {
    return std::span<const TPoint>(points_).subspan(command.FirstPoint, command.PointCount);
  }
  const std::string& Text(const TDrawCommand& command) const;
  void Clear();

  // Plays every call onto `target`, shifted by `offset` (logical units of
  // the target), with the state each call had. The target's pen, brush,
  // font and mapping are left as the last call set them.
  void PlayOn(TCanvas& target, TPoint offset = {}) const;

 private:
  void Add(TDrawOp op, std::initializer_list<TPoint> points);
  void AddState();

  TRect clipRect_;
  std::vector<TDrawCommand> commands_;
  std::vector<TDrawState> states_;
  std::vector<TPoint> points_;
  std::vector<std::string> texts_;
};

}  // namespace nyplot

#endif
