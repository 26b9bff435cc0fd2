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
#include "viewer/report_set.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/picture_documents.h"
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

// An icon that holds a 1000 × 1000 PNG (1,000,000 pixels) behind an entry
// of 1 × 1 is measured by the PNG's own header: within fewer pixels than
// that it is refused before any decoder sees it (Qt's decoder, held to a
// limit far below the picture, would say so as it refused), and the
// picture is never drawn larger than allowed.
TEST(ViewerPictureBudget, AnIconIsMeasuredByThePictureItHolds) {
  static QString refusals;
  refusals.clear();
  qdx::testing::TempFolder dir;
  write_icon_pictures(dir.path(), 1, 1000);
  const std::string icon = dir.file("BIG.ICO");
  struct Case {
    std::size_t pixels;
    bool decoded;
  } cases[] = {{1000000, true}, {999999, false}, {200000, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    refusals.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      if (m.contains(QStringLiteral("allocation limit"))) refusals += m;
    });
    const std::size_t decoded_before = pictures_decoded();
    const QImage image = decode_picture(icon, c.pixels);
    qInstallMessageHandler(before);
    EXPECT_EQ(!image.isNull(), c.decoded);
    EXPECT_EQ(pictures_decoded() - decoded_before, c.decoded ? 1u : 0u);
    if (c.decoded) {
      EXPECT_EQ(image.size(), QSize(1000, 1000));
    }
    EXPECT_TRUE(refusals.isEmpty()) << refusals.toStdString();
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

// The texts a decoder keeps with a picture (a JPEG's comments) count with
// its pixels, at two bytes a character of their keys and texts: a picture
// that holds more than the bytes allowed is not kept.
TEST(ViewerPictureBudget, TheTextsOfAPictureCountInTheBytesKept) {
  QImage commented(10, 10, QImage::Format_RGB32);  // 400 bytes of pixels
  commented.fill(Qt::black);
  commented.setText(QStringLiteral("Comment"), QString(1000, QLatin1Char('x')));
  const std::size_t bytes = 400 + 2 * (7 + 1000) + 1 + 256;
  PictureCache cache(bytes);
  cache.keep(PictureKey{"a", FileStamp{}, 100}, commented);
  EXPECT_EQ(cache.bytes(), bytes);
  PictureCache smaller(bytes - 1);
  smaller.keep(PictureKey{"a", FileStamp{}, 100}, commented);
  EXPECT_EQ(smaller.size(), 0u);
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


// Progressive JPEGs of 64 × 64 (4,096 pixels) under names that say no
// format, on a budget of 8,000 pixels: loading measures each by its header
// and decodes none of them, whether their drawing is then refused or not;
// the PDF decodes only the picture it draws. Three in one drawing take
// 12,288 pixels and are not drawn; in drawings of their own the first is
// drawn, the others are not; one file under three names counts three
// times.
TEST(ViewerPictureBudget, APictureIsMeasuredByItsHeaderNeverByDecodingIt) {
  const std::string jpeg = progressive_jpeg(64, 0);
  struct Case {
    const char* label;
    std::vector<std::vector<std::string>> drawings;
    bool linked;  // the names are links to one file
    std::size_t drawn;
    const char* warning;
  } cases[] = {
      {"one drawing", {{"P0.X", "P1.X", "P2.X"}}, false, 0,
       "01PICS.PDT 3 行目: 絵が全体の上限（10 枚、8000 画素）を超えるため、図面 1 個（絵 12288 画素）は描きません"},
      {"drawings of their own", {{"P0.X"}, {"P1.X"}, {"P2.X"}}, false, 1,
       "01PICS.PDT 4 行目: 絵が全体の上限（10 枚、8000 画素）を超えるため、図面 2 個（絵 8192 画素）は描きません"},
      {"one file under three names", {{"P0.X", "P1.X", "P2.X"}}, true, 0,
       "01PICS.PDT 3 行目: 絵が全体の上限（10 枚、8000 画素）を超えるため、図面 1 個（絵 12288 画素）は描きません"},
  };
  QuietDecoder quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    qdx::testing::TempFolder dir;
    for (const char* name : {"P0.X", "P1.X", "P2.X"}) {
      if (c.linked && name != std::string("P0.X"))
        std::filesystem::create_hard_link(dir.file("P0.X"), dir.file(name));
      else
        write_bytes(dir.file(name), jpeg);
    }
    const std::string report = write_picture_drawings(dir.path(), c.drawings);
    const auto budget = std::make_shared<RunBudget>(RunLimits{.picture_pixels = 8000, .pictures = 10});
    ReportFolders folders({});
    std::string error;
    const std::size_t before = pictures_decoded();
    const auto doc = load_document(folders, budget, dir.file(report), error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(pictures_decoded(), before);
    ASSERT_EQ(budget->picture_sizes.size(), 3u);
    for (const auto& [path, measured] : budget->picture_sizes) {
      EXPECT_EQ(measured.pixels, 4096u) << path;
      EXPECT_EQ(measured.unreadable, "") << path;
    }
    std::size_t drawn = 0;
    for (const Block& b : doc->composed.blocks) drawn += b.drawing.drawing != nullptr;
    EXPECT_EQ(drawn, c.drawn);
    ASSERT_EQ(doc->composed.warnings.size(), 1u);
    EXPECT_EQ(doc->composed.warnings[0], c.warning);
    const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {report},
                                      std::make_shared<RunBudget>(RunLimits{.picture_pixels = 8000, .pictures = 10}));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(pictures_decoded(), before + c.drawn);
  }
}

std::string no_blanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') out += c;
  return out;
}

