// A recorded picture (a metafile's display list) drawn by Qt: into an
// image, an SVG drawing or a PDF page, for the clipboard and for saving in
// formats that Linux programs read.
#ifndef NYPLOT_PLATFORM_QT_QT_PICTURE_RENDERING_H
#define NYPLOT_PLATFORM_QT_QT_PICTURE_RENDERING_H

#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/metafile.h"

namespace nyplot {

// The picture's drawing (its drawing box, else the whole picture) at its
// own size in pixels, at least 1 x 1; the SVG drawing and the PDF page
// are as large, at 96 pixels to the inch.
QImage RenderPictureImage(const TMetafile& picture);
QByteArray RenderPictureSvg(const TMetafile& picture);
// Into files; EInOutError naming the file when it cannot be written.
// Nothing half-written is left under the name.
void SavePictureSvg(const TMetafile& picture, const std::string& path);
void SavePicturePdf(const TMetafile& picture, const std::string& path);
// A bitmap file by the extension (".png", ".bmp", any case).
void SaveImage(const QImage& image, const std::string& path);

}  // namespace nyplot

#endif
