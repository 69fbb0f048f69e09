#include "platform/library_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "platform/installation.h"

namespace nyplot {
namespace {

class TPosixLibraryLoader final : public TLibraryLoader {
 public:
  TLibraryHandle Load(const std::string& path) override { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
  void* Entry(TLibraryHandle library, const std::string& name) override {
    return library ? dlsym(library, name.c_str()) : nullptr;
  }
  bool Free(TLibraryHandle library) override { return library && dlclose(library) == 0; }
  TLibraryHandle LoadedHandle(const std::string& path) override {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  }
};

TServiceSlot<TLibraryLoader, TPosixLibraryLoader> loader;

}  // namespace

TLibraryLoader& LibraryLoader() { return loader.Get(); }

void SetLibraryLoader(TLibraryLoader* installed) { loader.Install(installed); }

std::string ExecutableDirectory() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string executable(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  return slash == std::string::npos ? std::string() : executable.substr(0, slash + 1);
}

}  // namespace nyplot
