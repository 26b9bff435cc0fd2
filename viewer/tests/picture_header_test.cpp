// A picture file is told by its content, whatever its name, and measured by
// its header without being decoded; the picture decoded later is that
// size. A PNG's text chunks never reach the decoder. Pictures of 16-bit
// samples are kept at eight bits a channel, within the decoder limit their
// header sets.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtGlobal>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/picture_budget.h"
#include "viewer/picture_cache.h"
#include "viewer/picture_header.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/picture_documents.h"
#include "viewer/tests/progressive_pictures.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

std::string written_as(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A GIF of one frame of width × height, its data an empty code stream.
std::string gif_picture(int width, int height) {
  std::string gif = "GIF89a";
  auto put16 = [&gif](int v) {
    gif += static_cast<char>(v & 0xFF);
    gif += static_cast<char>(v >> 8);
  };
  put16(width);
  put16(height);
  gif += std::string("\x80\x00\x00", 3);              // a table of two colours
  gif += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
  gif += '\x2C';
  put16(0);
  put16(0);
  put16(width);
  put16(height);
  gif += '\0';
  // Codes of three bits: clear (4), end (5).
  gif += std::string("\x02\x01", 2);
  gif += static_cast<char>(4 | 5 << 3);
  gif += std::string("\x00\x3B", 2);
  return gif;
}

QImage grey_picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  return image;
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  const char* format;  // none: it cannot be drawn
  QSize size;
  std::string unreadable;
};

// Each file under a name that says another format or none, measured by its
// header without a decoder; what can be drawn decodes to that size.
TEST(ViewerPictureHeader, APictureIsToldByItsContentAndMeasuredByItsHeader) {
  TempFolder dir;
  const std::string png = png_of(grey_picture(30, 20));
  std::string cut_png = png.substr(0, png.size() - 12);  // without its end chunk
  std::string long_chunk = png;
  long_chunk[33] = '\x7F';  // the chunk after the header runs past the file
  const std::string jpeg = written_as(grey_picture(24, 16), "jpeg");
  const HeaderCase cases[] = {
      {"JPEG.X", jpeg, "jpeg", {24, 16}, ""},
      {"PROGRESSIVE.X", progressive_jpeg(40, 0), "jpeg", {40, 40}, ""},
      {"PNG.JPG", png, "png", {30, 20}, ""},
      {"BMP", written_as(grey_picture(7, 5), "bmp"), "bmp", {7, 5}, ""},
      {"GIF.BMP", gif_picture(9, 4), "gif", {9, 4}, ""},
      {"PNG_ICON.PNG", icon_file(png_of(grey_picture(40, 30))), "png", {40, 30}, ""},
      {"BMP_ICON.X", written_as(grey_picture(16, 16), "ico"), "ico", {16, 16}, ""},
      {"PPM.ICO", "P6\n3 2\n255\n" + std::string(18, '\x40'), "ppm", {3, 2}, ""},
      {"XPM.X", "/* XPM */\nstatic const char *p[] = {\n\"2 1 1 1\",\n\"a c #000000\",\n\"aa\"};\n", "xpm", {2, 1}, ""},
      {"TEXT.PNG", "this is no picture\n", nullptr, {}, "形式が分かりません"},
      {"CUT.PNG", cut_png, nullptr, {}, "壊れています"},
      {"LONG_CHUNK.PNG", long_chunk, nullptr, {}, "壊れています"},
      {"CUT.JPG", jpeg.substr(0, 30), nullptr, {}, "壊れています"},
      {"WIDE.PNG", png_of(grey_picture(8001, 1)), nullptr, {}, "一辺 8000 画素を超えます（8001 × 1 画素）"},
      {"SCANS.JPG", progressive_jpeg(16, static_cast<int>(kMaxJpegScans) - kWrittenScans + 1), nullptr, {},
       "JPEG の走査が 100 を超えます"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write(c.name, c.bytes);
    const std::size_t before = pictures_decoded();
    PictureFile file(dir.file(c.name));
    ASSERT_TRUE(file.is_open());
    const PictureHeader header = read_picture_header(file);
    EXPECT_EQ(pictures_decoded(), before);
    EXPECT_EQ(header.unreadable, c.unreadable);
    if (!c.format) {
      EXPECT_TRUE(decode_picture(dir.file(c.name), kLargestPicture).isNull());
      EXPECT_EQ(pictures_decoded(), before);
      continue;
    }
    EXPECT_EQ(header.format, QByteArray(c.format));
    EXPECT_EQ(header.size, c.size);
    EXPECT_EQ(decode_picture(dir.file(c.name), kLargestPicture).size(), c.size);
    EXPECT_EQ(pictures_decoded(), before + 1);
  }
}

// A PNG of 2 × 2 with a text chunk of each kind before its image data,
// the compressed one of 1 MB, as Qt's decoder keeps them; alone and in an
// icon, it is decoded without them: the picture kept holds its pixels only.
TEST(ViewerPictureHeader, APngsTextChunksNeverReachTheDecoder) {
  TempFolder dir;
  const std::string texts = png_chunk("tEXt", std::string("Title\0plain", 11)) + ztxt_chunk("Comment", 1u << 20) +
                            png_chunk("iTXt", std::string("Author\0\0\0\0\0international", 24));
  const std::string png = with_chunks_after_header(png_of(grey_picture(2, 2)), texts);
  const QImage as_qt = QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())));
  ASSERT_EQ(as_qt.textKeys().size(), 3);
  ASSERT_EQ(as_qt.text(QStringLiteral("Comment")).size(), 1 << 20);
  for (const char* name : {"TEXTS.PNG", "TEXTS.ICO"}) {
    SCOPED_TRACE(name);
    dir.write(name, name == std::string("TEXTS.PNG") ? png : icon_file(png));
    const std::size_t kept_before = picture_cache().bytes();
    const QImage image = decode_picture(dir.file(name), kLargestPicture);
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(qGray(image.pixel(1, 1)), 128);
    EXPECT_TRUE(image.textKeys().isEmpty());
    // Its pixels, its path and the bookkeeping of an entry.
    EXPECT_EQ(picture_cache().bytes() - kept_before,
              static_cast<std::size_t>(image.sizeInBytes()) + dir.file(name).size() + 256);
  }
}

