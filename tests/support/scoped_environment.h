// Environment variables set or removed for the lifetime of a test, and put
// back as they were afterwards.
#ifndef NYPLOT_TESTS_SUPPORT_SCOPED_ENVIRONMENT_H
#define NYPLOT_TESTS_SUPPORT_SCOPED_ENVIRONMENT_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nyplot::testing {

class TScopedEnvironment {
 public:
  TScopedEnvironment() = default;
  ~TScopedEnvironment();
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value);
  void Remove(const std::string& name);

 private:
  void Keep(const std::string& name);

  // Each variable's value before its first change, in the order changed.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace nyplot::testing

#endif
