/*
 * Loads a block shape from its CSV file and keeps the document's catalogue free of duplicate
 * shapes. funReadShbCsv checks the header line, takes a version from the characters after it, and
 * passes the remaining lines to read_body, which reads name, kind, sizes, layer rows, points and
 * segments in order through ShapeLines, and from version 1 a free-format tail. funAddShbCatalog
 * reads into the working record and compares it with each entry before appending. The shape folder
 * is remembered as one line of a file in the program folder.
 */
#include "main/datastore/shape_files.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::data {
namespace {

constexpr std::string_view kHeader = "#直立消波ブロック";
constexpr double kTolerance = 0.0001;

// The lines of a shape file, taken one after the other; every failure
// (file ended, too few fields, a count out of range) ends the read.
class ShapeLines {
 public:
  explicit ShapeLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // at_ only moves forward, so a numbers() call that fails has still consumed its line.
  bool next(std::string& line) {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }

  // The first `n` comma-separated fields of the next line as numbers;
  // further fields are ignored, fewer fail.
  bool numbers(double* out, int n) {
    std::string line;
    if (!next(line)) return false;
    std::string_view rest = line;
    for (int i = 0; i < n; ++i) {
      const size_t comma = rest.find(',');
      // A missing comma fails only before the last wanted field; the last field takes the rest of
      // the line, so with n = 3 the line "1,2" fails while "1,2,3,4" gives 1, 2, 3.
      if (comma == std::string_view::npos && i + 1 < n) return false;
      out[i] = text::leading_real(rest.substr(0, comma));
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return true;
  }

  // The remaining lines as free-format items (commas, blanks, line ends).
  std::vector<std::string_view> items() const {
    // Starts after the last consumed line, so the tail items may spread over any number of lines;
    // runs of separators yield no empty items.
    std::vector<std::string_view> out;
    for (size_t k = at_; k < lines_.size(); ++k) {
      std::string_view s = lines_[k];
      size_t i = 0;
      while (i < s.size()) {
        while (i < s.size() && (s[i] == ',' || s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ',' && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
      }
    }
    return out;
  }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// A count, point number or style: rounded half to even, within 16 bits.
bool whole(double v, int16_t& out) {
  // nearbyint rounds half to even in the default rounding mode, 2.5 to 2 and 3.5 to 4; a NaN fails
  // the range test.
  const double r = std::nearbyint(v);
  if (!(r >= -32768 && r <= 32767)) return false;
  out = static_cast<int16_t>(r);
  return true;
}

bool count_line(ShapeLines& in, int16_t& count, int limit) {
  double v = 0;
  // limit is the last usable index, e.g. kShapePoints − 1 = 100 for points 1..100, so an accepted
  // count can index its table.
  return in.numbers(&v, 1) && whole(v, count) && count >= 0 && count <= limit;
}

std::string before_comma(const std::string& line) { return line.substr(0, line.find(',')); }

int header_version(const std::string& line) {
  // At most three characters after the header are read as the version; the rest of the line is
  // ignored.
  return static_cast<int>(text::leading_integer(std::string_view(line).substr(kHeader.size()).substr(0, 3)));
}

bool read_body(ShapeLines& in, AbsorberShape& s, int version) {
  std::string line;
  if (!in.next(line)) return false;
  // Only the text before the first comma is kept as the name or kind.
  s.shape_name = before_comma(line);
  if (!in.next(line)) return false;
  s.shape_kind = before_comma(line);
  double v[6];
  if (!in.numbers(v, 6)) return false;
  s.width = v[0];
  s.height = v[1];
  s.length = v[2];
  s.shape_volume = v[3];
  s.centroid_gx = v[4];
  s.centroid_gy = v[5];
  if (!count_line(in, s.shape_layer_count, kShapeLayers)) return false;
  for (int r = 0; r < s.shape_layer_count; ++r) {
    if (!in.numbers(v, 3)) return false;
    s.layer_height[r] = v[0];
    s.layer_volume[r] = v[1];
    s.layer_total_volume[r] = v[2];
  }
  if (!count_line(in, s.shape_point_count, kShapePoints - 1)) return false;
  for (int p = 1; p <= s.shape_point_count; ++p) {
    if (!in.numbers(v, 2)) return false;
    s.shape_point_x[p] = v[0];
    s.shape_point_y[p] = v[1];
  }
  if (!count_line(in, s.segment_count, kShapeSegments - 1)) return false;
  // From version 2 each segment line carries a third field, its dashed style.
  const int fields = version >= 2 ? 3 : 2;
  for (int k = 1; k <= s.segment_count; ++k) {
    if (!in.numbers(v, fields)) return false;
    if (!whole(v[0], s.segment_start[k]) || !whole(v[1], s.segment_end[k])) return false;
    if (fields == 3 && !whole(v[2], s.segment_dashed[k])) return false;
    // A segment must join two of the shape's points: the drawings index the
    // point tables by these numbers.
    for (int16_t end : {s.segment_start[k], s.segment_end[k]})
      if (end < 1 || end > s.shape_point_count) return false;
  }
  // Version 0 files end after the segments; gx_mode and the layer Gx values stay as
  // subClearShbShape left them.
  if (version < 1) return true;
  const std::vector<std::string_view> items = in.items();
  // The tail needs the mode plus one Gx per layer, so 3 layers need at least 4 items; extra items
  // are ignored.
  if (items.size() < static_cast<size_t>(1 + s.shape_layer_count)) return false;
  if (!whole(text::leading_real(items[0]), s.gx_mode)) return false;
  for (int r = 0; r < s.shape_layer_count; ++r) s.layer_gx[r] = text::leading_real(items[1 + r]);
  return true;
}

bool near(double a, double b) { return std::fabs(a - b) <= kTolerance; }

constexpr const char* kShapeFolderFile = "SHDTPATH";

}  // namespace

bool funReadShbCsv(AbsorberShape& shape, const std::string& shape_folder, const std::string& file_name) {
  subClearShbShape(shape);
  std::vector<std::string> lines;
  // Clearing comes first, so after a false result the shape holds whatever read_body had filled
  // before it stopped.
  if (!text::read_lines(fs::resolve(shape_folder, file_name + ".CSV"), lines)) return false;
  if (lines.empty() || !lines[0].starts_with(kHeader)) return false;
  const int version = header_version(lines[0]);
  ShapeLines in(std::vector<std::string>(lines.begin() + 1, lines.end()));
  return read_body(in, shape, version);
}

bool same_absorber_shape(const AbsorberShape& a, const AbsorberShape& b) {
  if (a.shape_name != b.shape_name || a.shape_kind != b.shape_kind) return false;
  if (!near(a.width, b.width) || !near(a.length, b.length) || !near(a.height, b.height) ||
      !near(a.centroid_gx, b.centroid_gx) || !near(a.centroid_gy, b.centroid_gy) ||
      !near(a.shape_volume, b.shape_volume))
    return false;
  if (a.gx_mode != b.gx_mode || a.shape_layer_count != b.shape_layer_count) return false;
  // The counts are already equal here; clamping keeps the loop inside the arrays whatever count
  // was stored.
  const int layers = std::clamp<int>(a.shape_layer_count, 0, kShapeLayers);
  for (int r = 0; r < layers; ++r)
    if (!near(a.layer_height[r], b.layer_height[r]) || !near(a.layer_volume[r], b.layer_volume[r]) ||
        !near(a.layer_total_volume[r], b.layer_total_volume[r]) || !near(a.layer_gx[r], b.layer_gx[r]))
      return false;
  if (a.shape_point_count != b.shape_point_count) return false;
  const int points = std::clamp<int>(a.shape_point_count, 0, kShapePoints - 1);
  for (int p = 1; p <= points; ++p)
    if (!near(a.shape_point_x[p], b.shape_point_x[p]) || !near(a.shape_point_y[p], b.shape_point_y[p])) return false;
  if (a.segment_count != b.segment_count) return false;
  const int segments = std::clamp<int>(a.segment_count, 0, kShapeSegments - 1);
  for (int k = 1; k <= segments; ++k)
    if (a.segment_start[k] != b.segment_start[k] || a.segment_end[k] != b.segment_end[k]) return false;
  return true;
}

int16_t funAddShbCatalog(BlocksData& blocks, const std::string& shape_folder, const std::string& file_name) {
  AbsorberShape& work = blocks.shape_edit_record;
  // The working record is overwritten on every call, even when the read fails.
  if (!funReadShbCsv(work, shape_folder, file_name)) return -1;
  const int count = std::clamp<int>(blocks.catalogue_count, 0, kCatalogueSlots);
  // The first equal entry wins: its index is returned and nothing is added.
  for (int i = 0; i < count; ++i)
    if (same_absorber_shape(blocks.catalogue_shapes[i], work)) return static_cast<int16_t>(i);
  // Twenty blocks use at most twenty shapes, so a full catalogue means a
  // damaged document: refuse rather than write past the table.
  if (count >= kCatalogueSlots) return -1;
  // Appending at count keeps entries 0..count−1 packed: with 3 shapes the new one goes to index 3
  // and the count becomes 4.
  blocks.catalogue_shapes[count] = work;
  blocks.catalogue_count = static_cast<int16_t>(count + 1);
  return static_cast<int16_t>(count);
}

std::string read_shape_folder(const std::string& program_folder) {
  std::vector<std::string> lines;
  if (!text::read_lines(fs::resolve(program_folder, kShapeFolderFile), lines) || lines.empty() || lines[0].empty())
    return program_folder + "/";
  std::string folder = lines[0];
  // back() needs a non-empty line, which the test above ensures.
  if (folder.back() == '\\') std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

bool write_shape_folder(const std::string& program_folder, const std::string& shape_folder) {
  // The folder is stored as given; read_shape_folder converts separators only in a line ending in
  // a backslash.
  return text::write_lines(fs::resolve(program_folder, kShapeFolderFile), {shape_folder});
}

}  // namespace qdx::data