// Qt decodes 16-bit samples to eight bytes a pixel (two for grey): each is
// kept at eight bits a channel, the same colour, so that two pictures fit
// where the budget of pixels says two fit. The decoder is held to the
// header's pixels at what it makes of them: a picture of 1024 × 1024 in
// 8 MB, which a limit of four bytes a pixel (4 MB) would refuse.
TEST(ViewerPictureHeader, SixteenBitPicturesAreKeptAtEightBitsAChannel) {
  static QString refusals;
  refusals.clear();
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (m.contains(QStringLiteral("allocation limit"))) refusals += m;
  });
  TempFolder dir;
  struct Case {
    const char* name;
    QImage::Format format;
    int side;
    int kept_bytes;  // a pixel
  } cases[] = {{"RGBA.PNG", QImage::Format_RGBA64, 1024, 4},
               {"RGBX.PNG", QImage::Format_RGBX64, 64, 4},
               {"GREY.PNG", QImage::Format_Grayscale16, 64, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage picture(c.side, c.side, c.format);
    picture.fill(QColor(40, 90, 160));
    dir.write(c.name, png_of(picture));
    PictureFile file(dir.file(c.name));
    EXPECT_EQ(read_picture_header(file).decoder_bytes, 8);
    const QImage image = decode_picture(dir.file(c.name), kLargestPicture);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.depth(), 32);
    EXPECT_EQ(image.sizeInBytes(), static_cast<qsizetype>(c.side) * c.side * c.kept_bytes);
    EXPECT_EQ(image.pixelColor(5, 5).name(), picture.convertToFormat(image.format()).pixelColor(5, 5).name());
  }
  qInstallMessageHandler(before);
  EXPECT_TRUE(refusals.isEmpty()) << refusals.toStdString();

  // Two of them in a cache of two such pictures' pixels at four bytes.
  const QImage a = decode_picture(dir.file("RGBA.PNG"), kLargestPicture);
  const std::size_t entry = 1024 * 1024 * 4 + 1 + 256;
  PictureCache cache(2 * entry);
  cache.keep(PictureKey{"a", FileStamp{}, 1}, a);
  cache.keep(PictureKey{"b", FileStamp{}, 1}, a.copy());
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.bytes(), 2 * entry);
}

}  // namespace
}  // namespace qdx::view::testing
