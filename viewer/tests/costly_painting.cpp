#include "viewer/tests/costly_painting.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qdx::view::testing {

namespace {

void put_costly_file(const std::string& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

std::string costly_report(const std::string& title, const std::string& body) {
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
    const int size = 20 + i % sizes;
    std::snprintf(record, sizeof record, "K %d %d %d %d 0 2\r\n%c\r\n", 100 + i * 37 % 3800, 300 + i * 53 % 2100, size,
                  size, 'A' + i % 26);
    bundle += record;
  }
  put_costly_file(folder, "01SIZESA.PZA", bundle + "$E\r\n");
  std::string body;
  for (int i = 0; i < copies; ++i) body += "$0                  SIZES.PZK\r\n";
  put_costly_file(folder, "01SIZES.PDT", costly_report("sizes", body));
  return "01SIZES.PDT";
}

std::string write_missing_drawings(const std::string& folder, int lines) {
  std::string body;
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
      picture.fill(n % 256);
      const std::string file = "P" + std::to_string(n) + ".PNG";
      picture.save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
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

}  // namespace qdx::view::testing
