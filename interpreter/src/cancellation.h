// Cancelling runs from another thread. RESET moves the library's cancel
// generation on; every run remembers the generation it started in and stops
// at its next command, pair or buffer refill once the two differ. Nothing
// waits and nothing is shared but one counter, so RESET returns at once and
// runs that start after it are not touched.
#ifndef NYPLOT_CANCELLATION_H
#define NYPLOT_CANCELLATION_H

#include <atomic>
#include <cstdint>

namespace nyplot {

class Cancellation {
 public:
  // The generation in force now: a run takes one at its start.
  static Cancellation current();
  // Asks every run under way to stop.
  static void request_all();

  bool requested() const;

 private:
  explicit Cancellation(uint64_t generation) : generation_(generation) {}
  uint64_t generation_;
};

// How many runs are under way in this process (for RESET's callers and the
// tests that must know a run has started before they cancel it).
int runs_under_way();

// Counts one run for as long as it lives.
class RunUnderWay {
 public:
  RunUnderWay();
  ~RunUnderWay();
  RunUnderWay(const RunUnderWay&) = delete;
  RunUnderWay& operator=(const RunUnderWay&) = delete;
};

}  // namespace nyplot

#endif
