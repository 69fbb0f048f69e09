#include <dlfcn.h>

#include "platform/exceptions.h"
#include "platform/library_loader.h"
#include "qt_drawing.h"

// Defined where the Qt drawing is linked in; null in nyconvert itself, which
// loads it.
extern "C" nyplot::TQtDrawing* NyconvertQtDrawing() __attribute__((weak));

namespace nyplot {
namespace {

constexpr char kModule[] = "libnyconvert_qt.so";
constexpr char kEntry[] = "NyconvertQtDrawing";

using TEntry = TQtDrawing* (*)();

// The module beside the program (a build tree), else on its run path (an
// installation); it stays loaded until the process ends.
TQtDrawing& LoadModule() {
  std::string reason;
  for (const std::string& path : {ExecutableDirectory() + kModule, std::string(kModule)}) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      reason = dlerror();
      continue;
    }
    if (const auto entry = reinterpret_cast<TEntry>(dlsym(module, kEntry)))
      if (TQtDrawing* drawing = entry()) return *drawing;
    reason = path + " has no entry " + kEntry;
    dlclose(module);
  }
  throw EInOutError("Cannot load the Qt drawing " + std::string(kModule) + ": " + reason);
}

}  // namespace

TQtDrawing& QtDrawing() {
  static TQtDrawing& drawing = NyconvertQtDrawing ? *NyconvertQtDrawing() : LoadModule();
  return drawing;
}

}  // namespace nyplot
