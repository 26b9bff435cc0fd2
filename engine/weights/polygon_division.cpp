/*
 * Divides a closed polygon into triangles and rectangles with vertical sides by cutting strips off
 * it one at a time. blk_dv scales the outline to millimetres, swapping x with y and reversing the
 * point order for horizontal cuts. It then loops: drop dead and collinear points, find an ear with
 * cut_ear, and let Divider::strip turn that strip into elements and division lines. cut_ear
 * shortens the point list in place, so each pass works on what remains. Divider::finish maps the
 * results back to the section frame and sorts the elements.
 */
#include "engine/weights/polygon_division.h"

#include <cmath>
#include <utility>

#include "engine/drawings/plane_geometry.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// live false marks points consumed by a strip; compact drops them at the start of the next pass.
struct WorkPoint {
  double x = 0, y = 0;
  bool live = true;
};

using Points = std::vector<WorkPoint>;

// The division in the working frame, in millimetres.
struct Divider {
  PolygonDivision& out;
  // Set for horizontal cuts, whose coordinates stay swapped until finish.
  bool horizontal;
  // One sort key per element, appended in step with the element fields; finish sorts the keys
  // together with those fields.
  std::vector<double> key;

  void element(double gx, double gy, double base, double height, int vertices, double sort_key) {
    // The limit is checked before counting, so an element that would exceed it ends the run
    // instead of being stored.
    check_division_count(out.el_count + 1);
    ++out.el_count;
    out.el_gx.push_back(gx / 1000);
    out.el_gy.push_back(gy / 1000);
    out.el_base.push_back(base / 1000);
    out.el_height.push_back(height / 1000);
    out.el_vertices.push_back(vertices);
    key.push_back(sort_key);
  }
  void line(double x1, double y1, double x2, double y2) {
    check_line_count(out.ln_count + 1);
    ++out.ln_count;
    out.ln_x1.push_back(x1 / 1000);
    out.ln_y1.push_back(y1 / 1000);
    out.ln_x2.push_back(x2 / 1000);
    out.ln_y2.push_back(y2 / 1000);
  }
  // A triangle whose base and height are given for vertical cuts; with
  // horizontal cuts they are exchanged here (and back at the end).
  void triangle(const WorkPoint& p, const WorkPoint& q, const WorkPoint& r, double base, double height, double k) {
    if (horizontal) std::swap(base, height);
    element((p.x + q.x + r.x) / 3, (p.y + q.y + r.y) / 3, base, height, 3, k);
  }

  void strip(const WorkPoint& A, const WorkPoint& B, const WorkPoint& C, const WorkPoint& D);
  void finish();
};

