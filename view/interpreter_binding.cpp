#include "view/interpreter_binding.h"

#include <array>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <mutex>

#include "nyplot32.h"
#include "platform/exceptions.h"
#include "platform/library_loader.h"
#include "view/dll_errors.h"

namespace nyplot {
namespace {

// The library's name buffer: 255 characters and the terminating NUL.
constexpr std::size_t kNameBufferSize = 256;
// More references than any program takes; ends the release loop even if
// the system keeps answering that the library is there.
constexpr int kMaxReleases = 1024;

struct TBinding {
  bool Loaded = false;
  TLibraryHandle Handle = nullptr;
  std::string Path;
  NyPlotEntry Plot = nullptr;
  NyVersionEntry Version = nullptr;
  NyPlotEntry Labels = nullptr;
  NyResetEntry Reset = nullptr;

  void Clear() { *this = TBinding{}; }
};

TBinding binding;

// Runs go on off the window's thread (opening, counting pages) while the
// window may free the library: it stops them and waits until none is
// inside the library before it lets the library go.
class TCallsInFlight {
 public:
  // The entry to call, counted as in use until Leave; nothing while the
  // library is not there or going.
  NyPlotEntry Enter(NyPlotEntry TBinding::*which) {
    const std::lock_guard lock(mutex_);
    NyPlotEntry entry = closing_ ? nullptr : binding.*which;
    if (entry) ++calls_;
    return entry;
  }
  void Leave() {
    {
      const std::lock_guard lock(mutex_);
      --calls_;
    }
    idle_.notify_all();
  }
  // Stops the runs under way and changes the binding once none is left.
  template <class Change>
  void Close(Change change) {
    std::unique_lock lock(mutex_);
    closing_ = true;
    if (calls_ > 0 && binding.Reset) binding.Reset();
    idle_.wait(lock, [this] { return calls_ == 0; });
    closing_ = false;
    change();
  }
  template <class Change>
  void Update(Change change) {
    const std::lock_guard lock(mutex_);
    change();
  }

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  int calls_ = 0;
  bool closing_ = false;
};

TCallsInFlight callsInFlight;

template <typename Entry>
Entry FindEntry(TLibraryHandle library, const char* name) {
  return reinterpret_cast<Entry>(LibraryLoader().Entry(library, name));
}

// After a failed run the library may leave its reason behind the emptied
// name. A library that only empties the name leaves the rest of our
// argument there instead: that is no reason.
std::string ReasonIn(const std::array<char, kNameBufferSize>& buffer, const std::string& name) {
  const std::string reason(buffer.data() + 1, strnlen(buffer.data() + 1, buffer.size() - 1));
  if (reason.empty() || (!name.empty() && reason == name.substr(1))) return {};
  return reason;
}

TInterpreterReply CallEntry(NyPlotEntry TBinding::*which, const std::string& name, int32_t& word) {
  // A longer name would be cut and could name another file.
  if (name.size() >= kNameBufferSize)
    throw EInOutError("File name too long for the interpreter: \"" + name + "\"");
  std::array<char, kNameBufferSize> buffer{};
  std::memcpy(buffer.data(), name.data(), name.size());
  const NyPlotEntry entry = callsInFlight.Enter(which);
  if (!entry) return {{}, {}, true};
  struct TLeave {
    ~TLeave() { callsInFlight.Leave(); }
  } leave;
  const char* result = entry(buffer.data(), &word);
  if (!result) return {};
  if (result != buffer.data()) return {result, {}};
  if (buffer[0] == '\0') return {{}, ReasonIn(buffer, name)};
  return {std::string(buffer.data(), strnlen(buffer.data(), buffer.size())), {}};
}

// Frees the library once at program end. Made on first load, so that it
// goes before the loader and the binding it uses, which exist by then.
struct TUnloadAtExit {
  ~TUnloadAtExit() {
    try {
      UnloadInterpreter();
    } catch (const Exception& error) {
      std::cerr << error.what() << '\n';
    }
  }
};

}  // namespace

void LoadInterpreter() {
  static TUnloadAtExit unloadAtExit;
  if (binding.Loaded) return;
  for (const std::string& path : {ExecutableDirectory() + kInterpreterLibrary, std::string(kInterpreterLibrary)}) {
    TLibraryHandle handle = LibraryLoader().Load(path);
    if (!handle) continue;
    TBinding loaded;
    loaded.Handle = handle;
    loaded.Path = path;
    loaded.Plot = FindEntry<NyPlotEntry>(handle, "NYPLOT");
    loaded.Version = FindEntry<NyVersionEntry>(handle, "VERSION");
    loaded.Labels = FindEntry<NyPlotEntry>(handle, "NYLABELS");
    loaded.Reset = FindEntry<NyResetEntry>(handle, "RESET");
    loaded.Loaded = loaded.Plot != nullptr;
    if (loaded.Loaded) {
      callsInFlight.Update([&loaded] { binding = loaded; });
      return;
    }
    // Without its main entry the library is of no use: give it back, so
    // that the next request tries afresh.
    LibraryLoader().Free(handle);
    break;
  }
  callsInFlight.Update([] { binding.Clear(); });
}

bool EnsureInterpreter() {
  if (!binding.Loaded) LoadInterpreter();
  return binding.Loaded;
}

bool InterpreterLoaded() { return binding.Loaded; }

void UnloadInterpreter() {
  if (!binding.Loaded) return;
  TLibraryHandle handle = nullptr;
  callsInFlight.Close([&handle] {
    handle = binding.Handle;
    binding.Clear();
  });
  if (handle && !LibraryLoader().Free(handle)) throw EDLLProblem("Exit failed !");
}

void KillInterpreter() {
  // No run may be inside the library while it goes.
  std::string loadedPath;
  callsInFlight.Close([&loadedPath] {
    loadedPath = binding.Path;
    binding.Clear();
  });
  std::string paths[] = {loadedPath, ExecutableDirectory() + kInterpreterLibrary, kInterpreterLibrary};
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    for (int release = 0; release < kMaxReleases; ++release) {
      const TLibraryHandle handle = LibraryLoader().LoadedHandle(path);
      if (!handle) break;
      LibraryLoader().Free(handle);  // the reference just taken
      if (!LibraryLoader().Free(handle)) break;
    }
  }
}

TInterpreterReply CallInterpreterReply(const std::string& name, int32_t& word) {
  return CallEntry(&TBinding::Plot, name, word);
}

TInterpreterReply CallLabelsReply(const std::string& name, int32_t& word) {
  return CallEntry(&TBinding::Labels, name, word);
}

bool InterpreterHasLabels() { return binding.Labels != nullptr; }

void ResetInterpreter() {
  if (binding.Reset) binding.Reset();
}

std::string InterpreterVersion() {
  if (!binding.Version) LoadInterpreter();
  if (!binding.Version) return kNoInterpreterVersion;
  const char* version = binding.Version();
  return version ? version : kNoInterpreterVersion;
}

}  // namespace nyplot
