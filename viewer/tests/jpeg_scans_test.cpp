// Counting a JPEG's scans as the JPEG library reads them: only a
// start-of-scan marker between segments or in scan data counts, never one
// inside a segment, after a stuffed 0xFF, past the end marker or past the
// file's end; restart markers and the reserved markers carry no segment;
// the bytes may come in pieces of any size; and the progressive JPEGs of
// Qt's writer have the scans libjpeg's progression gives them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/ui/qt_test_environment.h"
#include "viewer/jpeg_scans.h"
#include "viewer/tests/progressive_pictures.h"

namespace qdx::view::testing {
namespace {

const std::string kStart("\xFF\xD8", 2);
const std::string kEnd("\xFF\xD9", 2);
// A scan's header: one component, coefficients 1 to 63.
const std::string kScan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10);
// A segment of six bytes of its own (a quantisation table's place).
const std::string kTable("\xFF\xDB\x00\x08\x01\x02\x03\x04\x05\x06", 10);

struct Case {
  const char* label;
  std::string bytes;
  std::size_t scans;
  bool jpeg = true;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"no JPEG", "BM" + kScan + kEnd, 0, false},
      {"no JPEG: its first byte only", "\xFF", 0, false},
      {"no JPEG: nothing", "", 0, false},
      {"the start of an image only", kStart, 0},
      {"three scans", kStart + kTable + kScan + "\x12\x34" + kScan + "\x56" + kScan + kEnd, 3},
      // An application segment holding what looks like a scan (a thumbnail).
      {"a scan inside a segment is none",
       kStart + std::string("\xFF\xE1\x00\x10", 4) + kScan + "\x01\x02\x03\x04" + kScan + kEnd, 1},
      // 0xFF 0x00 is a data byte 0xFF: the 0xDA after it is data too.
      {"a stuffed 0xFF before 0xDA", kStart + kScan + std::string("\x12\xFF\x00\xDA\x00\x08\x34", 7) + kEnd, 1},
      {"fill bytes before a scan", kStart + kScan + "\x12\xFF\xFF\xFF" + kScan.substr(1) + kEnd, 2},
      // A restart marker carries no length: the bytes after it are data,
      // and the scan after them counts (read as a length, 0xDA00 would
      // have skipped it).
      {"restart markers carry nothing",
       kStart + kScan + std::string("\x12\xFF\xD0\xDA\x00\x08\xFF\xD7\x34", 9) + kScan + kEnd, 2},
      {"reserved markers carry nothing", kStart + std::string("\xFF\x02\x00\x10", 4) + kScan + kEnd, 1},
      {"garbage between segments", kStart + "garbage" + kTable + std::string("\x00\x01", 2) + kScan + kEnd, 1},
      {"a length below its own two bytes skips nothing",
       kStart + std::string("\xFF\xE1\x00\x01", 4) + kScan + std::string("\xFF\xFE\x00\x00", 4) + kScan + kEnd, 2},
      {"nothing after the end of the image", kStart + kScan + kEnd + kScan + kScan, 1},
      {"a segment past the end of the file", kStart + kScan + std::string("\xFF\xE1\xFF\xFF", 4) + kScan, 1},
      {"cut inside a marker", kStart + kScan + "\xFF", 1},
      {"cut inside a scan's length", kStart + kScan + kScan.substr(0, 3), 2},
  };
  return all;
}

TEST(ViewerJpegScans, OnlyTheScansTheLibraryReadsCount) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.label);
    JpegScanCount whole;
    whole.feed(c.bytes);
    EXPECT_EQ(whole.is_jpeg(), c.jpeg);
    EXPECT_EQ(whole.scans(), c.scans);
    EXPECT_EQ(count_jpeg_scans(c.bytes), c.scans);
  }
}

// Any two pieces, and one byte at a time, give the answer of the whole.
TEST(ViewerJpegScans, PiecesOfAnySizeGiveTheSameCount) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.label);
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      JpegScanCount two;
      if (two.feed(std::string_view(c.bytes).substr(0, cut))) two.feed(std::string_view(c.bytes).substr(cut));
      EXPECT_EQ(two.scans(), c.scans) << "cut at " << cut;
      EXPECT_EQ(two.is_jpeg(), c.jpeg) << "cut at " << cut;
    }
    JpegScanCount bytes;
    for (char b : c.bytes)
      if (!bytes.feed(std::string_view(&b, 1))) break;
    EXPECT_EQ(bytes.scans(), c.scans);
  }
}

TEST(ViewerJpegScans, TheCountStopsOneScanPastItsBound) {
  std::string five = kStart;
  for (int i = 0; i < 5; ++i) five += kScan + "\x12";
  EXPECT_EQ(count_jpeg_scans(five + kEnd, 5), 5u);
  EXPECT_EQ(count_jpeg_scans(five + kEnd, 2), 3u);
  JpegScanCount count;
  count.stop_after = 2;
  EXPECT_FALSE(count.feed(five));  // nothing more is wanted
}

// libjpeg's progression for a colour picture has ten scans; the empty scans
// spliced in are scans of their own, which leave the picture as it was.
// A picture written without progression is one scan.
TEST(ViewerJpegScans, QtsProgressivePicturesHaveTheScansOfTheirProgression) {
  const std::string plain = progressive_jpeg(24, 0), spliced = progressive_jpeg(24, 25);
  EXPECT_EQ(count_jpeg_scans(plain), static_cast<std::size_t>(kWrittenScans));
  EXPECT_EQ(count_jpeg_scans(spliced, 1000), static_cast<std::size_t>(kWrittenScans) + 25);
  const QImage a = QImage::fromData(QByteArray(plain.data(), static_cast<qsizetype>(plain.size())));
  const QImage b = QImage::fromData(QByteArray(spliced.data(), static_cast<qsizetype>(spliced.size())));
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a.size(), QSize(24, 24));
  EXPECT_EQ(a, b);
  QByteArray baseline;
  QBuffer buffer(&baseline);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(a.save(&buffer, "JPEG"));
  EXPECT_EQ(count_jpeg_scans(std::string_view(baseline.constData(), static_cast<std::size_t>(baseline.size()))), 1u);
}

// Every piece of a real file's start, cut anywhere, is walked within its
// bytes (the sanitizers see any read past them) and never counts more
// than the whole file.
TEST(ViewerJpegScans, EveryCutOfARealFileStaysWithinItsBytes) {
  const std::string jpeg = progressive_jpeg(16, 3);
  const std::size_t all = count_jpeg_scans(jpeg);
  EXPECT_EQ(all, static_cast<std::size_t>(kWrittenScans) + 3);
  std::size_t previous = 0;
  for (std::size_t cut = 0; cut <= jpeg.size(); ++cut) {
    const std::string piece = jpeg.substr(0, cut);
    const std::size_t n = count_jpeg_scans(piece);
    EXPECT_GE(n, previous) << cut;
    EXPECT_LE(n, all) << cut;
    previous = n;
  }
}

}  // namespace
}  // namespace qdx::view::testing
