#include "viewer/tests/expanding_documents.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/text/cp932.h"

namespace qdx::view::testing {

namespace {

constexpr const char* kExpandingStamp = "  26  12  14  11  50  57        expanding\r\n";
constexpr int kExpandingPictureSide = 5600;

void write_file_in(const std::string& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

std::string report_text(const std::string& title, const std::string& body) {
  return title + "\r\n" + kExpandingStamp + body + "$E\r\n";
}

void put_little_endian(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of side × side pixels, its rows bottom up.
void write_bitmap_file(const std::string& path, int side, bool filled) {
  const unsigned row = (static_cast<unsigned>(side) * 3 + 3) & ~3u;
  const unsigned data = row * static_cast<unsigned>(side);
  std::string head = "BM";
  put_little_endian(head, 54 + data, 4);
  put_little_endian(head, 0, 4);
  put_little_endian(head, 54, 4);
  put_little_endian(head, 40, 4);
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
  if (!filled) {
    out.close();
    std::filesystem::resize_file(path, 54 + data);
    return;
  }
  std::string line(row, '\0');
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto at = static_cast<std::size_t>(x) * 3;
      line[at] = static_cast<char>(x * 255 / side);
      line[at + 1] = static_cast<char>(y * 255 / side);
      line[at + 2] = static_cast<char>((x ^ y) & 0xFF);
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
}

}  // namespace

std::string write_repeated_form(const std::string& folder) {
  std::string form = "BIG.PFM\r\n100000\r\n";
  for (int i = 0; i < 100000; ++i) form += "x\r\n";
  write_file_in(folder, "BIG.PFM", form);
  std::string body;
  for (int i = 0; i < 200; ++i) body += "$0  BIG.PFM\r\n";
  write_file_in(folder, "01FORM.PDT", report_text("form", body));
  return "01FORM.PDT";
}

std::string write_repeated_drawing(const std::string& folder) {
  std::string bundle = "BIGD.PZK\r\n46 25\r\n";
  char record[64];
  for (int i = 0; i < 300000; ++i) {
    std::snprintf(record, sizeof record, "L %d %d %d %d 0 2\r\n", 100 + i % 4000, 100 + i % 2400, 4100 - i % 4000,
                  2500 - i % 2400);
    bundle += record;
  }
  bundle += "$E\r\n";
  write_file_in(folder, "01DRAWA.PZA", bundle);
  std::string body;
  for (int i = 0; i < 200; ++i) body += "$0                  BIGD.PZK\r\n";
  write_file_in(folder, "01DRAW.PDT", report_text("drawing", body));
  return "01DRAW.PDT";
}

std::string write_large_pictures(const std::string& folder, int count, bool filled) {
  std::string bundle, body;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    write_bitmap_file((std::filesystem::path(folder) / ("PIC" + n + ".BMP")).string(), kExpandingPictureSide, filled);
    bundle += "PIC" + n + ".PZK\r\n45 28\r\nB 0 0 2800 2800 1 0\r\nPIC" + n + ".BMP\r\n$E\r\n";
    body += "$0                  PIC" + n + ".PZK\r\n";
  }
  write_file_in(folder, "01PICA.PZA", bundle);
  write_file_in(folder, "01PIC.PDT", report_text("pictures", body));
  return "01PIC.PDT";
}

std::string write_long_title(const std::string& folder) {
  std::string title;
  for (int i = 0; title.size() < (1u << 20); ++i) title += "T" + std::to_string(i) + " ";
  title.resize(1u << 20);
  std::string body;
  for (int i = 1; i <= 100; ++i) body += "$N0 " + text::to_cp932("第 " + std::to_string(i) + " 章") + "\r\n";
  write_file_in(folder, "01TITLE.PDT", report_text(title, body));
  return "01TITLE.PDT";
}

std::string heading_word(std::size_t n) {
  char word[16];
  std::snprintf(word, sizeof word, "w%07zu", n);
  return word;
}

std::string write_long_heading(const std::string& folder, std::size_t bytes) {
  std::string heading;
  for (std::size_t n = 1; heading.size() + 9 <= bytes; ++n) heading += heading_word(n) + " ";
  write_file_in(folder, "01HEAD.PDT", report_text("heading", "$M1 " + heading + "\r\n$M2 " + text::to_cp932("次の見出し") + "\r\n"));
  return "01HEAD.PDT";
}

const std::vector<ExpandingDocument>& expanding_documents() {
  static const std::vector<ExpandingDocument> documents = {
      {"form of 100,000 lines placed 200 times", write_repeated_form},
      {"drawing of 300,000 records named 200 times", write_repeated_drawing},
      {"ten pictures of 5600 x 5600", [](const std::string& f) { return write_large_pictures(f, 10, true); }},
      {"twenty pictures of 5600 x 5600", [](const std::string& f) { return write_large_pictures(f, 20, true); }},
      {"title of 1 MB over 100 pages", write_long_title},
      {"heading of 4 MB", [](const std::string& f) { return write_long_heading(f, 4u << 20); }},
  };
  return documents;
}

}  // namespace qdx::view::testing
