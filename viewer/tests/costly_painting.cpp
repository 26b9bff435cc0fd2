/*
 * Writes test documents into a folder for painting benchmarks and tests. Each writer builds a
 * bundle of drawings (".PZA") or a form (".PFM") as a CRLF text, then a report (".PDT") whose body
 * lines name those drawings, and returns the report's file name or names. Both files go through
 * put_costly_file, and costly_report wraps every report body the same way. File names are fixed
 * per writer, so calling one writer twice on a folder overwrites its earlier files.
 */
#include "viewer/tests/costly_painting.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qdx::view::testing {

namespace {

void put_costly_file(const std::string& folder, const std::string& name, const std::string& bytes) {
  // Binary mode keeps each "\r\n" as written, and the stream truncates any file already there.
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

std::string costly_report(const std::string& title, const std::string& body) {
  // Every report has the same shape: the title line, one fixed line, the caller's body, then a
  // closing "$E" line.
  return title + "\r\n  26  12  14  11  50  57        costly\r\n" + body + "$E\r\n";
}

}  // namespace

std::string write_byte_form(const std::string& folder, const std::string& cell, int count, int lines, int copies) {
  std::string line;
  for (int i = 0; i < count; ++i) line += cell;
  std::string form = "BYTES.PFM\r\n" + std::to_string(lines) + "\r\n";
  for (int i = 0; i < lines; ++i) form += line + "\r\n";
  put_costly_file(folder, "BYTES.PFM", form);
  std::string body;
  for (int i = 0; i < copies; ++i) body += "$0  BYTES.PFM\r\n";
  put_costly_file(folder, "01BYTES.PDT", costly_report("bytes", body));
  return "01BYTES.PDT";
}

std::string write_sized_texts(const std::string& folder, int sizes, int texts, int copies) {
  std::string bundle = "SIZES.PZK\r\n46 25\r\n";
  char record[64];
  for (int i = 0; i < texts; ++i) {
    // The sizes cycle from 20 to 19 + sizes, so sizes must be at least one; with 3, texts 0 to 3
    // get sizes 20, 21, 22, 20.
    const int size = 20 + i % sizes;
    // Positions stay in 100 to 3899 across and 300 to 2399 down; i = 1 gives 137, 353 and the
    // letter "B".
    std::snprintf(record, sizeof record, "K %d %d %d %d 0 2\r\n%c\r\n", 100 + i * 37 % 3800, 300 + i * 53 % 2100, size,
                  size, 'A' + i % 26);
    bundle += record;
  }
  put_costly_file(folder, "01SIZESA.PZA", bundle + "$E\r\n");
  std::string body;
  // Every copy names the one drawing SIZES.PZK, so the bundle is read once while the drawing is
  // placed copies times.
  for (int i = 0; i < copies; ++i) body += "$0                  SIZES.PZK\r\n";
  put_costly_file(folder, "01SIZES.PDT", costly_report("sizes", body));
  return "01SIZES.PDT";
}

std::string write_missing_drawings(const std::string& folder, int lines) {
  std::string body;
  // No bundle is written, so every line names a drawing that cannot be found.
  for (int i = 0; i < lines; ++i) body += "$0                  MISSING.PZK\r\n";
  put_costly_file(folder, "01MISS.PDT", costly_report("missing", body));
  return "01MISS.PDT";
}

std::string write_distinct_pictures(const std::string& folder, int drawings, int each, int side) {
  QImage picture(side, side, QImage::Format_Grayscale8);
  std::string bundle, body;
  int n = 0;
  for (int d = 0; d < drawings; ++d) {
    const std::string drawing = "PICS" + std::to_string(d) + ".PZK";
    bundle += drawing + "\r\n45 28\r\n";
    for (int k = 0; k < each; ++k, ++n) {
      // The image is filled again before each save, so pictures 0 to 255 all differ in grey, and
      // each one has its own file name.
      picture.fill(n % 256);
      const std::string file = "P" + std::to_string(n) + ".PNG";
      picture.save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
      // Pictures stand ten to a row, 400 apart; k = 13 sits at 1200, 400.
      bundle += "B " + std::to_string(k % 10 * 400) + " " + std::to_string(k / 10 * 400) + " 300 300 1 0\r\n" + file +
                "\r\n";
    }
    bundle += "$E\r\n";
    body += "$0                  " + drawing + "\r\n";
  }
  put_costly_file(folder, "01PICSA.PZA", bundle);
  put_costly_file(folder, "01PICS.PDT", costly_report("pictures", body));
  return "01PICS.PDT";
}

std::string write_stacked_glyphs(const std::string& folder, int texts, bool turned) {
  // "鬱" in CP932, turned about the middle of the sheet's width.
  std::string bundle = "STACK.PZK\r\n46 42\r\n";
  char record[64];
  for (int i = 0; i < texts; ++i) {
    // When turned, the angle wraps at 360, so text 361 is turned 1 like text 1.
    std::snprintf(record, sizeof record, "K 2100 2100 2000 2000 %d 2\r\n\x9F\x54\r\n", turned ? i % 360 : 0);
    bundle += record;
  }
  put_costly_file(folder, "01STACKA.PZA", bundle + "$E\r\n");
  put_costly_file(folder, "01STACK.PDT", costly_report("stacked", "$0                  STACK.PZK\r\n"));
  return "01STACK.PDT";
}

std::string write_full_circles(const std::string& folder, int circles) {
  std::string bundle = "CIRCLES.PZK\r\n46 42\r\n";
  // The last field cycles through 1 to 4.
  for (int i = 0; i < circles; ++i) bundle += "A 2100 2100 2050 " + std::to_string(1 + i % 4) + "\r\n";
  put_costly_file(folder, "01CIRCA.PZA", bundle + "$E\r\n");
  put_costly_file(folder, "01CIRC.PDT", costly_report("circles", "$0                  CIRCLES.PZK\r\n"));
  return "01CIRC.PDT";
}

std::vector<std::string> write_kanji_pages(const std::string& folder, int reports, int pages, int per_page,
                                           int first_size, double stretch) {
  // The kanji of the first level whose lead bytes are 0x89 to 0x97: 188 of
  // each, every one of them a character.
  constexpr int kLeads = 15, kTrails = 188, kKanji = kLeads * kTrails;
  const auto kanji = [](int n) {
    const int trail = n % kTrails;
    // Trail bytes skip 0x7F: index 62 gives 0x7E, 63 gives 0x80, and n = 188 moves on to lead 0x8A
    // with trail 0x40.
    return std::string{static_cast<char>(0x89 + n / kTrails), static_cast<char>(trail < 63 ? 0x40 + trail : 0x80 + trail - 63)};
  };
  // Rounded: a stretch of 1 gives 40 and 1.5 gives 27. It must come to at least one, or the line
  // loop below never ends, so the stretch must stay at 80 or below.
  const int per_line = static_cast<int>(40 / stretch + 0.5);
  std::vector<std::string> names;
  char record[64];
  // The size is not reset per report: with 179 pages from 120, report 2 starts at 299, so no two
  // pages anywhere share a size.
  for (int r = 1, size = first_size; r <= reports; ++r) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "%02dKJ", r);
    std::string bundle, body;
    for (int page = 0; page < pages; ++page, ++size) {
      const std::string drawing = "KJ" + std::to_string(page) + ".PZK";
      bundle += drawing + "\r\n46 42\r\n";
      // Each page from another place among the kanji.
      const int from = (size * 613) % kKanji;
      for (int k = 0; k < per_page; k += per_line) {
        // Each line starts size/4 below the one before, and the fourth field is the size times the
        // stretch, rounded.
        std::snprintf(record, sizeof record, "K 0 %d %d %d 0 2\r\n", size + k / per_line * size / 4,
                      static_cast<int>(size * stretch + 0.5), size);
        bundle += record;
        for (int i = k; i < per_page && i < k + per_line; ++i) bundle += kanji((from + i) % kKanji);
        bundle += "\r\n";
      }
      bundle += "$E\r\n";
      // A chapter of its own for each page.
      body += "$N0 " + std::to_string(page + 1) + "\r\n$0                  " + drawing + "\r\n";
    }
    put_costly_file(folder, std::string(stem) + "A.PZA", bundle);
    put_costly_file(folder, std::string(stem) + ".PDT", costly_report("kanji " + std::to_string(r), body));
    names.push_back(std::string(stem) + ".PDT");
  }
  return names;
}

