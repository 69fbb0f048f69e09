// The desktop clipboard through Qt. A metafile goes on it in its own
// format (image/x-emf or image/x-wmf) together with PNG and SVG renderings
// of the same picture, so that programs that know no metafiles can paste
// it; a bitmap goes on it as an image (PNG, BMP and Qt's own).
#ifndef NYPLOT_PLATFORM_QT_QT_CLIPBOARD_H
#define NYPLOT_PLATFORM_QT_QT_CLIPBOARD_H

#include <QImage>

#include "platform/clipboard.h"
#include "platform/installation.h"

namespace nyplot {

constexpr char kEmfMimeType[] = "image/x-emf";
constexpr char kWmfMimeType[] = "image/x-wmf";

class TQtClipboard : public TClipboard {
 public:
  void PutMetafile(const TMetafile& metafile) override;
  void PutBitmap(const TBitmap& bitmap) override;
};

void PutImageOnClipboard(const QImage& image);

// Makes the Qt clipboard the process's while it lives.
using TScopedQtClipboard = TInstalled<TQtClipboard, &SetClipboard>;

}  // namespace nyplot

#endif
