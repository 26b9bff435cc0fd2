/*
 * Builds the picture files and report documents the viewer tests load: PNG and JPEG bytes made in
 * memory with Qt's writers, PNGs with chunks spliced in after the header, and progressive JPEGs
 * with one scan header changed. write_picture_drawings writes a bundle of drawings whose boxes
 * each name a picture, plus a document listing those drawings, and returns the document's name.
 * The write_* helpers fill a folder with picture files and then pass their names to it through
 * write_named. Failures of Qt's writers and inputs that are not the expected format throw
 * std::runtime_error.
 */
#include "viewer/tests/picture_documents.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "viewer/tests/expanding_documents.h"

namespace qdx::view::testing {

// Encodes the image as PNG into a QBuffer over a QByteArray, so no file is touched; a writer
// failure throws with Qt's error text.
std::string png_of(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) throw std::runtime_error("png_of: " + writer.errorString().toStdString());
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The first chunk's type is checked at byte 12, past the signature and the chunk's 4-byte length;
// the given chunks are inserted as they are, so they must already be whole chunks.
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
  // The two zero bytes are the keyword's terminator and the compression method; since the text is
  // one repeated letter, the stored stream stays small while it inflates to `inflated` bytes.
  return png_chunk("zTXt", keyword + std::string(1, '\0') + std::string(1, '\0') +
                               std::string(stream.constData(), static_cast<std::size_t>(stream.size())));
}

QImage flat_picture(int side, QImage::Format format) {
  QImage image(side, side, format);
  image.fill(QColor(40, 90, 160));
  return image;
}

// Drawing d is named D<d>.PZK. Box i sits at (i % 8 × 520, i / 8 % 5 × 520), so box 9 is at (520,
// 520) and box 40 wraps back to (0, 0). Each drawing also gets one "$0" line in the document body.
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

namespace {

unsigned jpeg_byte_at(const std::string& jpeg, std::size_t at) { return static_cast<unsigned char>(jpeg.at(at)); }

// Where the `n`th start-of-scan marker of a JPEG stands: the segments are
// walked from its start, each scan's data to the marker after it.
std::size_t scan_marker(const std::string& jpeg, int n) {
  // Starts past the 2-byte start-of-image marker; reaching end-of-image or the end of the bytes
  // before the nth scan throws.
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    if (jpeg_byte_at(jpeg, at) != 0xFF) throw std::runtime_error("scan_marker: no marker where one should stand");
    const unsigned marker = jpeg_byte_at(jpeg, at + 1);
    if (marker == 0xD9) break;
    // The segment length counts its own two bytes, so adding 2 for the marker steps to the next
    // segment.
    const std::size_t length = jpeg_byte_at(jpeg, at + 2) << 8 | jpeg_byte_at(jpeg, at + 3);
    if (marker == 0xDA && --n == 0) return at;
    at += 2 + length;
    if (marker != 0xDA) continue;
    // The scan's data: up to a 0xFF that is neither stuffed nor a restart.
    while (at + 1 < jpeg.size()) {
      const unsigned next = jpeg_byte_at(jpeg, at + 1);
      // A 0xFF followed by 0x00 is a stuffed data byte, and 0xFFD0 to 0xFFD7 are restart markers
      // inside the scan; any other 0xFF pair ends the scan.
      if (jpeg_byte_at(jpeg, at) == 0xFF && next != 0x00 && (next < 0xD0 || next > 0xD7)) break;
      ++at;
    }
  }
  throw std::runtime_error("scan_marker: too few scans");
}

// A report of one drawing of `names`, or of a drawing each.
std::string write_named(const std::string& folder, const std::vector<std::string>& names, bool a_drawing_each) {
  if (!a_drawing_each) return write_picture_drawings(folder, {names});
  std::vector<std::vector<std::string>> drawings;
  for (const std::string& n : names) drawings.push_back({n});
  return write_picture_drawings(folder, drawings);
}

}  // namespace

// The writer and buffer live in their own block, so both are gone before the written bytes are
// copied into the string.
std::string flat_progressive_jpeg(int side, bool damaged) {
  QByteArray written;
  {
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(flat_picture(side, QImage::Format_RGB32)))
      throw std::runtime_error("flat_progressive_jpeg: " + writer.errorString().toStdString());
  }
  std::string jpeg(written.constData(), static_cast<std::size_t>(written.size()));
  // The first component's selector in the second scan's header.
  if (damaged) jpeg[scan_marker(jpeg, 2) + 5] = '\x7F';
  return jpeg;
}

// Four copies of one 8000 × 8000 picture, under names that give no format, all in a single
// drawing.
std::string write_unnamed_jpegs(const std::string& folder) {
  const std::string jpeg = flat_progressive_jpeg(8000);
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    names.push_back("P" + std::to_string(i) + ".X");
    write_picture_file(folder, names.back(), jpeg);
  }
  return write_named(folder, names, false);
}

// One file plus seven hard links to it: eight names in one drawing that all refer to the same
// file.
std::string write_linked_jpeg(const std::string& folder) {
  write_picture_file(folder, "L0.X", flat_progressive_jpeg(8000));
  std::vector<std::string> names{"L0.X"};
  for (int i = 1; i < 8; ++i) {
    names.push_back("L" + std::to_string(i) + ".X");
    std::filesystem::create_hard_link(std::filesystem::path(folder) / "L0.X", std::filesystem::path(folder) / names.back());
  }
  return write_named(folder, names, false);
}

// Unlike the other writers, this one gives each damaged copy a drawing of its own.
std::string write_damaged_jpegs(const std::string& folder) {
  const std::string jpeg = flat_progressive_jpeg(8000, true);
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    names.push_back("B" + std::to_string(i) + ".X");
    write_picture_file(folder, names.back(), jpeg);
  }
  return write_named(folder, names, true);
}

std::string write_icon_of_large_png(const std::string& folder) {
  write_picture_file(folder, "ICON.X", icon_file(png_of(flat_picture(8000, QImage::Format_Grayscale8))));
  return write_picture_drawings(folder, {{"ICON.X"}, {"ICON.X"}, {"ICON.X"}, {"ICON.X"}});
}

// Each zTXt chunk inflates to 7,900,000 bytes, on a picture of only 1 × 1 pixel.
std::string write_text_chunk_pngs(const std::string& folder, int files, int chunks) {
  std::string texts;
  for (int i = 0; i < chunks; ++i) texts += ztxt_chunk("Comment" + std::to_string(i), 7900000);
  const std::string png = with_chunks_after_header(png_of(flat_picture(1, QImage::Format_RGB32)), texts);
  std::vector<std::string> names;
  for (int i = 0; i < files; ++i) {
    names.push_back("T" + std::to_string(i) + ".PNG");
    write_picture_file(folder, names.back(), png);
  }
  return write_named(folder, names, false);
}

// Two files holding the same 5600 × 5600 picture with 16 bits per channel, in one drawing.
std::string write_sixteen_bit_pngs(const std::string& folder) {
  const std::string png = png_of(flat_picture(5600, QImage::Format_RGBA64));
  write_picture_file(folder, "S0.PNG", png);
  write_picture_file(folder, "S1.PNG", png);
  return write_named(folder, {"S0.PNG", "S1.PNG"}, false);
}

}  // namespace qdx::view::testing
