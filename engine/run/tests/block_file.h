// Test fixture: "QBTBLK.CAL" written in the data store's layout, slot by
// slot, with the values a test sets and zeros elsewhere.
#pragma once

#include <string>
#include <vector>

namespace qdx::engine::testing {

struct Point {
  double x, y;
};

// Unit weights (kN/m3) and lengths of the polygon and rectangle blocks.
struct PolygonMaterial {
  double gamma_wet = 24.5, gamma_sub = 14.4, gamma_sat = 20.5;
  double weight_length = 2.5, metre_length = 1.25;
};

class BlockFile {
 public:
  BlockFile();
  // The material of the polygon and rectangle slots filled after this call.
  BlockFile& material(const PolygonMaterial& m);
  // Each call fills the next slot; the slots left over stay empty (-1).
  BlockFile& polygon(double ref_x, double ref_y, const std::vector<Point>& relative_vertices,
                     const std::string& name = "POLY");
  BlockFile& rectangle(const std::vector<Point>& corners, double ref_x = 0, double ref_y = 0);
  BlockFile& caisson(int type, const std::vector<Point>& outline, int fill_layers = 2);
  BlockFile& absorber(const std::vector<Point>& corners);
  BlockFile& layered(const std::vector<Point>& corners, int shape_index);
  BlockFile& empty();
  BlockFile& labels(const std::vector<int>& label_numbers);
  // One catalogue shape with `layers` rows, `points` points and `segments` segments.
  BlockFile& shape(const std::string& name, int layers, int points, int segments);
  BlockFile& raw_slot(const std::string& lines);  // a record exactly as given

  std::string bytes() const;

 private:
  struct Slot {
    int type;
    std::string record;
    int fill_layers = 0;
    PolygonMaterial material = {};
  };
  struct Shape {
    std::string name;
    int layers, points, segments;
  };
  PolygonMaterial material_;
  std::vector<Slot> slots_;
  std::vector<int> labels_;
  std::vector<Shape> shapes_;
};

}  // namespace qdx::engine::testing
