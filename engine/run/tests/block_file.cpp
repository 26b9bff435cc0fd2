#include "engine/run/tests/block_file.h"

#include <cstdio>

namespace qdx::engine::testing {
namespace {

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string join(const std::vector<double>& v, size_t from, size_t n) {
  std::string s;
  for (size_t i = from; i < from + n; ++i) s += (i > from ? "," : "") + num(i < v.size() ? v[i] : 0.0);
  return s + "\r\n";
}

std::string zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? ",0" : "0";
  return s + "\r\n";
}

// A list of n values, ten a line.
std::string by_ten(const std::vector<double>& v, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; i += 10) s += join(v, i, std::min<size_t>(10, n - i));
  return s;
}

std::string line(const std::string& s) { return s + "\r\n"; }

std::string head(int type, int second, const std::string& name, double ref_x, double ref_y, double third,
                 const PolygonMaterial& m = {}) {
  return line(std::to_string(type)) + line(std::to_string(second)) + line("0") + line(name) + line(num(ref_x)) +
         line(num(ref_y)) + line(num(third)) +
         line(num(m.gamma_wet) + "," + num(m.gamma_sub) + "," + num(m.gamma_sat) + ",0,0,0") + line("1.5,2.5") +
         line("0,0");
}

std::string polygon_record(int type, double ref_x, double ref_y, const std::vector<Point>& pts, size_t first,
                           int count, const std::string& name, const PolygonMaterial& m = {}) {
  std::vector<double> xs(118, 0.0), ys(118, 0.0);
  for (size_t i = 0; i < pts.size(); ++i) xs[first + i] = pts[i].x, ys[first + i] = pts[i].y;
  return head(type, 0, name, ref_x, ref_y, 0, m) + line(std::to_string(count)) + line("0") + by_ten(xs, 118) +
         by_ten(ys, 118) + line("0,0,0");
}

std::string absorber_head(int type, const std::vector<Point>& corners) {
  std::vector<double> xs, ys;
  for (const Point& p : corners) xs.push_back(p.x), ys.push_back(p.y);
  return head(type, 0, "ABS", 1.0, -5.0, 30.0) + line("100") + line("3") + line("4") + line("5") + join(xs, 0, 4) +
         join(ys, 0, 4) + line("0");
}

std::string placeholders() {
  std::string s;
  for (int i = 0; i < 22; ++i) s += zeros(10);
  return s + zeros(3);
}

}  // namespace

BlockFile::BlockFile() : labels_(20, 0) {}

BlockFile& BlockFile::material(const PolygonMaterial& m) {
  material_ = m;
  return *this;
}

BlockFile& BlockFile::polygon(double ref_x, double ref_y, const std::vector<Point>& v, const std::string& name) {
  slots_.push_back({0, polygon_record(0, ref_x, ref_y, v, 0, static_cast<int>(v.size()), name, material_), 0,
                    material_});
  return *this;
}

BlockFile& BlockFile::rectangle(const std::vector<Point>& corners, double ref_x, double ref_y) {
  slots_.push_back({1, polygon_record(1, ref_x, ref_y, corners, 10, 4, "RECT", material_), 0, material_});
  return *this;
}

BlockFile& BlockFile::empty() {
  slots_.push_back({-1, polygon_record(-1, 0, 0, {}, 0, 0, "                ")});
  return *this;
}

BlockFile& BlockFile::caisson(int type, const std::vector<Point>& outline, int fill_layers) {
  std::vector<double> xs(148, 0.0), ys(148, 0.0);
  for (size_t i = 0; i < outline.size(); ++i) xs[i] = outline[i].x, ys[i] = outline[i].y;
  std::string r = head(type, 1, "CAISSON", 2.0, -10.0, 0) + line("3") + line("2") + line("10,0.4,0.5,0") +
                  line("12,1,0.5,0.3") + line("15,0.4,0.3,15") + line("0.2,0.2,0,0") + zeros(8) + zeros(8) +
                  line(std::to_string(fill_layers));
  for (int k = 0; k < 8; ++k) r += line(k < fill_layers ? "FILL" + std::to_string(k) : std::string(24, ' '));
  r += zeros(8) + line("20,20,20,20,20,20,20,20") + line("18,18,18,18,18,18,18,18") + zeros(8) +
       line(std::to_string(outline.size())) + by_ten(xs, 148) + by_ten(ys, 148) + line("0");
  slots_.push_back({type, r, fill_layers});
  return *this;
}