std::size_t times_in(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each picture not drawn is named on the error stream once for each file
// and reason, with the document's line, as a missing form is; its frame
// says whether the file is not there or cannot be read. A file whose
// header holds but whose image data does not decode is found only where it
// is drawn, and named there.
TEST(ViewerPictureBudget, APictureNotDrawnIsWarnedOnceAndItsFrameSaysWhy) {
  qdx::testing::TempFolder dir;
  const std::string png = png_of(QImage(30, 20, QImage::Format_RGB32));
  const std::size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  const std::size_t length = static_cast<unsigned char>(png[idat - 2]) << 8 | static_cast<unsigned char>(png[idat - 1]);
  std::string data = png.substr(idat + 4, length);
  data[0] = data[1] = '\0';  // no zlib stream
  write_bytes(dir.file("BADDATA.PNG"), png.substr(0, idat - 4) + png_chunk("IDAT", data) + png.substr(idat + 8 + length));
  write_bytes(dir.file("TEXT.PNG"), "no picture\n");
  write_bytes(dir.file("CUT.PNG"), png.substr(0, png.size() - 12));
  write_bytes(dir.file("WIDE.PNG"), png_of(QImage(8001, 1, QImage::Format_RGB32)));
  write_bytes(dir.file("SCANS.JPG"), progressive_jpeg(16, static_cast<int>(kMaxJpegScans) - kWrittenScans + 1));
  write_bytes(dir.file("GOOD.X"), progressive_jpeg(16, 0));
  const std::string report = write_picture_drawings(
      dir.path(), {{"MISSING.BMP", "TEXT.PNG", "CUT.PNG", "WIDE.PNG", "SCANS.JPG", "BADDATA.PNG", "GOOD.X", "TEXT.PNG"},
                   {"TEXT.PNG", "MISSING.BMP", "GOOD.X"}});
  const ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", report}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string head = "qdxview: 警告: 01PICS.PDT 3 行目: 図面 D0.PZK の絵 ";
  const std::string warnings[] = {
      head + "MISSING.BMP がありません\n",
      head + "TEXT.PNG を読めません（形式が分かりません）\n",
      head + "CUT.PNG を読めません（壊れています）\n",
      head + "WIDE.PNG を読めません（一辺 8000 画素を超えます（8001 × 1 画素））\n",
      head + "SCANS.JPG を読めません（JPEG の走査が 100 を超えます）\n",
      // Named by its path as the document's folder gives it.
      "qdxview: 警告: 絵 ./BADDATA.PNG を読めません（壊れています）\n",
  };
  for (const std::string& w : warnings) EXPECT_EQ(times_in(r.err, w), 1u) << w << r.err;
  EXPECT_EQ(times_in(r.err, "qdxview: 警告:"), std::size(warnings)) << r.err;
  const std::string text = no_blanks(pdf_text(dir.file("out.pdf")));
  // The notes as far as their frames keep them on one line.
  struct Frame {
    const char* note;
    std::size_t times;
  } frames[] = {{"絵MISSING.BMPがありま", 2}, {"絵TEXT.PNGを読めま", 3}, {"絵CUT.PNGを読めま", 1},
                {"絵WIDE.PNGを読めま", 1},    {"絵SCANS.JPGを読めま", 1}, {"絵BADDATA.PNGを読めま", 1}};
  for (const Frame& f : frames) EXPECT_EQ(times_in(text, f.note), f.times) << f.note << "\n" << text;
  EXPECT_EQ(times_in(text, "絵GOOD.X"), 0u);
}

}  // namespace
}  // namespace qdx::view::testing
