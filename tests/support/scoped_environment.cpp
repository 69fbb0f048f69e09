#include "scoped_environment.h"

#include <stdlib.h>

#include <algorithm>

namespace nyplot::testing {

TScopedEnvironment::~TScopedEnvironment() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second)
      setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      unsetenv(it->first.c_str());
  }
}

void TScopedEnvironment::Set(const std::string& name, const std::string& value) {
  Keep(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void TScopedEnvironment::Remove(const std::string& name) {
  Keep(name);
  unsetenv(name.c_str());
}

void TScopedEnvironment::Keep(const std::string& name) {
  if (std::any_of(saved_.begin(), saved_.end(), [&](const auto& entry) { return entry.first == name; })) return;
  const char* value = getenv(name.c_str());
  saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
}

}  // namespace nyplot::testing
