#include "viewer/picture_header.h"

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "viewer/jpeg_scans.h"
#include "viewer/png_chunks.h"
#include "viewer/reader/document_budget.h"

namespace qdx::view {

namespace {

const char* const kDamaged = "壊れています";

bool starts_with(const QByteArray& bytes, std::string_view prefix) {
  return bytes.size() >= static_cast<qsizetype>(prefix.size()) &&
         std::memcmp(bytes.constData(), prefix.data(), prefix.size()) == 0;
}

unsigned little_endian(const QByteArray& bytes, int at, int count) {
  unsigned value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The decoder of a file's first bytes, as each format's own signature
// tells it; empty for none the viewer reads.
QByteArray format_of(const QByteArray& head) {
  if (is_png_signature(head)) return "png";
  if (starts_with(head, "\xFF\xD8\xFF")) return "jpeg";
  if (starts_with(head, "GIF87a") || starts_with(head, "GIF89a")) return "gif";
  if (starts_with(head, "BM")) return "bmp";
  // An icon's or a cursor's directory: reserved 0, type 1 or 2, entries.
  if (head.size() >= 6 && little_endian(head, 0, 2) == 0 &&
      (little_endian(head, 2, 2) == 1 || little_endian(head, 2, 2) == 2) && little_endian(head, 4, 2) > 0)
    return "ico";
  if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
      std::strchr(" \t\r\n#", head[2]) != nullptr) {
    const char kind = head[1];
    return kind == '1' || kind == '4' ? "pbm" : kind == '2' || kind == '5' ? "pgm" : "ppm";
  }
  if (starts_with(head, "/* XPM */")) return "xpm";
  if (starts_with(head, "#define")) return "xbm";
  return {};
}

// The scans of a JPEG (jpeg_scans.h), counted over the whole file; false
// when the file cannot be read to its end.
bool count_scans(QFile& file, JpegScanCount& count) {
  if (!file.seek(0)) return false;
  char buffer[1 << 14];
  for (;;) {
    const qint64 n = file.read(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0 || !count.feed(std::string_view(buffer, static_cast<std::size_t>(n)))) return true;
  }
}

// A PNG stream between `start` and `end` of the file.
void read_png(PictureFile& file, qint64 start, qint64 end, PictureHeader& header) {
  PngLayout layout;
  if (!walk_png(file.file(), start, end, layout)) {
    header.unreadable = kDamaged;
    return;
  }
  header.format = "png";
  header.start = start;
  header.end = end;
  // Sides past Qt's range are past the viewer's bound as well.
  header.size = QSize(static_cast<int>(layout.width), static_cast<int>(layout.height));
  header.decoder_bytes = layout.bit_depth == 16 ? 8 : 4;
}

// The header as Qt's reader of the format reads it, without the picture.
void read_by_qt(PictureFile& file, PictureHeader& header) {
  if (!file.file().seek(0)) {
    header.unreadable = kDamaged;
    return;
  }
  QImageReader reader(&file.file(), header.format);
  reader.setAutoDetectImageFormat(false);
  header.size = reader.size();
  if (!header.size.isValid() || header.size.isEmpty()) {
    header.unreadable = kDamaged;
    return;
  }
  const QImage::Format made = reader.imageFormat();
  if (made != QImage::Format_Invalid)
    header.decoder_bytes = std::max(4, (QImage::toPixelFormat(made).bitsPerPixel() + 7) / 8);
}

// An icon: its first entry, the one its decoder gives.
void read_icon(PictureFile& file, PictureHeader& header) {
  QFile& f = file.file();
  QByteArray entry;
  if (f.seek(6)) entry = f.read(16);
  if (entry.size() != 16) {
    header.unreadable = kDamaged;
    return;
  }
  const qint64 length = little_endian(entry, 8, 4), offset = little_endian(entry, 12, 4);
  QByteArray first;
  if (offset + length <= f.size() && f.seek(offset)) first = f.read(8);
  if (is_png_signature(first)) return read_png(file, offset, offset + length, header);
  read_by_qt(file, header);
}

}  // namespace

PictureHeader read_picture_header(PictureFile& file) {
  PictureHeader header;
  QFile& f = file.file();
  QByteArray head;
  if (f.seek(0)) head = f.read(16);
  header.format = format_of(head);
  if (header.format.isEmpty()) {
    header.unreadable = "形式が分かりません";
    return header;
  }
  if (header.format == "png")
    read_png(file, 0, f.size(), header);
  else if (header.format == "ico")
    read_icon(file, header);
  else
    read_by_qt(file, header);
  if (!header.unreadable.empty()) return header;
  if (header.size.width() > kMaxPictureSide || header.size.height() > kMaxPictureSide) {
    header.unreadable = "一辺 " + std::to_string(kMaxPictureSide) + " 画素を超えます（" +
                        std::to_string(header.size.width()) + " × " + std::to_string(header.size.height()) + " 画素）";
    return header;
  }
  if (header.format != "jpeg") return header;
  // More scans than any encoder writes: each costs a pass over the whole
  // picture, which no budget of pixels bounds.
  JpegScanCount count;
  if (!count_scans(f, count))
    header.unreadable = kDamaged;
  else if (count.scans() > kMaxJpegScans)
    header.unreadable = "JPEG の走査が " + std::to_string(kMaxJpegScans) + " を超えます";
  return header;
}

}  // namespace qdx::view