std::string write_long_text(const std::string& folder, int length) {
  const std::string bundle = "LONG.PZK\r\n46 25\r\nK 100 200 20 20 0 2\r\n" + std::string(static_cast<std::size_t>(length), 'x') +
                             "\r\n$E\r\n";
  put_costly_file(folder, "01LONGA.PZA", bundle);
  put_costly_file(folder, "01LONG.PDT", costly_report("long", "$0                  LONG.PZK\r\n"));
  return "01LONG.PDT";
}

std::vector<std::string> write_sized_reports(const std::string& folder, int reports, int texts, int per_page,
                                             int first_size) {
  std::vector<std::string> names;
  char record[64];
  for (int r = 1; r <= reports; ++r) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "%02dSZ", r);
    std::string bundle, body;
    // Pages are made until all texts are placed: 23,800 at 700 a page give 34 drawings. per_page
    // must be positive or this never ends.
    for (int page = 0, i = 0; i < texts; ++page) {
      const std::string drawing = "SZ" + std::to_string(page) + ".PZK";
      bundle += drawing + "\r\n46 25\r\n";
      for (int k = 0; k < per_page && i < texts; ++k, ++i) {
        // One unit apart, in a drawing the largest of them fits.
        std::snprintf(record, sizeof record, "K %d %d %d %d 0 2\r\n%c\r\n", 100 + k * 37 % 3800, 300 + k * 53 % 2100,
                      first_size + i, first_size + i, 'A' + i % 26);
        bundle += record;
      }
      bundle += "$E\r\n";
      body += "$0                  " + drawing + "\r\n";
    }
    put_costly_file(folder, std::string(stem) + "A.PZA", bundle);
    put_costly_file(folder, std::string(stem) + ".PDT", costly_report("sizes " + std::to_string(r), body));
    names.push_back(std::string(stem) + ".PDT");
  }
  return names;
}

}  // namespace qdx::view::testing
