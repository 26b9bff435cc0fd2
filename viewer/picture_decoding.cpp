#include "viewer/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#include "viewer/png_chunks.h"

namespace qdx::view {

namespace {

// The decoder's allocation limit, for one decoding, in whole megabytes.
class DecoderLimit {
 public:
  explicit DecoderLimit(std::size_t bytes) : before_(QImageReader::allocationLimit()) {
    const std::size_t megabytes = std::max<std::size_t>(1, (bytes + (1u << 20) - 1) >> 20);
    QImageReader::setAllocationLimit(static_cast<int>(megabytes));
  }
  ~DecoderLimit() { QImageReader::setAllocationLimit(before_); }
  DecoderLimit(const DecoderLimit&) = delete;
  DecoderLimit& operator=(const DecoderLimit&) = delete;

 private:
  int before_;
};

std::size_t decodings = 0;

QImage read_within(QIODevice& device, const PictureHeader& header) {
  QImageReader reader(&device, header.format);
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  const DecoderLimit limit(header.pixels() * static_cast<std::size_t>(header.decoder_bytes));
  ++decodings;
  return reader.read();
}

}  // namespace

QImage decode_within_header(PictureFile& file, const PictureHeader& header) {
  QImage image;
  if (header.format == "png") {
    QByteArray stream;
    PngLayout layout;
    if (!walk_png(file.file(), header.start, header.end, layout, &stream)) return QImage();
    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadOnly);
    image = read_within(buffer, header);
  } else {
    if (!file.file().seek(0)) return QImage();
    image = read_within(file.file(), header);
  }
  if (image.isNull() || image.width() > header.size.width() || image.height() > header.size.height()) return QImage();
  keep_eight_bits(image);
  return image;
}

std::size_t pictures_decoded() { return decodings; }

void keep_eight_bits(QImage& image) {
  switch (image.format()) {
    case QImage::Format_Grayscale16: image.convertTo(QImage::Format_Grayscale8); return;
    case QImage::Format_RGBX64: image.convertTo(QImage::Format_RGB32); return;
    default: break;
  }
  // The others of more than eight bits a channel: Qt turns these in place.
  if (image.depth() > 32)
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace qdx::view
