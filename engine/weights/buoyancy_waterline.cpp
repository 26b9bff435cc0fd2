/*
 * Finds the two end points of a sloped waterline on the wall outline. wall_faces_at_level scans
 * every block outline for crossings with the two levels. find_wall_faces_at_level turns those
 * crossings into end points. When the back face is not crossed, it can read the back end from a
 * two-line file in the run folder. Each failure goes through stop, which is marked noreturn: it
 * shows the message and calls end_calc(-1).
 */
#include "engine/weights/buoyancy_waterline.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/drawings/plane_geometry.h"
#include "engine/input/block_reader.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"
#include "platform/text/number_text.h"

namespace qdx::engine {

namespace {

constexpr const char* kBackPointFile = "GANWTL_X.DAT";
constexpr int kFieldBytes = 16;

[[noreturn]] void stop(const std::string& text) {
  show_message("error", text + "\n計算を中止します。");
  end_calc(-1);
}

// The number at the start of one line of the file (after blanks), as atof
// would take it; false when the line holds none.
bool leading_number(std::string_view field, double& value) {
  // The blanks, an optional sign and an optional point are checked by hand, and a digit must
  // follow them. So "  -.5" counts, while "abc" or a lone "-" gives false instead of the silent 0
  // that atof returns. Only then does leading_real parse the value.
  size_t i = 0;
  while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) ++i;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  if (i < field.size() && field[i] == '.') ++i;
  if (i >= field.size() || !std::isdigit(static_cast<unsigned char>(field[i]))) return false;
  value = text::leading_real(field);
  return true;
}

// The back end of the waterline from the file; false when there is no file.
bool read_back_point(const Run& run, double& x2, double& y2) {
  text::CFile f(std::fopen(run.path(kBackPointFile).c_str(), "rb"));
  // A file that cannot be opened returns false with x2 and y2 untouched, and the caller decides
  // what that means.
  if (!f.get()) return false;
  double* targets[2] = {&x2, &y2};
  for (int line = 0; line < 2; ++line) {
    char buf[256] = {};
    // Fewer than two lines, or a line with no leading number, ends the run, so the back point is
    // never left half read.
    if (!text::text_fgets(buf, sizeof buf, f.get()))
      stop(std::string("\"") + kBackPointFile + "\" に " + std::to_string(line + 1) + " 行目がありません。");
    std::string_view field(buf);
    // The newline is cut first, then the field is limited to its first 16 bytes, so digits past
    // byte 16 are never parsed.
    field = field.substr(0, std::min(field.find('\n'), field.size()));
    field = field.substr(0, std::min<size_t>(field.size(), kFieldBytes));
    if (!leading_number(field, *targets[line]))
      stop(std::string("\"") + kBackPointFile + "\" の " + std::to_string(line + 1) + " 行目に数値がありません。");
  }
  return true;
}

}  // namespace

WallFaces wall_faces_at_level(const Run& run, double ya, double yb) {
  WallFaces w;
  w.y1 = ya;
  w.y2 = yb;
  for (int b = 0; b < kBlockSlots; ++b) {
    // Slots with a negative block_type hold no block and are skipped.
    if (run.blocks.block[b].block_type < 0) continue;
    int first = 0, end = 0;
    blk_point_range(run, b, first, end);
    for (int k = first; k < end; ++k) {
      double ax = 0, ay = 0, bx = 0, by = 0;
      blk_point_xy(run, b, k, ax, ay);
      // The last point joins back to the first, so the closing edge of the outline is tested as
      // well.
      blk_point_xy(run, b, k + 1 < end ? k + 1 : first, bx, by);
      double x = 0, y = 0;
      // Each level is tested as a horizontal segment from x -100 to 100, and a crossing counts
      // when cross_seg returns 0. The smallest x is kept for the front face and the largest x for
      // the back face.
      if (cross_seg(ax, ay, bx, by, -100.0, ya, 100.0, ya, x, y) == 0 && x < w.x1) {
        w.x1 = x;
        w.front_found = true;
      }
      if (cross_seg(ax, ay, bx, by, -100.0, yb, 100.0, yb, x, y) == 0 && x > w.x2) {
        w.x2 = x;
        w.back_found = true;
      }
    }
  }
  return w;
}

int find_wall_faces_at_level(const Run& run, double ya, double yb, bool back_point_file, const std::string& line_name,
                             const std::string& case_name, double& x1, double& y1, double& x2, double& y2) {
  const WallFaces w = wall_faces_at_level(run, ya, yb);
  const std::string head = line_name + "を求められません (" + case_name + ")。\n";
  // A missing front face always stops the run; only the back end has a fallback.
  if (!w.front_found)
    stop(head + "前面側の高さ " + text::format_fixed(ya, 3) + " m で壁体の外形線と交わる点がありません。");
  x1 = w.x1;
  y1 = w.y1;
  x2 = w.x2;
  y2 = w.y2;
  // Once the back face is crossed, the file is not read, even when back_point_file is set.
  if (w.back_found) return 0;
  const std::string missing = head + "背面側の高さ " + text::format_fixed(yb, 3) + " m で壁体の外形線と交わる点がありません";
  if (!back_point_file) stop(missing + "。");
  // Only x2 and y2 come from the file, so the back end may lie at a level other than yb.
  if (!read_back_point(run, x2, y2))
    stop(missing + "。\n背面側の端点を \"" + kBackPointFile + "\" で与えてください。");
  return 0;
}

}  // namespace qdx::engine
