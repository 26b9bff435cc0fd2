#include "main/blocks/shape_chooser_rules.h"

#include <algorithm>
#include <cmath>

#include "main/datastore/fixed_width_text.h"
#include "main/datastore/shape_files.h"
#include "platform/fs/names.h"

namespace qdx::blocks {

namespace {

constexpr size_t kExtensionLength = 4;  // ".csv"

std::string number(double v, int width) { return data::funStrNum(v, static_cast<int16_t>(width), 3, 0, 0); }

bool is_point(const data::AbsorberShape& s, int p) {
  return p >= 1 && p <= std::min<int>(s.shape_point_count, data::kShapePoints - 1);
}

}  // namespace

std::string shape_list_line(const data::AbsorberShape& s) {
  return data::funStrPad(s.shape_name, 20, 1) + " " + data::funStrPad(s.shape_kind, 16, 1) + " " +
         number(s.width, 7) + " " + number(s.height, 7) + " " + number(s.length, 7) + " " +
         number(s.shape_volume, 9) + " " + number(s.centroid_gx, 7) + " " + number(s.centroid_gy, 7);
}

std::vector<ListedShape> list_shape_files(const std::string& shape_folder) {
  std::vector<std::string> files = fs::list_files(shape_folder);
  std::sort(files.begin(), files.end());
  std::vector<ListedShape> out;
  data::AbsorberShape shape;
  for (const std::string& f : files) {
    if (f.empty() || f[0] == '.' || !fs::wildcard_match("*.csv", f)) continue;
    const std::string name = f.substr(0, f.size() - kExtensionLength);
    if (!data::funReadShbCsv(shape, shape_folder, name)) continue;
    out.push_back({name, shape_list_line(shape)});
  }
  return out;
}

std::vector<PreviewLine> preview_lines(const data::AbsorberShape& s, double width, double height) {
  const double w = s.width + 1, h = s.height + 1;
  if (!(w > 0) || !(h > 0)) return {};
  const double scale = std::min(width / w, height / h);
  const double x0 = s.width / 2 - width / 2 / scale;
  const double top = s.height / 2 + height / 2 / scale;
  const int segments = std::clamp<int>(s.segment_count, 0, data::kShapeSegments - 1);
  std::vector<PreviewLine> out;
  for (int k = 1; k <= segments; ++k) {
    const int a = s.segment_start[k], b = s.segment_end[k];
    if (!is_point(s, a) || !is_point(s, b)) continue;
    auto x = [&](int p) { return static_cast<int>(std::floor((s.shape_point_x[p] - x0) * scale)); };
    auto y = [&](int p) { return static_cast<int>(std::floor((top - s.shape_point_y[p]) * scale)); };
    out.push_back({x(a), y(a), x(b), y(b), s.segment_dashed[k] != 0});
  }
  return out;
}

}  // namespace qdx::blocks
