// The pictures a document draws, held to the run's budget of decoded
// pixels: the drawings past it are marked, not drawn; pictures whose
// header is the image's are measured by it, others by decoding them with
// the decoder held to the room left. A picture is decoded once while it is
// kept, however often it is drawn; a JPEG of more scans than any encoder
// writes is not decoded at all, and a damaged one breaks nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/drawing_painter.h"
#include "viewer/jpeg_scans.h"
#include "viewer/picture_budget.h"
#include "viewer/picture_cache.h"
#include "viewer/reader/document_budget.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/progressive_pictures.h"
#include "viewer/tests/viewer_run.h"

namespace qdx::view::testing {
namespace {

TEST(ViewerPictureBudget, PicturesPastTheBudgetAreMarkedNotDrawn) {
  qdx::testing::TempFolder dir;
  const std::string name = write_large_pictures(dir.path(), 10, false);
  ReportFolders folders({});
  std::string bytes, error;
  ASSERT_TRUE(read_file(dir.file(name), bytes, error)) << error;
  ReportDocument parsed;
  ASSERT_TRUE(parse_report_document(bytes, parsed, error)) << error;
  ComposedDocument doc = compose_document(name, parsed, folders.for_document(dir.file(name)));
  ASSERT_EQ(doc.blocks.size(), 10u);
  budget_pictures(doc);
  // Two pictures of 5600 × 5600 fit in the budget, a third does not.
  static_assert(2 * 5600ull * 5600 <= kMaxPicturePixels && 3 * 5600ull * 5600 > kMaxPicturePixels);
  ASSERT_NE(doc.blocks[0].drawing.drawing, nullptr);
  ASSERT_NE(doc.blocks[1].drawing.drawing, nullptr);
  for (std::size_t i = 2; i < 10; ++i) {
    EXPECT_EQ(doc.blocks[i].drawing.drawing, nullptr);
    EXPECT_EQ(doc.blocks[i].drawing_note, "図面 PIC" + std::to_string(i) +
                                              ".PZK は、絵が全体の上限（1000 枚、80000000 画素）を超えるため描きません（絵 1 枚、31360000 画素）");
  }
  ASSERT_EQ(doc.warnings.size(), 1u);
  EXPECT_EQ(doc.warnings[0], "01PIC.PDT 5 行目: 絵が全体の上限（1000 枚、80000000 画素）を超えるため、図面 8 個（絵 250880000 画素）は描きません");
}

// The decoder of an icon that holds a 1000 × 1000 picture (1,000,000
// pixels, 4,000,000 bytes) behind an entry of 1 × 1 is held to the pixels
// it is given: well below them (200,000 pixels, a limit of 1 MB) it
// refuses to make the picture at all (Qt says so as it refuses), and the
// picture is never drawn larger than allowed.
TEST(ViewerPictureBudget, TheDecoderItselfIsHeldToThePixelsAllowed) {
  static QString refusals;
  refusals.clear();
  qdx::testing::TempFolder dir;
  write_icon_pictures(dir.path(), 1, 1000);
  const std::string icon = dir.file("BIG.ICO");
  struct Case {
    std::size_t pixels;
    bool decoded;
    bool refused_by_decoder;  // the decoder refused to allocate it
  } cases[] = {{1000000, true, false}, {999999, false, false}, {200000, false, true}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    refusals.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      if (m.contains(QStringLiteral("allocation limit"))) refusals += m;
    });
    const QImage image = decode_picture(icon, c.pixels);
    qInstallMessageHandler(before);
    EXPECT_EQ(!image.isNull(), c.decoded);
    if (c.decoded) {
      EXPECT_EQ(image.size(), QSize(1000, 1000));
    }
    EXPECT_EQ(!refusals.isEmpty(), c.refused_by_decoder) << refusals.toStdString();
  }
}

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A drawing of `count` records of the picture `name`, boxes of 40 × 40
// units side by side, painted one pixel a unit on a white image.
QImage paint_pictures(const std::string& folder, const std::string& name, int count) {
  std::string records = "T.PZK\r\n46 4\r\n";
  for (int i = 0; i < count; ++i) records += "B " + std::to_string(i * 50) + " 0 40 40 1 0\r\n" + name + "\r\n";
  const DrawingFile file = parse_drawing_file(records);
  EXPECT_EQ(file.drawings.size(), 1u);
  write_bytes(folder + "/01T.PDT", "");
  ReportFolders folders({});
  const auto pictures = folders.for_document(folder + "/01T.PDT");
  QImage image(count * 50, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint_drawing(painter, file.drawings.at(0), QRectF(0, 0, count * 50, 40), QRectF(0, 0, count * 50, 40),
                pictures.get());
  return image;
}

// Qt's warnings about damaged pictures, kept from the test's output.
class QuietDecoder {
 public:
  QuietDecoder() : before_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietDecoder() { qInstallMessageHandler(before_); }

 private:
  QtMessageHandler before_;
};

// At the bound a progressive picture is decoded and drawn; one scan more
// and it is drawn as a damaged picture is, a frame and a note, without
// being handed to the decoder, whatever its name says it is.
TEST(ViewerPictureBudget, AJpegOfMoreScansThanAnyEncoderWritesIsNotDecoded) {
  qdx::testing::TempFolder dir;
  const int at_bound = static_cast<int>(kMaxJpegScans) - kWrittenScans;
  struct Case {
    const char* name;
    int extra_scans;
    bool drawn;
  } cases[] = {{"BOUND.JPG", at_bound, true}, {"PAST.JPG", at_bound + 1, false}, {"PAST.BMP", at_bound + 1, false}};
  QuietDecoder quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string jpeg = progressive_jpeg(16, c.extra_scans);
    ASSERT_EQ(count_jpeg_scans(jpeg, 1000), static_cast<std::size_t>(kWrittenScans + c.extra_scans));
    write_bytes(dir.file(c.name), jpeg);
    const std::size_t before = pictures_decoded();
    const QImage image = decode_picture(dir.file(c.name), kLargestPicture);
    EXPECT_EQ(pictures_decoded() - before, c.drawn ? 1u : 0u);
    EXPECT_EQ(!image.isNull(), c.drawn);
    // The picture's top left corner is dark; the frame leaves white inside.
    const QImage drawn = paint_pictures(dir.path(), c.name, 1);
    EXPECT_EQ(qGray(drawn.pixel(3, 3)) < 128, c.drawn);
    // Its left edge, or the frame's.
    EXPECT_TRUE(qGray(drawn.pixel(0, 20)) < 128 || qGray(drawn.pixel(1, 20)) < 128);
  }
}

