// What a picture file is, told by its content (its first bytes), never by
// its name: a name's extension says nothing of what a file holds, and a
// name the viewer does not know must not make it decode the file to find
// out. And what the file decodes to, told by its header alone: PNG by its
// header chunk, the chunks walked to the end (png_chunks.h); JPEG, GIF,
// BMP, the portable bitmaps, XBM and XPM by Qt's own readers of their
// headers, a JPEG's scans counted as well (jpeg_scans.h). An icon's entry
// may give a size far below that of the picture it holds: a PNG in an
// icon is measured by the PNG's own header (and decoded as the PNG it is);
// an icon's bitmap is decoded at most at its entry's size, which is its
// measure. Anything else, and a file whose header cannot be read, cannot
// be drawn, with why.
#pragma once

#include <QByteArray>
#include <QSize>
#include <cstddef>
#include <string>

#include "viewer/picture_file.h"

namespace qdx::view {

struct PictureHeader {
  // The decoder that reads it, by Qt's name ("png", "jpeg", "gif", "bmp",
  // "ico", "pbm", "pgm", "ppm", "xbm", "xpm").
  QByteArray format;
  // The picture it decodes to: no decoding of it makes a larger one.
  QSize size;
  // The bytes a pixel its decoder makes, before the picture is kept at
  // eight bits a channel (eight for a PNG of 16-bit samples).
  int decoder_bytes = 4;
  // Where in the file the decoder's stream lies (a PNG held in an icon).
  qint64 start = 0;
  qint64 end = 0;
  // Why it cannot be drawn (UTF-8); empty when it can.
  std::string unreadable;

  std::size_t pixels() const {
    return size.isValid() ? static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) : 0;
  }
};

// The header of an open picture file; nothing of it is decoded.
PictureHeader read_picture_header(PictureFile& file);

}  // namespace qdx::view
