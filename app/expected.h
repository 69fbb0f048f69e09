// A result that is a value or the reason there is none, for operations
// whose failure is an answer rather than an error of the program (a plot
// that is not there), so that neither an empty value nor a flag has to
// stand for it.
#ifndef NYPLOT_APP_EXPECTED_H
#define NYPLOT_APP_EXPECTED_H

#include <optional>
#include <string>
#include <utility>

namespace nyplot {

template <class T>
class TExpected {
 public:
  // Not explicit: a value is a result.
  TExpected(T value) : value_(std::move(value)) {}
  static TExpected Unexpected(std::string reason) {
    TExpected result;
    result.reason_ = std::move(reason);
    return result;
  }

  explicit operator bool() const { return value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Why there is no value; empty while there is one.
  const std::string& Reason() const { return reason_; }

 private:
  TExpected() = default;
  std::optional<T> value_;
  std::string reason_;
};

}  // namespace nyplot

#endif
