#include "platform/clipboard.h"

#include "platform/exceptions.h"

namespace nyplot {
namespace {

class TNoClipboard final : public TClipboard {
 public:
  void PutMetafile(const TMetafile&) override { Refuse(); }
  void PutBitmap(const TBitmap&) override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw EInOutError("There is no clipboard to copy to"); }
};

TClipboard* installedClipboard = nullptr;

}  // namespace

TClipboard& Clipboard() {
  static TNoClipboard none;
  return installedClipboard ? *installedClipboard : none;
}

void SetClipboard(TClipboard* clipboard) { installedClipboard = clipboard; }

}  // namespace nyplot
