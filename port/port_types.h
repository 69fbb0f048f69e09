// The value types of the plotter port component: serial line settings,
// communication events and the notification events that carry them.
#ifndef NYPLOT_PORT_PORT_TYPES_H
#define NYPLOT_PORT_PORT_TYPES_H

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/component.h"

namespace nyplot {

enum class TBaudRate {
  br110, br300, br600, br1200, br2400, br4800, br9600, br14400,
  br19200, br38400, br56000, br128000, br256000
};
enum class TParityBits { pbNone, pbOdd, pbEven, pbMark, pbSpace };
enum class TDataBits { dbFour, dbFive, dbSix, dbSeven, dbEight };
enum class TStopBits { sbOne, sbOnePointFive, sbTwo };
enum class TFlowControl { fcNone, fcRTSCTS, fcXONXOFF };

enum class TCommEvent {
  ceBreak, ceCts, ceCtss, ceDsr, ceErr, cePErr, ceRing, ceRlsd, ceRlsds, ceRxChar, ceRxFlag, ceTxEmpty
};

// A set of TCommEvent.
class TCommEvents {
 public:
  constexpr TCommEvents() = default;
  constexpr TCommEvents(std::initializer_list<TCommEvent> events) {
    for (TCommEvent event : events) Include(event);
  }
  constexpr bool Contains(TCommEvent event) const { return (bits_ & Bit(event)) != 0; }
  constexpr void Include(TCommEvent event) { bits_ |= Bit(event); }
  constexpr void Exclude(TCommEvent event) { bits_ &= static_cast<uint16_t>(~Bit(event)); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(const TCommEvents&) const = default;

 private:
  static constexpr uint16_t Bit(TCommEvent event) { return static_cast<uint16_t>(1u << static_cast<unsigned>(event)); }
  uint16_t bits_ = 0;
};

using TNotifyCommEventEvent = std::function<void(TObject* sender, TCommEvents events)>;
using TNotifyReceiveEvent = std::function<void(TObject* sender, uint16_t count)>;
using TNotifyTransmitLowEvent = std::function<void(TObject* sender, uint16_t count)>;
// How far a plot file has gone out: `sent` of its `total` bytes (total is 0
// when the size is not known; prefix and suffix are not counted). Setting
// `cancel` stops the transfer.
using TNotifyProgressEvent = std::function<void(TObject* sender, uint64_t sent, uint64_t total, bool& cancel)>;

}  // namespace nyplot

#endif
