// Loading shared libraries at run time and finding their entries by name.
// The program installs nothing: the POSIX loader answers unless a test
// installs a double.
#ifndef NYPLOT_PLATFORM_LIBRARY_LOADER_H
#define NYPLOT_PLATFORM_LIBRARY_LOADER_H

#include <string>

namespace nyplot {

using TLibraryHandle = void*;

class TLibraryLoader {
 public:
  virtual ~TLibraryLoader() = default;

  // A path with a slash is opened as given; a plain name is searched the
  // system's way. nullptr when the library cannot be loaded.
  virtual TLibraryHandle Load(const std::string& path) = 0;
  // The entry's address, or nullptr when the library has none of that name.
  virtual void* Entry(TLibraryHandle library, const std::string& name) = 0;
  // Gives one reference back; false when the handle held none.
  virtual bool Free(TLibraryHandle library) = 0;
  // A further reference to the library when the process holds it already,
  // without loading it; nullptr when it is not loaded.
  virtual TLibraryHandle LoadedHandle(const std::string& path) = 0;
};

TLibraryLoader& LibraryLoader();
// Installs `loader` (not owned); nullptr goes back to the POSIX loader.
void SetLibraryLoader(TLibraryLoader* loader);

// The folder of the running executable, with a trailing slash; empty when
// the system does not tell.
std::string ExecutableDirectory();

}  // namespace nyplot

#endif
