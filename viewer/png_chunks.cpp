/*
 * Checks a PNG stream's chunk layout without inflating it. walk_png reads the signature, then
 * steps from chunk to chunk by each chunk's 8-byte length-and-name frame, holding every length to
 * the bytes left before `end`. It parses the header chunk with read_header and stops at the end
 * chunk. When `kept` is given, each chunk except the text chunks is read whole and appended after
 * the signature.
 */
#include "viewer/png_chunks.h"

#include <cstring>

namespace qdx::view {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kSignatureBytes = 8;
// A chunk's length, its name and, after its data, its check sum.
constexpr qint64 kChunkFrame = 12;
// PNG allows no length or side above 2^31 - 1.
constexpr std::uint32_t kMaxPngValue = 0x7FFFFFFFu;

// Reads four bytes as an unsigned big-endian number, as PNG stores lengths and sides; bytes 00 00
// 01 00 give 256.
std::uint32_t big_endian(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_text_chunk(const char* name) {
  return std::memcmp(name, "tEXt", 4) == 0 || std::memcmp(name, "zTXt", 4) == 0 || std::memcmp(name, "iTXt", 4) == 0;
}

// The depths PNG allows for each colour type.
bool depth_allowed(int colour_type, int depth) {
  switch (colour_type) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// The header's data is exactly 13 bytes: width, height, then one byte each for depth, colour type,
// compression, filter and interlace.
bool read_header(const QByteArray& data, PngLayout& layout) {
  if (data.size() != 13) return false;
  const char* d = data.constData();
  layout.width = big_endian(d);
  layout.height = big_endian(d + 4);
  layout.bit_depth = static_cast<unsigned char>(d[8]);
  layout.colour_type = static_cast<unsigned char>(d[9]);
  const int compression = static_cast<unsigned char>(d[10]), filter = static_cast<unsigned char>(d[11]),
            interlace = static_cast<unsigned char>(d[12]);
  return layout.width >= 1 && layout.width <= kMaxPngValue && layout.height >= 1 && layout.height <= kMaxPngValue &&
         depth_allowed(layout.colour_type, layout.bit_depth) && compression == 0 && filter == 0 && interlace <= 1;
}

// A failed seek or a short read fails, so a stream cut before `end` fails the walk.
bool read_exactly(QIODevice& device, qint64 at, qint64 count, QByteArray& out) {
  if (!device.seek(at)) return false;
  out = device.read(count);
  return out.size() == count;
}

}  // namespace

bool is_png_signature(const QByteArray& bytes) {
  return bytes.size() >= kSignatureBytes && std::memcmp(bytes.constData(), kSignature, kSignatureBytes) == 0;
}

bool walk_png(QIODevice& device, qint64 start, qint64 end, PngLayout& layout, QByteArray* kept) {
  QByteArray bytes;
  if (end - start < kSignatureBytes || !read_exactly(device, start, kSignatureBytes, bytes) || !is_png_signature(bytes))
    return false;
  if (kept) {
    kept->reserve(kept->size() + (end - start));
    kept->append(bytes);
  }
  bool header = false, data = false;
  for (qint64 at = start + kSignatureBytes;;) {
    QByteArray frame;
    if (end - at < kChunkFrame || !read_exactly(device, at, 8, frame)) return false;
    const std::uint32_t length = big_endian(frame.constData());
    const char* name = frame.constData() + 4;
    // The length must leave room for its own 12-byte frame: with 100 bytes left, 88 passes and 89
    // fails.
    if (length > kMaxPngValue || static_cast<qint64>(length) > end - at - kChunkFrame) return false;
    for (int i = 0; i < 4; ++i)
      if (!is_letter(name[i])) return false;
    const bool is_header = std::memcmp(name, "IHDR", 4) == 0;
    // Before any chunk, `header` is false, so only IHDR may come first; afterwards any second IHDR
    // fails.
    if (is_header == header) return false;  // the header chunk first, and once
    const qint64 whole = kChunkFrame + length;
    // Without `kept`, only the header chunk is read; other chunks' data is skipped by moving `at`.
    const bool needed = is_header || (kept && !is_text_chunk(name));
    if (needed) {
      QByteArray chunk;
      if (!read_exactly(device, at, whole, chunk)) return false;
      // Drops the length and name, and leaves out the check sum.
      if (is_header && !read_header(chunk.mid(8, length), layout)) return false;
      if (kept) kept->append(chunk);
    }
    header = true;
    data = data || std::memcmp(name, "IDAT", 4) == 0;
    // A stream that ends before any IDAT fails here; bytes after IEND are never read.
    if (std::memcmp(name, "IEND", 4) == 0) return data;
    at += whole;
  }
}

}  // namespace qdx::view