// A picture drawn five times in a drawing, and the drawing painted again,
// is decoded once; written again (another picture under its name) it is
// decoded again and the new picture is drawn; asked within fewer pixels
// than it has, it is not the picture kept.
TEST(ViewerPictureBudget, APictureIsDecodedOncePerFileAndSize) {
  qdx::testing::TempFolder dir;
  QImage black(16, 16, QImage::Format_RGB32);
  black.fill(Qt::black);
  ASSERT_TRUE(black.save(QString::fromStdString(dir.file("P.BMP")), "BMP"));
  const std::size_t before = pictures_decoded();
  for (int pass = 0; pass < 2; ++pass) {
    const QImage drawn = paint_pictures(dir.path(), "P.BMP", 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(qGray(drawn.pixel(i * 50 + 20, 20)), 0) << i;
  }
  EXPECT_EQ(pictures_decoded() - before, 1u);
  QImage grey(12, 12, QImage::Format_RGB32);
  grey.fill(QColor(128, 128, 128));
  ASSERT_TRUE(grey.save(QString::fromStdString(dir.file("P.BMP")), "BMP"));
  const QImage drawn = paint_pictures(dir.path(), "P.BMP", 5);
  EXPECT_EQ(qGray(drawn.pixel(20, 20)), 128);
  EXPECT_EQ(pictures_decoded() - before, 2u);
  EXPECT_EQ(decode_picture(dir.file("P.BMP"), kLargestPicture).size(), QSize(12, 12));
  EXPECT_TRUE(decode_picture(dir.file("P.BMP"), 143).isNull());
  EXPECT_EQ(pictures_decoded() - before, 2u);
}

// The pictures kept stay within their bytes, the least lately used given
// up first; a picture larger than the bytes alone is not kept.
TEST(ViewerPictureBudget, ThePicturesKeptStayWithinTheirBytes) {
  QImage small(10, 10, QImage::Format_RGB32);  // 400 bytes of pixels
  small.fill(Qt::black);
  auto key = [](const char* path) { return PictureKey{path, FileStamp{}, 100}; };
  // Three of them with their keys of one byte and 256 bytes beside.
  PictureCache cache(3 * (400 + 1 + 256));
  for (const char* path : {"a", "b", "c"}) cache.keep(key(path), small);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_TRUE(cache.find(key("a")).has_value());  // now the latest used
  cache.keep(key("d"), small);
  EXPECT_FALSE(cache.find(key("b")).has_value());
  EXPECT_TRUE(cache.find(key("a")).has_value());
  EXPECT_TRUE(cache.find(key("c")).has_value());
  EXPECT_TRUE(cache.find(key("d")).has_value());
  EXPECT_EQ(cache.bytes(), 3u * (400 + 1 + 256));
  // Another file stamp, or another size, is another key.
  EXPECT_FALSE(cache.find(PictureKey{"a", FileStamp{.size = 1}, 100}).has_value());
  EXPECT_FALSE(cache.find(PictureKey{"a", FileStamp{}, 99}).has_value());
  QImage large(30, 30, QImage::Format_RGB32);  // 3,600 bytes
  cache.keep(key("e"), large);
  EXPECT_FALSE(cache.find(key("e")).has_value());
  EXPECT_EQ(cache.size(), 3u);
}

// A progressive picture cut anywhere, or with bytes changed, is decoded
// or not, and drawn or framed, but never read outside its bytes (the
// sanitizers watch the decoder and the count of scans).
TEST(ViewerPictureBudget, ADamagedJpegBreaksNothing) {
  qdx::testing::TempFolder dir;
  const std::string jpeg = progressive_jpeg(16, 3);
  QuietDecoder quiet;
  int k = 0;
  for (std::size_t cut = 0; cut < jpeg.size(); cut += 23) {
    const std::string name = "CUT" + std::to_string(k++) + ".JPG";
    write_bytes(dir.file(name), jpeg.substr(0, cut));
    (void)decode_picture(dir.file(name), kLargestPicture);
    (void)paint_pictures(dir.path(), name, 1);
  }
  std::uint32_t state = 12345;
  for (int round = 0; round < 40; ++round) {
    std::string garbled = jpeg;
    for (int i = 0; i < 8; ++i) {
      state = state * 1103515245u + 12345u;
      garbled[2 + (state >> 8) % (garbled.size() - 2)] = static_cast<char>(state >> 24);
    }
    const std::string name = "BAD" + std::to_string(round) + ".JPG";
    write_bytes(dir.file(name), garbled);
    (void)decode_picture(dir.file(name), kLargestPicture);
  }
}

}  // namespace
}  // namespace qdx::view::testing
