#include "viewer/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#include "viewer/png_chunks.h"
#include "viewer/reader/work_meter.h"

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

// The bytes a PNG's image data inflates to: a filter byte and the samples
// of each row.
std::size_t inflated_bytes(const PngLayout& layout) {
  int samples = 1;
  if (layout.colour_type == 2) samples = 3;
  if (layout.colour_type == 4) samples = 2;
  if (layout.colour_type == 6) samples = 4;
  const std::size_t row_bits = static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(samples) *
                               static_cast<std::size_t>(layout.bit_depth);
  return static_cast<std::size_t>(layout.height) * (1 + (row_bits + 7) / 8);
}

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
  // The work of decoding, known before the decoder runs, charged to the
  // meter of the page being painted (work_meter.h): the pixels it makes,
  // and what a PNG's image data inflates to.
  charge_work(Work::Pixel, header.pixels());
  if (header.format == "png") {
    QByteArray stream;
    PngLayout layout;
    if (!walk_png(file.file(), header.start, header.end, layout, &stream)) return QImage();
    charge_work(Work::Inflated, inflated_bytes(layout) / 4);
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
