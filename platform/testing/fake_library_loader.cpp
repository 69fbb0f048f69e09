#include "platform/testing/fake_library_loader.h"

namespace nyplot {

TFakeLibrary* TFakeLibraryLoader::Find(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  auto found = Libraries.find(name);
  return found == Libraries.end() ? nullptr : &found->second;
}

TLibraryHandle TFakeLibraryLoader::Load(const std::string& path) {
  Requests.push_back(path);
  TFakeLibrary* library = Find(path);
  if (!library) return nullptr;
  ++library->References;
  ++library->Loads;
  return library;
}

void* TFakeLibraryLoader::Entry(TLibraryHandle handle, const std::string& name) {
  if (!handle) return nullptr;
  auto& entries = static_cast<TFakeLibrary*>(handle)->Entries;
  auto found = entries.find(name);
  return found == entries.end() ? nullptr : found->second;
}

bool TFakeLibraryLoader::Free(TLibraryHandle handle) {
  if (!handle) return false;
  auto* library = static_cast<TFakeLibrary*>(handle);
  if (library->References <= 0) return false;
  --library->References;
  return true;
}

TLibraryHandle TFakeLibraryLoader::LoadedHandle(const std::string& path) {
  TFakeLibrary* library = Find(path);
  if (!library || library->References <= 0) return nullptr;
  ++library->References;
  return library;
}

}  // namespace nyplot