void Divider::strip(const WorkPoint& A, const WorkPoint& B, const WorkPoint& C, const WorkPoint& D) {
  // Every element of this strip is keyed by its left x. A and C share the left x, and B and D the
  // right x. A side has height only when its two ends differ by more than 0.0001 mm.
  const double k = C.x;
  const bool right_side = std::fabs(D.y - B.y) > 0.0001;
  const bool left_side = std::fabs(C.y - A.y) > 0.0001;
  if (right_side && left_side) {
    // Both sides have height, and neither bottom corner lies above the opposite top, so the strip
    // becomes a top triangle, a middle rectangle and a bottom triangle. Example: C.y 5, D.y 8, A.y
    // 0, B.y 2 give a top triangle of height 3 at gy (5+8+5)/3 = 6, a rectangle from 2 to 5, and a
    // bottom triangle of height 2 at gy (0+2+2)/3.
    if (A.y <= D.y && B.y <= C.y) {
      const double top_max = std::max(C.y, D.y), top_min = std::min(C.y, D.y);
      const double bot_max = std::max(A.y, B.y), bot_min = std::min(A.y, B.y);
      if (std::fabs(D.y - C.y) > 0.001) {
        double gx = 0;
        // The right angle lies under the higher top corner, so the centroid is a third of the
        // width from that side: gx is (2·D.x + C.x)/3 when D is higher.
        if (C.y <= D.y) {
          gx = (2 * D.x + C.x) / 3;
          line(D.x, D.y, D.x, C.y);
        } else {
          gx = (2 * C.x + D.x) / 3;
        }
        element(gx, (C.y + D.y + top_min) / 3, D.x - C.x, top_max - top_min, 3, k);
      }
      if (std::fabs(top_min - bot_max) > 0.001) {
        element((C.x + D.x) / 2, (top_min + bot_max) / 2, D.x - C.x, top_min - bot_max, 4, k);
        // These draw the top, right and bottom edges of the rectangle; its left edge is not drawn
        // here.
        line(C.x, top_min, D.x, top_min);
        line(D.x, top_min, D.x, bot_max);
        line(D.x, bot_max, C.x, bot_max);
      }
      if (std::fabs(B.y - A.y) > 0.001) {
        double gx = 0;
        if (B.y <= A.y) {
          gx = (2 * B.x + A.x) / 3;
          line(B.x, A.y, B.x, B.y);
        } else {
          gx = (2 * A.x + B.x) / 3;
        }
        element(gx, (A.y + B.y + bot_max) / 3, B.x - A.x, bot_max - bot_min, 3, k);
      }
    } else if (A.y <= D.y) {
      triangle(C, D, B, D.x - C.x, D.y - B.y, k);
      triangle(A, C, B, D.x - C.x, C.y - A.y, k);
      line(C.x, C.y, B.x, B.y);
      line(D.x, D.y, B.x, B.y);
    } else {
      triangle(C, A, D, C.y - A.y, D.x - C.x, k);
      triangle(A, D, B, D.y - B.y, D.x - C.x, k);
      line(A.x, A.y, D.x, D.y);
      line(D.x, D.y, B.x, B.y);
    }
    return;
  }
  if (left_side) {
    // Only the left side has height, giving one triangle A, C, D. In the vertical frame, base and
    // height are exchanged when D is level with C or with A.
    if (std::fabs(C.y - A.y) <= 0.001) return;
    double base = C.y - A.y, height = D.x - C.x;
    if (horizontal) {
      base = D.x - C.x, height = C.y - A.y;
    } else if (std::fabs(D.y - C.y) < 0.0001 || std::fabs(D.y - A.y) < 0.0001) {
      std::swap(base, height);
    }
    element((A.x + C.x + D.x) / 3, (A.y + C.y + D.y) / 3, base, height, 3, k);
    return;
  }
  if (right_side) {
    // Only the right side has height, giving triangle C, D, B with the line D–B. A strip where
    // neither side exceeds 0.0001 mm yields nothing.
    if (std::fabs(D.y - B.y) <= 0.001) return;
    double base = D.y - B.y, height = D.x - C.x;
    if (horizontal) {
      base = D.x - C.x, height = D.y - B.y;
    } else if (std::fabs(C.y - D.y) < 0.0001 || std::fabs(C.y - B.y) < 0.0001) {
      std::swap(base, height);
    }
    element((C.x + D.x + B.x) / 3, (C.y + D.y + B.y) / 3, base, height, 3, k);
    line(D.x, D.y, B.x, B.y);
  }
}

void Divider::finish() {
  if (horizontal) {
    // Horizontal work swapped x and y. Swapping every element and line back restores the section
    // frame and undoes the exchange made in triangle.
    for (int k = 0; k < out.el_count; ++k) {
      std::swap(out.el_gx[k], out.el_gy[k]);
      std::swap(out.el_base[k], out.el_height[k]);
    }
    for (int k = 0; k < out.ln_count; ++k) {
      std::swap(out.ln_x1[k], out.ln_y1[k]);
      std::swap(out.ln_x2[k], out.ln_y2[k]);
    }
  }
  // Vertical cuts order elements by ascending strip x, with the higher gy first within a strip.
  // Horizontal cuts order them by descending key, which is section y, then by ascending gx.
  auto before = [&](int a, int b) {
    if (!horizontal) return key[a] < key[b] || (key[a] == key[b] && out.el_gy[a] > out.el_gy[b]);
    return key[a] > key[b] || (key[a] == key[b] && out.el_gx[a] < out.el_gx[b]);
  };
  // An exchange sort moves all element fields together. The count is bounded by the element limit,
  // so the quadratic cost stays small.
  for (int i = 0; i < out.el_count; ++i) {
    for (int j = i + 1; j < out.el_count; ++j) {
      if (!before(j, i)) continue;
      std::swap(key[i], key[j]);
      std::swap(out.el_gx[i], out.el_gx[j]);
      std::swap(out.el_gy[i], out.el_gy[j]);
      std::swap(out.el_base[i], out.el_base[j]);
      std::swap(out.el_height[i], out.el_height[j]);
      std::swap(out.el_vertices[i], out.el_vertices[j]);
    }
  }
}

