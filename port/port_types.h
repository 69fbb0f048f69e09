// The value types of the plotter port component: serial line settings and
// the progress of a send.
#ifndef NYPLOT_PORT_PORT_TYPES_H
#define NYPLOT_PORT_PORT_TYPES_H

#include <cstdint>
#include <functional>

namespace nyplot {

enum class TBaudRate {
  br110, br300, br600, br1200, br2400, br4800, br9600, br14400,
  br19200, br38400, br56000, br128000, br256000
};
enum class TParityBits { pbNone, pbOdd, pbEven, pbMark, pbSpace };
enum class TDataBits { dbFour, dbFive, dbSix, dbSeven, dbEight };
enum class TStopBits { sbOne, sbOnePointFive, sbTwo };
enum class TFlowControl { fcNone, fcRTSCTS, fcXONXOFF };

// How far a plot file has gone out: `sent` of its `total` bytes (total is 0
// when the size is not known; prefix and suffix are not counted). Setting
// `cancel` stops the transfer.
using TNotifyProgressEvent = std::function<void(uint64_t sent, uint64_t total, bool& cancel)>;

}  // namespace nyplot

#endif
