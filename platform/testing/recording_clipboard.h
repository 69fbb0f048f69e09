// A clipboard double: it keeps what was put on it last and counts the
// puts, and installs itself for its lifetime.
#ifndef NYPLOT_PLATFORM_TESTING_RECORDING_CLIPBOARD_H
#define NYPLOT_PLATFORM_TESTING_RECORDING_CLIPBOARD_H

#include <string>

#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/installation.h"
#include "platform/metafile.h"

namespace nyplot {

class TClipboardRecorder : public TClipboard {
 public:
  void PutMetafile(const TMetafile& metafile) override {
    ++Puts;
    Kind = metafile.Enhanced ? "emf" : "wmf";
    Bytes = metafile.FileBytes();
  }
  void PutBitmap(const TBitmap& bitmap) override {
    ++Puts;
    Kind = "bitmap";
    Bytes = std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height());
  }

  int Puts = 0;
  std::string Kind;   // "emf", "wmf" or "bitmap"
  std::string Bytes;  // the metafile's file, a bitmap's size
};

using TRecordingClipboard = TInstalled<TClipboardRecorder, &SetClipboard>;

}  // namespace nyplot

#endif
