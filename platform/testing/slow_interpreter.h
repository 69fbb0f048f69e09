// A stand-in interpreter library whose runs take as long as a test wants:
// each run waits until the test lets it finish, or until RESET asks it to
// stop, which it then does as the real library does: a failed run with
// the reason "Cancelled" and no file left.
#ifndef NYPLOT_PLATFORM_TESTING_SLOW_INTERPRETER_H
#define NYPLOT_PLATFORM_TESTING_SLOW_INTERPRETER_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/testing/fake_library_loader.h"

namespace nyplot {

class TSlowInterpreter {
 public:
  // Registers the library "libnyplot32.so" with `loader`; every successful
  // run writes `objectFile` into the temporary folder. One at a time.
  TSlowInterpreter(TFakeLibraryLoader& loader, std::string objectFile);
  ~TSlowInterpreter();
  TSlowInterpreter(const TSlowInterpreter&) = delete;
  TSlowInterpreter& operator=(const TSlowInterpreter&) = delete;

  // Lets the runs under way and the later ones complete.
  void Finish();
  // True once a run is under way (within `timeout`).
  bool WaitForRun(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  int Runs();
  int Resets();
  // The object files written, in order.
  std::vector<std::string> Written();

  // A library that finishes its run although RESET came (too late).
  bool FinishDespiteReset = false;

 private:
  static char* Plot(char* name, int32_t* word);
  static void Reset();
  static const char* Version();
  char* Run(char* name);

  std::string objectFile_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool finish_ = false;
  int underWay_ = 0;
  int runs_ = 0;
  int resets_ = 0;
  std::vector<std::string> written_;
};

}  // namespace nyplot

#endif
