#include "viewer/tests/progressive_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qdx::view::testing {

namespace {

// Entropy-coded bits, first bit highest; a byte 0xFF is followed by a
// stuffed 0x00, and the last byte is filled up with 1 bits.
class ScanBits {
 public:
  void put(unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = static_cast<unsigned>(byte_ << 1 | ((value >> i) & 1));
      if (++filled_ == 8) flush();
    }
  }
  std::string finish() {
    while (filled_ != 0) put(1, 1);
    return std::move(bytes_);
  }

 private:
  void flush() {
    bytes_ += static_cast<char>(byte_);
    if (byte_ == 0xFF) bytes_ += '\0';
    byte_ = 0;
    filled_ = 0;
  }
  std::string bytes_;
  unsigned byte_ = 0;
  int filled_ = 0;
};

unsigned jpeg_byte(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s.at(i)); }

// The identifier of the first (luma) component, from the frame header of a
// JPEG that Qt wrote: the segments are walked from the start of the file.
unsigned luma_id(const std::string& jpeg) {
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg_byte(jpeg, at) == 0xFF) {
    const unsigned marker = jpeg_byte(jpeg, at + 1);
    const std::size_t length = jpeg_byte(jpeg, at + 2) << 8 | jpeg_byte(jpeg, at + 3);
    if (marker == 0xC2) return jpeg_byte(jpeg, at + 10);
    at += 2 + length;
  }
  throw std::runtime_error("progressive_jpeg: Qt wrote no progressive frame");
}

// The table of the empty scans: AC table 3 of the fifteen end-of-band runs
// (symbols 0x00 to 0xE0, run class r = symbol >> 4), each coded in four
// bits as r itself.
std::string run_table() {
  std::string dht = "\xFF\xC4";
  const unsigned length = 2 + 1 + 16 + 15;
  dht += static_cast<char>(length >> 8);
  dht += static_cast<char>(length & 0xFF);
  dht += static_cast<char>(0x13);  // AC, table 3
  for (int bits = 1; bits <= 16; ++bits) dht += static_cast<char>(bits == 4 ? 15 : 0);
  for (unsigned r = 0; r < 15; ++r) dht += static_cast<char>(r << 4);
  return dht;
}

// One empty scan over `blocks` luma blocks: runs of at most 32,767 blocks,
// each a run class r and the r bits of the run past 2^r.
std::string empty_scan(unsigned luma, long blocks) {
  std::string scan("\xFF\xDA\x00\x08\x01", 5);
  scan += static_cast<char>(luma);
  scan += static_cast<char>(0x03);                // DC table 0 (unused), AC table 3
  scan += std::string("\x01\x3F\x00", 3);         // coefficients 1 to 63, first pass
  ScanBits bits;
  while (blocks > 0) {
    const long run = blocks < 32767 ? blocks : 32767;
    int r = 0;
    while ((2L << r) <= run) ++r;
    bits.put(static_cast<unsigned>(r), 4);
    bits.put(static_cast<unsigned>(run - (1L << r)), r);
    blocks -= run;
  }
  return scan + bits.finish();
}

// A pattern of smooth colours with squares, that Qt writes in a few KB.
QImage smooth_pattern(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < side; ++x) line[x] = qRgb(x * 255 / side, y * 255 / side, ((x / 64 + y / 64) & 1) ? 200 : 60);
  }
  return image;
}

}  // namespace

std::string progressive_jpeg(int side, int extra_scans) {
  QByteArray written;
  {
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(75);
    if (!writer.write(smooth_pattern(side)))
      throw std::runtime_error("progressive_jpeg: " + writer.errorString().toStdString());
  }
  std::string jpeg(written.constData(), static_cast<std::size_t>(written.size()));
  if (jpeg.size() < 4 || jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") != 0)
    throw std::runtime_error("progressive_jpeg: Qt's JPEG does not end with its end marker");
  if (extra_scans <= 0) return jpeg;
  const long per_side = (side + 7) / 8;
  const std::string scan = empty_scan(luma_id(jpeg), per_side * per_side);
  std::string extra = run_table();
  extra.reserve(extra.size() + scan.size() * static_cast<std::size_t>(extra_scans));
  for (int i = 0; i < extra_scans; ++i) extra += scan;
  return jpeg.insert(jpeg.size() - 2, extra);
}

std::string write_progressive_pictures(const std::string& folder, int count, int side, int extra_scans,
                                       bool each_its_own) {
  const std::filesystem::path dir(folder);
  const std::string jpeg = progressive_jpeg(side, extra_scans);
  // Boxes of 500 units, eight to a row.
  std::string bundle = "PROG.PZK\r\n45 28\r\n";
  for (int i = 0; i < count; ++i) {
    const std::string name = each_its_own ? "P" + std::to_string(i) + ".JPG" : "P.JPG";
    if (each_its_own || i == 0) std::ofstream(dir / name, std::ios::binary) << jpeg;
    bundle += "B " + std::to_string(i % 8 * 520) + " " + std::to_string(i / 8 % 5 * 520) + " 500 500 1 0\r\n" + name + "\r\n";
  }
  std::ofstream(dir / "01PROGA.PZA", std::ios::binary) << bundle << "$E\r\n";
  std::ofstream(dir / "01PROG.PDT", std::ios::binary)
      << "progressive\r\n  26  12  14  11  50  57        progressive\r\n$0                  PROG.PZK\r\n$E\r\n";
  return "01PROG.PDT";
}

}  // namespace qdx::view::testing
