#include "platform/testing/slow_interpreter.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/temp_files.h"

namespace nyplot {
namespace {

TSlowInterpreter* current = nullptr;
constexpr char kCancelled[] = "Cancelled";

}  // namespace

TSlowInterpreter::TSlowInterpreter(TFakeLibraryLoader& loader, std::string objectFile)
    : objectFile_(std::move(objectFile)) {
  current = this;
  auto& library = loader.Libraries["libnyplot32.so"];
  library.Entries["NYPLOT"] = reinterpret_cast<void*>(&TSlowInterpreter::Plot);
  library.Entries["VERSION"] = reinterpret_cast<void*>(&TSlowInterpreter::Version);
  library.Entries["RESET"] = reinterpret_cast<void*>(&TSlowInterpreter::Reset);
}

TSlowInterpreter::~TSlowInterpreter() {
  Finish();
  current = nullptr;
}

void TSlowInterpreter::Finish() {
  {
    const std::lock_guard lock(mutex_);
    finish_ = true;
  }
  changed_.notify_all();
}

bool TSlowInterpreter::WaitForRun(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return underWay_ > 0; });
}

int TSlowInterpreter::Runs() {
  const std::lock_guard lock(mutex_);
  return runs_;
}

int TSlowInterpreter::Resets() {
  const std::lock_guard lock(mutex_);
  return resets_;
}

std::vector<std::string> TSlowInterpreter::Written() {
  const std::lock_guard lock(mutex_);
  return written_;
}

char* TSlowInterpreter::Plot(char* name, int32_t* word) {
  *word = 0;
  return current->Run(name);
}

void TSlowInterpreter::Reset() {
  {
    const std::lock_guard lock(current->mutex_);
    ++current->resets_;
  }
  current->changed_.notify_all();
}

const char* TSlowInterpreter::Version() { return "32.07e"; }

char* TSlowInterpreter::Run(char* name) {
  std::unique_lock lock(mutex_);
  ++runs_;
  ++underWay_;
  // Only a RESET during this run stops it.
  const int resetsBefore = resets_;
  changed_.notify_all();
  changed_.wait(lock, [this, resetsBefore] { return finish_ || resets_ > resetsBefore; });
  --underWay_;
  if (resets_ > resetsBefore && !FinishDespiteReset) {
    name[0] = '\0';
    std::strcpy(name + 1, kCancelled);
    return name;
  }
  const std::string path = TempDirectory() + "slow" + std::to_string(runs_) + ".tmp";
  std::ofstream(path, std::ios::binary) << objectFile_;
  written_.push_back(path);
  std::strcpy(name, path.c_str());
  return name;
}

}  // namespace nyplot
