// State of a view that a piece of work changes for a while and that is as
// it was however the work ends.
#ifndef NYPLOT_VIEW_SCOPE_GUARDS_H
#define NYPLOT_VIEW_SCOPE_GUARDS_H

namespace nyplot {

// A flag that is set for as long as the guard lives and cleared however
// the scope is left, or earlier by End.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(&flag) { flag = true; }
  ~TFlagScope() { End(); }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

  void End() {
    if (flag_) *flag_ = false;
    flag_ = nullptr;
  }

 private:
  bool* flag_;
};

// A value put back as it was when the guard goes; given `now`, it takes
// that value meanwhile.
template <class T>
class TRestored {
 public:
  explicit TRestored(T& value) : value_(value), kept_(value) {}
  TRestored(T& value, T now) : value_(value), kept_(value) { value_ = now; }
  ~TRestored() { value_ = kept_; }
  TRestored(const TRestored&) = delete;
  TRestored& operator=(const TRestored&) = delete;

 private:
  T& value_;
  T kept_;
};

}  // namespace nyplot

#endif