// Empties the division, keeping its storage for the next one.
void clear_division(PolygonDivision& d) {
  d.el_count = d.ln_count = 0;
  for (auto* v : {&d.el_gx, &d.el_gy, &d.el_base, &d.el_height, &d.ln_x1, &d.ln_y1, &d.ln_x2, &d.ln_y2}) v->clear();
  d.el_vertices.clear();
}

void compact(Points& p) {
  Points kept;
  for (const WorkPoint& q : p)
    if (q.live) kept.push_back(q);
  p = std::move(kept);
}

// Index of the first point that lies on the line through its neighbours,
// or -1.
int redundant_point(const Points& p) {
  // Neighbours wrap around the ends. A point is dropped when it and its successor are both within
  // 0.0001 of the predecessor's x, or both within 0.0001 of its y. It is also dropped when r, the
  // horizontal offset between the point and the line pp–ps, is near zero.
  const int m = static_cast<int>(p.size());
  for (int i = 0; i < m; ++i) {
    const WorkPoint& pp = p[(i - 1 + m) % m];
    const WorkPoint& ps = p[(i + 1) % m];
    const double dxs = ps.x - pp.x, dys = ps.y - pp.y;
    const double dxi = p[i].x - pp.x, dyi = p[i].y - pp.y;
    if (std::fabs(dxs) < 0.0001 && std::fabs(dxi) < 0.0001) return i;
    if (std::fabs(dys) < 0.0001 && std::fabs(dyi) < 0.0001) return i;
    bool has_r = false;
    double r = 0;
    if (std::fabs(dys) > 0.001) r = dxs * dyi / dys - dxi, has_r = true;
    if (std::fabs(dyi) > 0.001) r = dxi * dys / dyi - dxs, has_r = true;
    if (has_r && std::fabs(r) < 0.0001) return i;
  }
  return -1;
}

double angle_step(const WorkPoint& m, const WorkPoint& from, const WorkPoint& to) {
  // Gives the signed turn from `from` to `to` as seen from m, folded into [−π, π]. Summing the
  // four turns round a quadrilateral gives about ±2π for a point inside and about 0 for one
  // outside, hence the π threshold in cut_ear.
  double d = std::atan2(to.y - m.y, to.x - m.x) - std::atan2(from.y - m.y, from.x - m.x);
  while (d > kPi) d -= 2 * kPi;
  while (d < -kPi) d += 2 * kPi;
  return d;
}

