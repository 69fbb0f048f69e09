// Test double of the library loader: libraries are tables of entries that
// the test registers, with a reference count per library.
#ifndef NYPLOT_PLATFORM_TESTING_FAKE_LIBRARY_LOADER_H
#define NYPLOT_PLATFORM_TESTING_FAKE_LIBRARY_LOADER_H

#include <map>
#include <string>
#include <vector>

#include "platform/installation.h"
#include "platform/library_loader.h"

namespace nyplot {

struct TFakeLibrary {
  std::map<std::string, void*> Entries;
  int References = 0;
  int Loads = 0;
};

class TFakeLibraryLoader : public TLibraryLoader {
 public:
  // Libraries by file name; a path finds the library of its last part.
  std::map<std::string, TFakeLibrary> Libraries;
  // Every path asked for, in order.
  std::vector<std::string> Requests;

  TLibraryHandle Load(const std::string& path) override;
  void* Entry(TLibraryHandle library, const std::string& name) override;
  bool Free(TLibraryHandle library) override;
  TLibraryHandle LoadedHandle(const std::string& path) override;

 private:
  TFakeLibrary* Find(const std::string& path);
};

// Installed for the lifetime of a test.
using TScopedFakeLibraryLoader = TInstalled<TFakeLibraryLoader, &SetLibraryLoader>;

}  // namespace nyplot

#endif
