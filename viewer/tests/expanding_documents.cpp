/*
 * Writes report folders whose small files expand into very large amounts of work when opened: long
 * forms placed many times, drawings with many records, huge or falsely sized pictures, long titles
 * and headings, and slot-heavy template lines. Each writer drops its files into the given folder
 * and returns the report names to open; the reports share one wrapper, report_text, which puts a
 * title line and a fixed stamp line before the body and "$E" after it. Pictures are built byte by
 * byte (BMP, PNG with stored deflate blocks, and an icon wrapping a PNG), so no image library or
 * compressor is needed. expanding_documents gathers every writer under a label.
 */
#include "viewer/tests/expanding_documents.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/text/cp932.h"

namespace qdx::view::testing {

namespace {

constexpr const char* kExpandingStamp = "  26  12  14  11  50  57        expanding\r\n";

void write_file_in(const std::string& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

std::string report_text(const std::string& title, const std::string& body) {
  return title + "\r\n" + kExpandingStamp + body + "$E\r\n";
}

// Writes the low `bytes` bytes of value, least significant first; higher bytes are dropped, so the
// caller must pick a width that holds the value.
void put_little_endian(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of side × side pixels, its rows bottom up.
void write_bitmap_file(const std::string& path, int side, bool filled) {
  // Rows are padded to a multiple of four bytes: for side 5, 15 + 3 = 18, rounded down by ~3 to
  // 16.
  const unsigned row = (static_cast<unsigned>(side) * 3 + 3) & ~3u;
  const unsigned data = row * static_cast<unsigned>(side);
  std::string head = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start right after
  // them.
  put_little_endian(head, 54 + data, 4);
  put_little_endian(head, 0, 4);
  put_little_endian(head, 54, 4);
  put_little_endian(head, 40, 4);
  // A positive height means the rows are stored bottom up.
  put_little_endian(head, static_cast<unsigned>(side), 4);
  put_little_endian(head, static_cast<unsigned>(side), 4);
  put_little_endian(head, 1, 2);
  put_little_endian(head, 24, 2);
  put_little_endian(head, 0, 4);
  put_little_endian(head, data, 4);
  put_little_endian(head, 2835, 4);
  put_little_endian(head, 2835, 4);
  put_little_endian(head, 0, 4);
  put_little_endian(head, 0, 4);
  std::ofstream out(path, std::ios::binary);
  out << head;
  // An unfilled bitmap gets only its header written, then the file is extended to the declared
  // size, so its pixel area reads as zeros without the writer producing them.
  if (!filled) {
    out.close();
    std::filesystem::resize_file(path, 54 + data);
    return;
  }
  std::string line(row, '\0');
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto at = static_cast<std::size_t>(x) * 3;
      // Each pixel's three bytes vary with x and y, so the picture is not one flat colour.
      line[at] = static_cast<char>(x * 255 / side);
      line[at + 1] = static_cast<char>(y * 255 / side);
      line[at + 2] = static_cast<char>((x ^ y) & 0xFF);
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
}

void put_big_endian(std::string& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reflected table-driven CRC, as PNG chunks carry it; the table is built once on first call, and
// the input and result are inverted so a previous result can be passed in to continue over more
// bytes.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace

// The length field counts only the data, while the checksum covers the type and the data together.
std::string png_chunk(const char* type, std::string_view data) {
  std::string chunk;
  put_big_endian(chunk, static_cast<std::uint32_t>(data.size()));
  std::string body = type;
  body.append(data);
  chunk += body;
  put_big_endian(chunk, crc32(body));
  return chunk;
}

namespace {

// A grey PNG of side × side pixels, its image data deflated in stored
// (uncompressed) blocks, so that no compressor is needed to make it.
std::string png_picture(int side) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  put_big_endian(header, static_cast<std::uint32_t>(side));
  put_big_endian(header, static_cast<std::uint32_t>(side));
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits of grey, no interlace
  out += png_chunk("IHDR", header);
  // A zlib header followed by stored blocks, which need only a length and its complement before
  // their raw bytes.
  std::string stream = "\x78\x01";
  std::uint32_t a = 1, b = 0;  // Adler-32 of the raw data
  std::string block;
  // Each call empties the pending block; the first byte marks the last block, and the two lengths
  // are little endian as deflate requires.
  auto flush = [&](bool last) {
    stream += static_cast<char>(last ? 1 : 0);
    put_little_endian(stream, static_cast<unsigned>(block.size()), 2);
    put_little_endian(stream, static_cast<unsigned>(~block.size() & 0xFFFF), 2);
    stream += block;
    block.clear();
  };
  for (int y = 0; y < side; ++y)
    for (int x = -1; x < side; ++x) {
      const auto byte = static_cast<unsigned char>(x < 0 ? 0 : (x ^ y) & 0xFF);  // filter 0, then the row
      block += static_cast<char>(byte);
      a = (a + byte) % 65521;
      b = (b + a) % 65521;
      // A stored block holds at most 65535 bytes; the closing flush still writes a final block,
      // empty when the data fill whole blocks exactly.
      if (block.size() == 65535) flush(false);
    }
  flush(true);
  // The Adler-32 of the raw data, big endian, closes the zlib stream.
  put_big_endian(stream, b << 16 | a);
  // The stream is split into IDAT chunks of at most 1 MiB each.
  for (std::size_t at = 0; at < stream.size(); at += 1u << 20)
    out += png_chunk("IDAT", std::string_view(stream).substr(at, 1u << 20));
  out += png_chunk("IEND", "");
  return out;
}

}  // namespace

// The one entry claims a 1 x 1 picture whatever size the enclosed picture has; 22 is the 6-byte
// directory plus the 16-byte entry.
std::string icon_file(const std::string& picture) {
  std::string out;
  put_little_endian(out, 0, 2);
  put_little_endian(out, 1, 2);  // an icon
  put_little_endian(out, 1, 2);  // one entry
  out += static_cast<char>(1);   // 1 pixel wide
  out += static_cast<char>(1);   // and high
  out += std::string(2, '\0');
  put_little_endian(out, 1, 2);   // planes
  put_little_endian(out, 32, 2);  // bits
  put_little_endian(out, static_cast<unsigned>(picture.size()), 4);
  put_little_endian(out, 22, 4);  // where the picture begins
  return out + picture;
}

namespace {

// An 18-line form of a header: its first line a slot, the rest columns of
// text across the page.
std::string header_form() {
  // The line count comes second; "{00}" is the slot filled from field 00 of the report that uses
  // the form.
  std::string form = "HEAD.PFM\r\n18\r\n{00}\r\n";
  const std::string row = text::to_cp932("│ケーソン│　幅　│高さ│γ（kN/m3）│W（kN/m）│x（m）│y（m）│Ｍx│Ｍy│");
  for (int i = 1; i < 18; ++i) form += row + "\r\n";
  return form;
}

}  // namespace

// A form of `lines` one-character lines, placed 200 times by one report, so its lines are laid out
// 200 times.
std::string write_repeated_form(const std::string& folder, int lines) {
  std::string form = "BIG.PFM\r\n" + std::to_string(lines) + "\r\n";
  for (int i = 0; i < lines; ++i) form += "x\r\n";
  write_file_in(folder, "BIG.PFM", form);
  std::string body;
  for (int i = 0; i < 200; ++i) body += "$0  BIG.PFM\r\n";
  write_file_in(folder, "01FORM.PDT", report_text("form", body));
  return "01FORM.PDT";
}

std::string write_repeated_drawing(const std::string& folder, int records) {
  std::string bundle = "BIGD.PZK\r\n46 25\r\n";
  char record[64];
  for (int i = 0; i < records; ++i) {
    // Coordinates cycle with i so they stay between 100 and 4100 across and 100 and 2500 down; i =
    // 0 gives "L 100 100 4100 2500 0 2".
    std::snprintf(record, sizeof record, "L %d %d %d %d 0 2\r\n", 100 + i % 4000, 100 + i % 2400, 4100 - i % 4000,
                  2500 - i % 2400);
    bundle += record;
  }
  bundle += "$E\r\n";
  // The bundle is written under the report's name with an A before the suffix, and the report
  // names its drawing 200 times.
  write_file_in(folder, "01DRAWA.PZA", bundle);
  std::string body;
  for (int i = 0; i < 200; ++i) body += "$0                  BIGD.PZK\r\n";
  write_file_in(folder, "01DRAW.PDT", report_text("drawing", body));
  return "01DRAW.PDT";
}

std::string write_large_pictures(const std::string& folder, int count, bool filled, int side) {
  std::string bundle, body;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    write_bitmap_file((std::filesystem::path(folder) / ("PIC" + n + ".BMP")).string(), side, filled);
    // Each picture gets its own drawing, whose single bitmap record spans 2800 by 2800 units.
    bundle += "PIC" + n + ".PZK\r\n45 28\r\nB 0 0 2800 2800 1 0\r\nPIC" + n + ".BMP\r\n$E\r\n";
    body += "$0                  PIC" + n + ".PZK\r\n";
  }
  write_file_in(folder, "01PICA.PZA", bundle);
  write_file_in(folder, "01PIC.PDT", report_text("pictures", body));
  return "01PIC.PDT";
}

std::string write_long_title(const std::string& folder, int chapters) {
  std::string title;
  // Numbered words are appended until the title reaches 1 MiB, then it is cut to exactly 1 << 20
  // bytes, possibly inside a word.
  for (int i = 0; title.size() < (1u << 20); ++i) {
    title += 'T';
    title += std::to_string(i);
    title += ' ';
  }
  title.resize(1u << 20);
  std::string body;
  for (int i = 1; i <= chapters; ++i) body += "$N0 " + text::to_cp932("第 " + std::to_string(i) + " 章") + "\r\n";
  write_file_in(folder, "01TITLE.PDT", report_text(title, body));
  return "01TITLE.PDT";
}

std::string heading_word(std::size_t n) {
  char word[16];
  // Eight characters each, so a word and its space take 9 bytes as long as n stays below ten
  // million.
  std::snprintf(word, sizeof word, "w%07zu", n);
  return word;
}

std::string write_long_heading(const std::string& folder, std::size_t bytes) {
  std::string heading;
  // The check keeps the heading at most `bytes` long: 4 MiB holds 466,033 words.
  for (std::size_t n = 1; heading.size() + 9 <= bytes; ++n) heading += heading_word(n) + " ";
  write_file_in(folder, "01HEAD.PDT", report_text("heading", "$M1 " + heading + "\r\n$M2 " + text::to_cp932("次の見出し") + "\r\n"));
  return "01HEAD.PDT";
}

std::string write_wide_template_line(const std::string& folder) {
  std::string line;
  // 25,000 slots of four bytes make a 100,000-byte line; filled with a 100,000-byte field they
  // would make 2.5 billion bytes.
  for (int i = 0; i < 25000; ++i) line += "{01}";
  write_file_in(folder, "WIDE.PFM", "WIDE.PFM\r\n1\r\n" + line + "\r\n");
  write_file_in(folder, "01WIDE.PDT", report_text("wide", "$0  WIDE.PFM\r\n01  " + std::string(100000, 'x') + "\r\n"));
  return "01WIDE.PDT";
}

std::string write_icon_pictures(const std::string& folder, int count, int side) {
  // Every drawing names the same icon file, so one file is decoded as often as it is drawn.
  write_file_in(folder, "BIG.ICO", icon_file(png_picture(side)));
  std::string bundle, body;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    bundle += "ICON" + n + ".PZK\r\n45 28\r\nB 0 0 2800 2800 1 0\r\nBIG.ICO\r\n$E\r\n";
    body += "$0                  ICON" + n + ".PZK\r\n";
  }
  write_file_in(folder, "01ICONA.PZA", bundle);
  write_file_in(folder, "01ICON.PDT", report_text("icons", body));
  return "01ICON.PDT";
}

std::vector<std::string> write_picture_reports(const std::string& folder, int count, int side) {
  // One unfilled bitmap and one standalone drawing are shared by every report.
  write_bitmap_file((std::filesystem::path(folder) / "PIC.BMP").string(), side, false);
  write_file_in(folder, "PIC.PZK", "PIC.PZK\r\n45 28\r\nB 0 0 2800 2800 1 0\r\nPIC.BMP\r\n$E\r\n");
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    char name[32];
    // Reports are numbered from 01, two digits, in the order they are returned.
    std::snprintf(name, sizeof name, "%02dPIC.PDT", i);
    write_file_in(folder, name, report_text("p", "$0                  PIC.PZK\r\n"));
    names.push_back(name);
  }
  return names;
}

std::string write_header_pages(const std::string& folder, int pages) {
  write_file_in(folder, "HEAD.PFM", header_form());
  std::string page = "PAGE.PFM\r\n38\r\n";
  for (int i = 0; i < 38; ++i) page += std::string(100, 'x') + "\r\n";
  write_file_in(folder, "PAGE.PFM", page);
  // The header form is filled once and stays in force until the closing "$H" after the last page.
  std::string body = "$H  HEAD.PFM\r\n00  head\r\n";
  for (int i = 0; i < pages; ++i) body += "$0  PAGE.PFM\r\n";
  write_file_in(folder, "01HDR.PDT", report_text("header", body + "$H\r\n"));
  return "01HDR.PDT";
}

std::string write_header_chapters(const std::string& folder, std::size_t bytes) {
  write_file_in(folder, "HEAD.PFM", header_form());
  std::string body = "$H  HEAD.PFM\r\n00  head\r\n";
  const std::string head = report_text("chapters", "");
  while (head.size() + body.size() + 6 <= bytes) body += "$N0 \r\n";
  write_file_in(folder, "01HCH.PDT", report_text("chapters", body));
  return "01HCH.PDT";
}

std::string write_many_pictures(const std::string& folder, int count) {
  // A name of one byte: the records and the bytes of their names stay
  // within the budget of drawings.
  write_bitmap_file((std::filesystem::path(folder) / "P").string(), 1, true);
  std::string bundle = "ONE.PZK\r\n45 28\r\n";
  // The x position cycles below 2800 so every 1 x 1 picture lies within the drawing's width.
  for (int i = 0; i < count; ++i) bundle += "B " + std::to_string(i % 2800) + " 0 1 1 1 0\r\nP\r\n";
  write_file_in(folder, "01ONEA.PZA", bundle + "$E\r\n");
  write_file_in(folder, "01ONE.PDT", report_text("pictures", "$0                  ONE.PZK\r\n"));
  return "01ONE.PDT";
}

std::string write_empty_chapters(const std::string& folder, std::size_t bytes) {
  std::string body;
  const std::string head = report_text("chapters", "");
  while (head.size() + body.size() + 6 <= bytes) body += "$N0 \r\n";
  write_file_in(folder, "01CHAP.PDT", report_text("chapters", body));
  return "01CHAP.PDT";
}

// A line of 224 columns: a subscript in every other one, or plain.
std::string column_line(bool script) {
  std::string line;
  // Either form gives 224 columns, since markup takes none: 112 pairs of plain and subscript x, or
  // 112 plain pairs.
  for (int i = 0; i < 112; ++i) line += script ? "$Sx$Zx" : "xx";
  return line;
}

std::string write_column_form(const std::string& folder, bool script, int lines, int copies) {
  std::string form = "COLS.PFM\r\n" + std::to_string(lines) + "\r\n";
  for (int i = 0; i < lines; ++i) form += column_line(script) + "\r\n";
  write_file_in(folder, "COLS.PFM", form);
  std::string body;
  for (int i = 0; i < copies; ++i) body += "$0  COLS.PFM\r\n";
  write_file_in(folder, "01COLS.PDT", report_text("columns", body));
  return "01COLS.PDT";
}

std::string write_column_header_chapters(const std::string& folder, bool script, int chapters) {
  std::string form = "CHEAD.PFM\r\n18\r\n{00}\r\n";
  for (int i = 1; i < 18; ++i) form += column_line(script) + "\r\n";
  write_file_in(folder, "CHEAD.PFM", form);
  std::string body = "$H  CHEAD.PFM\r\n00  head\r\n";
  for (int i = 0; i < chapters; ++i) body += "$N0 \r\n";
  write_file_in(folder, "01CHC.PDT", report_text("chapters", body));
  return "01CHC.PDT";
}

std::string write_unbroken_heading(const std::string& folder, std::size_t count) {
  const std::string see = text::to_cp932("見");
  std::string heading;
  // Reserving the final size up front avoids repeated regrowth while the count copies are
  // appended.
  heading.reserve(count * see.size());
  for (std::size_t i = 0; i < count; ++i) heading += see;
  write_file_in(folder, "01SEE.PDT",
                report_text("heading", "$M0 " + heading + "\r\n$M1 " + text::to_cp932("次の見出し") + "\r\n"));
  return "01SEE.PDT";
}

const std::vector<ExpandingDocument>& expanding_documents() {
  using Names = std::vector<std::string>;
  // Built once on first call; each entry pairs a label with a writer that fills a folder and
  // returns the report names to open, empty where the reports are not opened by name.
  static const std::vector<ExpandingDocument> documents = {
      {"form of 340,000 lines placed 200 times", [](const std::string& f) { return Names{write_repeated_form(f)}; }},
      {"drawing of 300,000 records named 200 times",
       [](const std::string& f) { return Names{write_repeated_drawing(f)}; }},
      {"ten pictures of 5600 x 5600", [](const std::string& f) { return Names{write_large_pictures(f, 10, true)}; }},
      {"twenty pictures of 5600 x 5600", [](const std::string& f) { return Names{write_large_pictures(f, 20, true)}; }},
      {"title of 1 MB over 100 pages", [](const std::string& f) { return Names{write_long_title(f)}; }},
      {"heading of 4 MB", [](const std::string& f) { return Names{write_long_heading(f, 4u << 20)}; }},
      {"line of 25,000 slots of a 100 KB field", [](const std::string& f) { return Names{write_wide_template_line(f)}; }},
      {"40 icons of 1 x 1 holding 5000 x 5000", [](const std::string& f) { return Names{write_icon_pictures(f, 40)}; }},
      {"80 icons of 1 x 1 holding 5000 x 5000", [](const std::string& f) { return Names{write_icon_pictures(f, 80)}; }},
      {"30 reports of a picture each", [](const std::string& f) {
         write_picture_reports(f, 30);
         return Names{};
       }},
      {"50 reports of a picture each", [](const std::string& f) {
         write_picture_reports(f, 50);
         return Names{};
       }},
      {"one report of a picture named 30 times",
       [](const std::string& f) { return Names(30, write_picture_reports(f, 1).front()); }},
      {"header form over 8,400 pages", [](const std::string& f) { return Names{write_header_pages(f, 8400)}; }},
      {"header form over 100 KB of chapters",
       [](const std::string& f) { return Names{write_header_chapters(f, 100u << 10)}; }},
      {"249,000 pictures of 1 x 1", [](const std::string& f) { return Names{write_many_pictures(f)}; }},
      {"1 MB of empty chapters", [](const std::string& f) { return Names{write_empty_chapters(f, 1u << 20)}; }},
  };
  return documents;
}

}  // namespace qdx::view::testing