// Tries point i as the tip of an ear. On success the points hold the
// polygon without the strip and the strip's corners are returned.
bool cut_ear(Points& p, int i, WorkPoint& A, WorkPoint& B, WorkPoint& C, WorkPoint& D) {
  const int m = static_cast<int>(p.size());
  auto prev = [m](int q) { return (q - 1 + m) % m; };
  auto next = [m](int q) { return (q + 1) % m; };
  // j and k step outwards past every point whose x lies within 0.001 mm of the tip's, so a..b is
  // the vertical run that contains i. If the walk covers all points, the outline has no width.
  int j = prev(i), steps = 0;
  while (std::fabs(p[j].x - p[i].x) <= 0.001 && ++steps < m) j = prev(j);
  if (steps >= m) return false;
  int k = next(i);
  steps = 0;
  while (std::fabs(p[k].x - p[i].x) <= 0.001 && ++steps < m) k = next(k);
  if (steps >= m) return false;
  const int a = next(j), b = prev(k);
  const double dxj = p[j].x - p[i].x, dxk = p[k].x - p[i].x;
  // s compares the slopes towards j and towards k. An ear is cut only when j and k lie on the same
  // side in x and s is at most 0 (within 0.0001).
  const double s = (p[j].y - p[i].y) / dxj - (p[k].y - p[i].y) / dxk;
  const bool left_tip = dxj > 0 && dxk > 0;
  const bool right_tip = dxj < 0 && dxk < 0;
  if (!left_tip && !right_tip) return false;
  if (!(s < 0 || std::fabs(s) < 0.0001)) return false;

  // The copy lets a rejected ear restore the point list.
  const Points saved = p;
  for (int q = a;; q = next(q)) {
    p[q].live = false;
    if (q == b) break;
  }
  const WorkPoint pa = saved[a], pb = saved[b];
  WorkPoint far_j = p[j], far_k = p[k];
  // If j and k end at different x, the farther edge is cut at the nearer one's x, and the new
  // point replaces a or b. Example: with the tip and pa at x 0, k at 4 and j at 10, t = 4/10 =
  // 0.4, so p[a] moves to x 4, y pa.y + 0.4·(p[j].y − pa.y).
  if (p[j].x != p[k].x) {
    const bool j_farther = std::fabs(p[j].x - p[i].x) > std::fabs(p[k].x - p[i].x);
    if (j_farther) {
      const double t = (p[k].x - pa.x) / (p[j].x - pa.x);
      p[a] = {p[k].x, pa.y + t * (p[j].y - pa.y), true};
      far_j = p[a];
    } else {
      const double t = (p[j].x - pb.x) / (p[k].x - pb.x);
      p[b] = {p[j].x, pb.y + t * (p[k].y - pb.y), true};
      far_k = p[b];
    }
  }
  // The corners are named so that A and C lie at the left x and B and D at the right x, whichever
  // side the tip is on.
  if (left_tip) {
    A = pa, C = pb, B = far_j, D = far_k;
  } else {
    D = pa, B = pb, C = far_j, A = far_k;
  }

  // Any other live point inside the strip (winding sum above π) rejects this ear. The exceptions
  // are some points on the strip's left or right x, chosen by where classify_in_range puts their
  // neighbours' x against A.x and B.x.
  for (int q = 0; q < m; ++q) {
    if (q == j || q == k || q == a || q == b || !p[q].live) continue;
    const WorkPoint& pm = p[q];
    if (pm.x < A.x || pm.x > B.x) continue;
    const double sum = angle_step(pm, A, C) + angle_step(pm, C, D) + angle_step(pm, D, B) + angle_step(pm, B, A);
    if (std::fabs(sum) <= kPi) continue;
    const int cp = classify_in_range(A.x, B.x, p[prev(q)].x);
    const int cs = classify_in_range(A.x, B.x, p[next(q)].x);
    if (std::fabs(pm.x - A.x) < 0.0001 && cp < 2 && cs < 2) continue;
    if (std::fabs(pm.x - B.x) < 0.0001 && cs == 3 && cp < 4) continue;
    p = saved;
    return false;
  }
  return true;
}

}  // namespace

void check_division_count(int n) {
  if (n <= kDivisionElements) return;
  show_message("error blk_dv", "分割数オーバー");
  end_calc(-1);
}

void check_line_count(int n) {
  if (n <= kDivisionLines) return;
  show_message("error blk_dv", "分割線数オーバー");
  end_calc(-1);
}

void stop_block_division() {
  show_message("error", " ERROR:ブロック分割 ");
  end_calc(-1);
}

int blk_dv(std::vector<double> x, std::vector<double> y, int n, PolygonDivision& out, int direction) {
  clear_division(out);
  // direction 1 selects horizontal cutting; any other value cuts vertically.
  Divider div{out, direction == 1, {}};
  Points p(n);
  // Swapping x and y mirrors the outline, so the point order is reversed to keep the same turning
  // direction as for vertical cuts.
  for (int i = 0; i < n; ++i) {
    if (div.horizontal)
      p[i] = {y[n - 1 - i] * 1000, x[n - 1 - i] * 1000, true};
    else
      p[i] = {x[i] * 1000, y[i] * 1000, true};
  }
  // Every strip removes at least one point or moves the tip by more than
  // 0.001 mm, so the loop ends; the bound only guards against a bad outline.
  for (long pass = 0; pass < 1000000; ++pass) {
    compact(p);
    // Collinear and duplicate points are removed one at a time, rescanning after each, while at
    // least three points remain.
    for (int r = redundant_point(p); p.size() >= 3 && r >= 0; r = redundant_point(p)) p.erase(p.begin() + r);
    // Fewer than three points means the outline is used up.
    if (p.size() < 3) break;
    WorkPoint A, B, C, D;
    bool found = false;
    for (int i = 0; i < static_cast<int>(p.size()) && !found; ++i) found = cut_ear(p, i, A, B, C, D);
    // No point gives a cuttable ear, so the run ends here.
    if (!found) stop_block_division();
    div.strip(A, B, C, D);
  }
  div.finish();
  return 0;
}

}  // namespace qdx::engine
