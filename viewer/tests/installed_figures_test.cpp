// The figures installed beside the form templates: every label readable, so
// no line or arrow of a figure runs through the box of one of its texts.
// The boxes are those the viewer fits and draws texts in.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPointF>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "viewer/drawing_painter.h"
#include "viewer/reader/drawing_file.h"

namespace qdx::view::testing {
namespace {

namespace fs = std::filesystem;

// A line that only touches a box, or runs along its edge, leaves the text
// readable: the part inside must be longer than this (drawing units).
constexpr double kTouch = 0.5;

// Whether more than kTouch of the segment lies inside the box (a convex
// quadrilateral, its corners in order round it): the segment is clipped by
// each edge in turn.
bool crosses(const QLineF& line, const std::array<QPointF, 4>& box) {
  double area = 0;
  for (int k = 0; k < 4; ++k) {
    const QPointF a = box[k], b = box[(k + 1) % 4];
    area += a.x() * b.y() - b.x() * a.y();
  }
  if (area == 0) return false;
  const double turn = area > 0 ? 1 : -1;
  const QPointF d = line.p2() - line.p1();
  double t0 = 0, t1 = 1;
  for (int k = 0; k < 4; ++k) {
    const QPointF a = box[k], e = box[(k + 1) % 4] - a;
    // Inside is on the same side of every edge: turn · (e × (p − a)) > 0.
    const QPointF p = line.p1() - a;
    const double start = turn * (e.x() * p.y() - e.y() * p.x());
    const double rate = turn * (e.x() * d.y() - e.y() * d.x());
    if (rate == 0) {
      if (start <= 0) return false;
      continue;
    }
    const double t = -start / rate;
    if (rate > 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return (t1 - t0) * line.length() > kTouch;
}

// "<text> (line n) is crossed by the line of line m" for every such pair.
std::vector<std::string> crossed_texts(const Drawing& drawing) {
  std::vector<QLineF> lines;
  std::vector<int> line_numbers;
  for (const DrawingRecord& r : drawing.records) {
    if (r.kind != RecordKind::Line && r.kind != RecordKind::Arrow) continue;
    lines.emplace_back(r.v[0], r.v[1], r.v[2], r.v[3]);
    line_numbers.push_back(r.line);
  }
  std::vector<std::string> out;
  for (const DrawingRecord& r : drawing.records) {
    if (r.kind != RecordKind::Text) continue;
    const std::array<QPointF, 4> box = text_box(r);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (!crosses(lines[k], box)) continue;
      out.push_back("\"" + text::from_cp932(r.text) + "\" (line " + std::to_string(r.line) + ") crossed by line " +
                    std::to_string(line_numbers[k]));
      break;
    }
  }
  return out;
}

Drawing one_drawing(const std::string& records) {
  DrawingFile file = parse_drawing_file(text::to_cp932("F.PZK\n46 10\n" + records + "$E\n"));
  EXPECT_EQ(file.drawings.size(), 1u);
  return file.drawings.empty() ? Drawing{} : file.drawings[0];
}

TEST(ViewerInstalledFigures, ALineThroughATextsBoxIsFound) {
  // The text "h'" at (100, 200), 100 units a character: its box runs from
  // x 100 to 200 and from y 100 to 200.
  const std::string text = "K  100  200  100  100    0 2\nh'\n";
  struct Case {
    const char* line;
    std::size_t crossed;
  } cases[] = {
      {"L  190   50  190  300 0 1\n", 1},  // the dimension line through the prime
      {"Y  190   50  190  300   30   18 1\n", 1},  // an arrow's shaft alike
      {"L  150  150  400  150 0 1\n", 1},  // a line that starts inside
      {"L  210   50  210  300 0 1\n", 0},  // beside the text
      {"L   50  200  300  200 0 1\n", 0},  // the base line on a line
      {"L  200   50  200  300 0 1\n", 0},  // along the end of the box
      {"L  150  100  150   20 0 1\n", 0},  // a leader ending at the box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(crossed_texts(one_drawing(text + c.line)).size(), c.crossed);
  }
  // Turned texts are checked in their turned box: "AB" upwards from
  // (100, 300) covers x 0 to 100, y 200 to 300.
  EXPECT_EQ(crossed_texts(one_drawing("K  100  300  100  100   90 2\nAB\nL   20  250   80  250 0 1\n")).size(), 1u);
  EXPECT_EQ(crossed_texts(one_drawing("K  100  300  100  100   90 2\nAB\nL  120  250  180  250 0 1\n")).size(), 0u);
}

TEST(ViewerInstalledFigures, NoLineCrossesALabel) {
  const fs::path folder = fs::path(QDX_SOURCE_DIR) / "data" / "forms";
  int figures = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() < 4 || name.substr(name.size() - 4) != ".PZK") continue;
    ++figures;
    std::ifstream in(e.path(), std::ios::binary);
    const DrawingFile file = parse_drawing_file(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_TRUE(file.damage.empty()) << name;
    for (const Drawing& d : file.drawings) {
      EXPECT_TRUE(d.damage.empty()) << name;
      for (const std::string& c : crossed_texts(d)) ADD_FAILURE() << name << ": " << c;
    }
  }
  EXPECT_GT(figures, 0) << "no figures in " << folder;
}

}  // namespace
}  // namespace qdx::view::testing