BlockFile& BlockFile::absorber(const std::vector<Point>& corners) {
  slots_.push_back({4, absorber_head(4, corners) + placeholders() + zeros(5)});
  return *this;
}

BlockFile& BlockFile::layered(const std::vector<Point>& corners, int shape_index) {
  slots_.push_back({8, absorber_head(8, corners) + line(std::to_string(shape_index)) + line("1") + placeholders() +
                           zeros(3)});
  return *this;
}

BlockFile& BlockFile::raw_slot(const std::string& lines) {
  slots_.push_back({99, lines});
  return *this;
}

BlockFile& BlockFile::labels(const std::vector<int>& label_numbers) {
  labels_ = label_numbers;
  return *this;
}

BlockFile& BlockFile::shape(const std::string& name, int layers, int points, int segments) {
  shapes_.push_back({name, layers, points, segments});
  return *this;
}

std::string BlockFile::bytes() const {
  std::string s = line("0") + line(std::to_string(slots_.size()));
  std::vector<Slot> slots = slots_;
  while (slots.size() < 20) slots.push_back({-1, polygon_record(-1, 0, 0, {}, 0, 0, "                ")});
  for (const Slot& slot : slots) s += line(std::to_string(slot.type == 99 ? 5 : slot.type)) + slot.record;
  std::string l;
  for (int i = 0; i < 20; ++i) l += (i ? "," : "") + std::to_string(labels_[i]);
  s += line(l);
  // Section 4: the catalogue
  s += line(std::to_string(shapes_.size()));
  for (const Shape& sh : shapes_) {
    s += line(sh.name) + line("KIND") + line("2.500,3.000,1.500,5.000,1.250,1.000") + line(std::to_string(sh.layers));
    for (int k = 0; k < sh.layers; ++k) s += line(num(0.5 * (k + 1)) + ",1.000," + num(k + 1.0));
    s += line(std::to_string(sh.points));
    for (int k = 1; k <= sh.points; ++k) s += line(num(k) + "," + num(k * 0.5));
    s += line(std::to_string(sh.segments));
    for (int k = 1; k <= sh.segments; ++k) s += line(std::to_string(k) + "," + std::to_string(k % sh.points + 1));
  }
  auto caisson = [](const Slot& sl) { return sl.type == 2 || sl.type == 3; };
  for (const Slot& sl : slots) s += caisson(sl) ? line("0,1,2,3,0,1,2,3") : zeros(8);   // section 5
  for (const Slot& sl : slots) s += sl.type == 3 ? line("1,0,1,0,1,0,1,0") : zeros(8);  // section 6
  for (const Slot& sl : slots) {                                                       // section 7
    if (!caisson(sl)) continue;
    for (int k = 0; k < sl.fill_layers; ++k) s += line("1.5,1.5,1.5,1.5,1.5,1.5,1.5," + num(k + 0.5));
    s += line("1");
  }
  for (const Slot& sl : slots)  // section 8
    if (sl.type == 0 || sl.type == 1) s += line(num(sl.material.weight_length) + "," + num(sl.material.metre_length));
  for (const Shape& sh : shapes_) {  // section 9
    s += line("1");
    for (int k = 0; k < sh.layers; ++k) s += line(num(0.1 * (k + 1)));
  }
  for (const Slot& sl : slots) {  // section 10
    if (sl.type != 3) continue;
    s += line("2");
    for (int r = 0; r < 4; ++r) s += line(std::to_string(r % 2) + ",0.5,1.2,0.3,0.3,0.3,0.3,0.3,0.3,0.3,0.3");
  }
  for (const Slot& sl : slots) {  // section 11
    if (sl.type != 2) continue;
    s += line("1,0.8,0.2,0.1,0.1") + line("2,5,5.5,0,0,0,0,0,0");
  }
  for (const Slot& sl : slots)
    if (sl.type == 2) s += line("0.35");  // section 12
  for (const Slot& sl : slots)
    if (sl.type == 2) s += line("1");  // section 13
  for (const Shape& sh : shapes_)      // section 14
    for (int k = 1; k <= sh.segments; ++k) s += line(std::to_string(k % 2));
  return s;
}

}  // namespace qdx::engine::testing
