#include "viewer/tests/picture_documents.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qdx::view::testing {

namespace {

void big_endian_into(std::string& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void little_endian_into(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t png_crc(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace

std::string png_chunk_bytes(const std::string& type, const std::string& data) {
  std::string chunk;
  big_endian_into(chunk, static_cast<std::uint32_t>(data.size()));
  const std::string body = type + data;
  chunk += body;
  big_endian_into(chunk, png_crc(body));
  return chunk;
}

std::string png_of(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) throw std::runtime_error("png_of: " + writer.errorString().toStdString());
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string with_chunks_after_header(const std::string& png, const std::string& chunks) {
  // The signature (8 bytes) and the header chunk (12 + 13).
  constexpr std::size_t kAfterHeader = 8 + 25;
  if (png.size() < kAfterHeader || png.compare(12, 4, "IHDR") != 0)
    throw std::runtime_error("with_chunks_after_header: no PNG header");
  return png.substr(0, kAfterHeader) + chunks + png.substr(kAfterHeader);
}

std::string ztxt_chunk(const std::string& keyword, std::size_t inflated) {
  const QByteArray text(static_cast<qsizetype>(inflated), 'a');
  // qCompress puts the length before the zlib stream.
  const QByteArray stream = qCompress(text, 9).mid(4);
  return png_chunk_bytes("zTXt", keyword + std::string(1, '\0') + std::string(1, '\0') +
                               std::string(stream.constData(), static_cast<std::size_t>(stream.size())));
}

std::string icon_holding(const std::string& picture) {
  std::string out;
  little_endian_into(out, 0, 2);
  little_endian_into(out, 1, 2);  // an icon
  little_endian_into(out, 1, 2);  // one entry
  out += static_cast<char>(1);   // 1 pixel wide
  out += static_cast<char>(1);   // and high
  out += std::string(2, '\0');
  little_endian_into(out, 1, 2);   // planes
  little_endian_into(out, 32, 2);  // bits
  little_endian_into(out, static_cast<unsigned>(picture.size()), 4);
  little_endian_into(out, 22, 4);  // where the picture begins
  return out + picture;
}

QImage flat_picture(int side, QImage::Format format) {
  QImage image(side, side, format);
  image.fill(QColor(40, 90, 160));
  return image;
}

std::string write_picture_drawings(const std::string& folder, const std::vector<std::vector<std::string>>& drawings) {
  std::string bundle, body;
  for (std::size_t d = 0; d < drawings.size(); ++d) {
    const std::string name = "D" + std::to_string(d) + ".PZK";
    bundle += name + "\r\n45 28\r\n";
    // Boxes of 500 units, eight to a row.
    for (std::size_t i = 0; i < drawings[d].size(); ++i)
      bundle += "B " + std::to_string(i % 8 * 520) + " " + std::to_string(i / 8 % 5 * 520) + " 500 500 1 0\r\n" +
                drawings[d][i] + "\r\n";
    bundle += "$E\r\n";
    body += "$0                  " + name + "\r\n";
  }
  write_picture_file(folder, "01PICSA.PZA", bundle);
  write_picture_file(folder, "01PICS.PDT",
                     "pictures\r\n  26  12  14  11  50  57        pictures\r\n" + body + "$E\r\n");
  return "01PICS.PDT";
}

void write_picture_file(const std::string& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

}  // namespace qdx::view::testing
