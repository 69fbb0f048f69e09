// The enumerations and the option set of the plot view.
#ifndef NYPLOT_VIEW_GRAPH_TYPES_H
#define NYPLOT_VIEW_GRAPH_TYPES_H

#include <cstdint>
#include <initializer_list>

namespace nyplot {

enum TMapmode : uint8_t { mmIsotropic, mmAnisotropic, mmHiMetric };
enum TGraphOption : uint8_t { goPrint, goOrigScale, goGrid, goPageNums, goBlackPrint, goScroll };
enum TPaintTiming : uint8_t { ptBefore, ptReplace, ptAfter };
enum THorizAlignment : uint8_t { haLeft, haCenter, haRight, haPosition };
enum TVertAlignment : uint8_t { vaTop, vaCenter, vaBottom, vaPosition };

// Where a fitted drawing sits in its area when its shape differs.
struct TAlignment {
  THorizAlignment Horizontal = haCenter;
  TVertAlignment Vertical = vaCenter;
  friend bool operator==(const TAlignment&, const TAlignment&) = default;
};

// A set of options in one byte, bit n for the option of value n.
class TGraphOptions {
 public:
  constexpr TGraphOptions() = default;
  constexpr TGraphOptions(std::initializer_list<TGraphOption> options) {
    for (TGraphOption option : options) bits_ |= Bit(option);
  }
  static constexpr TGraphOptions FromByte(uint8_t bits) {
    TGraphOptions options;
    options.bits_ = bits;
    return options;
  }

  constexpr uint8_t Byte() const { return bits_; }
  constexpr bool Contains(TGraphOption option) const { return (bits_ & Bit(option)) != 0; }
  constexpr TGraphOptions operator+(TGraphOption option) const { return FromByte(bits_ | Bit(option)); }
  constexpr TGraphOptions operator-(TGraphOption option) const {
    return FromByte(static_cast<uint8_t>(bits_ & ~Bit(option)));
  }
  friend constexpr bool operator==(TGraphOptions, TGraphOptions) = default;

 private:
  static constexpr uint8_t Bit(TGraphOption option) { return static_cast<uint8_t>(1u << option); }
  uint8_t bits_ = 0;
};

}  // namespace nyplot

#endif
