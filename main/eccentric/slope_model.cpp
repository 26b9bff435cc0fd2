/*
 * Builds the plane slope model of one load case in two steps that must run in order. slope_outline
 * places the wall base, toe blocks, berms and slopes. It takes the slip-circle centre range from a
 * circle through the strip's inner end and the slope foot on the slip side, then sizes the model
 * box around that range. finish_slope_model then numbers the points and drops the toe points its
 * layout codes leave out. It lists the segments, merges coincident points and adds the soil and
 * toe blocks. All rounding goes through funMarume with the document's settings.
 */
#include "main/eccentric/slope_model.h"

#include <cmath>

#include "main/datastore/plane_geometry.h"

namespace qdx::eccentric {

namespace {

// Two coordinates closer than this count as equal: it merges points, and in ToeLayoutCode it
// decides a zero toe width and coinciding levels.
constexpr double kTolerance = 0.0001;

using Points = MoundOutline;

double f(const data::RoundingSettings& r, double v, double unit, int16_t mode) {
  return data::funMarume(r, v, unit, mode);
}

// The toe points of one side hang from the base end `from`: the upper inner
// corner, the upper outer corner (`outward` -1 towards the sea), the lower
// outer corner and the rubble top beside the block.
void toe_points(Points& K, int first, const TerrainPoint& from, double width, double height, double top,
                double outward) {
  // Example: from (10, -5), width 2, height 1.5, outward -1, top -4 gives inner (10, -3.5), outer
  // (8, -3.5), lower (8, -5) and rubble top (8, -4).
  K[first] = {0, from.x, from.y + height};
  K[first + 1] = {0, from.x + outward * width, from.y + height};
  K[first + 2] = {0, K[first + 1].x, from.y};
  K[first + 3] = {0, K[first + 1].x, top};
}

// The model box: the end on the slip side reaches 1.5 times the centre
// range beyond the strip and at least 50 m beyond the slope foot; the
// bottom lies 1.5 radii below the range and at least 50 m below that end.
void model_box(Points& K, const MoundSoilData& m, const LoadStrip& strip, int side,
               const data::RoundingSettings& r, const CircleCentreRange& c) {
  // A slope ratio of zero or less is a vertical face: the box end then takes the shoulder level K3
  // or K7 instead of the foot level K4 or K8.
  const bool sea_vertical = m[SlopeSea] <= 0.00001;
  const bool harbour_vertical = m[SlopeHarbour] <= 0.00001;
  const double sea_end_y = sea_vertical ? K[3].y : K[4].y;
  const double harbour_end_y = harbour_vertical ? K[7].y : K[8].y;
  const TerrainPoint& k2 = K[2];
  double bottom = 0;
  if (side == 0) {
    // Example: xmax 30 and J 10 give 30 + 1.5 × 20 = 60; with K8.x at 20 that is only 40 beyond
    // the foot, so x becomes 70 before the 10 m rounding.
    double x = f(r, c.xmax + 1.5 * (c.xmax - strip.J), 1.0, 2);
    if (x - K[8].x < 50) x = K[8].x + 50;
    K[9] = {0, f(r, x, 10.0, 2), harbour_end_y};
    // R runs from K2 to the range's far lower corner; the bottom is rounded to 1 m, pushed down to
    // at least 50 below the slip-side end, then rounded to 10 m.
    const double R = std::hypot(c.xmax - k2.x, c.ymin - k2.y);
    bottom = f(r, c.ymin - 1.5 * R, 1.0, 1);
    if (K[9].y - bottom < 50) bottom = K[9].y - 50;
    bottom = f(r, bottom, 10.0, 2);
    // The end away from the slip side is simply 50 beyond its slope foot.
    K[5] = {0, f(r, K[4].x - 50, 10.0, 2), sea_end_y};
  } else {
    double x = f(r, c.xmin - 1.5 * (strip.J - c.xmin), 1.0, 2);
    if (K[4].x - x < 50) x = K[4].x - 50;
    K[5] = {0, f(r, x, 10.0, 2), sea_end_y};
    const double R = std::hypot(c.xmin - k2.x, c.ymin - k2.y);
    bottom = f(r, c.ymin - 1.5 * R, 1.0, 1);
    if (K[5].y - bottom < 50) bottom = K[5].y - 50;
    bottom = f(r, bottom, 10.0, 2);
    K[9] = {0, f(r, K[8].x + 50, 10.0, 2), harbour_end_y};
  }
  // K6 and K10 are the bottom corners under the two box ends.
  K[6] = {0, K[5].x, bottom};
  K[10] = {0, K[9].x, bottom};
}

// Points each code of a side leaves out, counted from its first toe point.
std::vector<int> dropped_toe_points(int16_t code) {
  switch (code) {
    // Code 1 (no toe block, rubble top at z) needs none of the four points, codes 2 and 3 keep
    // only the rubble top, and codes 4 and 7 drop the rubble-top point, whose level then equals z
    // + height or z.
    case 1: return {0, 1, 2, 3};
    case 2:
    case 3: return {0, 1, 2};
    case 4:
    case 7: return {3};
    default: return {};
  }
}

// The segments of one side by its code. Points: base end b, toe corners
// t..t+3 (upper inner, upper outer, lower outer, rubble top), shoulder s.
void side_segments(std::vector<TerrainSegment>& out, int16_t code, int16_t b, int16_t t, int16_t s) {
  const int16_t inner = t, outer = static_cast<int16_t>(t + 1), lower = static_cast<int16_t>(t + 2),
                top = static_cast<int16_t>(t + 3);
  auto add = [&out](int16_t from, int16_t to) { out.push_back({1, from, to}); };
  auto box = [&] {
    add(b, inner);
    add(inner, outer);
    add(outer, lower);
    add(lower, b);
  };
  // Example, code 8 on the harbour side (b 1, t 11, s 7): 1-11, 11-12, 12-13, 13-1, 13-14, 14-7.
  switch (code) {
    case 1: add(b, s); break;
    case 2:
    case 3: add(b, top), add(top, s); break;
    case 4: box(), add(outer, s); break;
    case 5:
      add(b, inner), add(inner, outer), add(outer, top), add(top, lower), add(lower, b), add(top, s);
      break;
    case 6: box(), add(outer, top), add(top, s); break;
    case 7: box(), add(lower, s); break;
    default: box(), add(lower, top), add(top, s); break;
  }
}

TerrainBlock soil_block(int16_t number, const MoundSoilData& m, int first, int sub) {
  TerrainBlock b;
  b.number = number;
  // Reorders the file's values into the block order. For the rubble, first = RubbleGammaSat (6)
  // and sub = RubbleGammaSub (24) give values 6, 7, 24, 9, 8 and 5, the friction angle sitting
  // just before first.
  b.values = {m[static_cast<size_t>(first)],     m[static_cast<size_t>(first + 1)],
              m[static_cast<size_t>(sub)],       m[static_cast<size_t>(first + 3)],
              m[static_cast<size_t>(first + 2)], m[static_cast<size_t>(first - 1)]};
  return b;
}

TerrainBlock toe_block(int16_t number, double gamma, double water, const TerrainPoint& inner,
                       const TerrainPoint& outer, const TerrainPoint& lower) {
  TerrainBlock b;
  b.number = number;
  b.toe = true;
  // Example: gamma 22.6 and water 10 give 22.6, 22.6, 12.6; the inside point is mid-width on the
  // top edge and at mid-height.
  b.values = {gamma, gamma, gamma - water, 0, 0, 0};
  b.x = (inner.x + outer.x) / 2;
  b.y = (outer.y + lower.y) / 2;
  return b;
}

}  // namespace

LoadStrip case_strip(int side, int16_t width_case, double X0, double X1, double B, double two_b, double q,
                     double H) {
  LoadStrip s;
  s.q = q;
  s.H = H;
  // Example: X0 0, B 3, two_b 4: width case 1 gives the strip -3..1, any other case gives -4..0; J
  // is Xmin either way.
  if (side == 0) {
    s.Xmin = width_case == 1 ? X0 - B : X0 - two_b;
    s.Xmax = width_case == 1 ? s.Xmin + two_b : X0;
    s.J = s.Xmin;
  } else {
    s.Xmax = width_case == 1 ? X1 + B : X1 + two_b;
    s.Xmin = width_case == 1 ? s.Xmax - two_b : X1;
    s.J = s.Xmax;
  }
  return s;
}

int16_t ToeLayoutCode(double width, double height, double rubble_top, double wall_base_level) {
  const double z = wall_base_level, T = rubble_top;
  // Equality is tested before order, so near-equal levels take 1, 4 or 7. Example: width 2, height
  // 1.5, T -4, z -5: z + height is -3.5, above T, and z is below T, so 5.
  if (std::fabs(width) < kTolerance) {
    if (std::fabs(z - T) < kTolerance) return 1;
    return z >= T ? 3 : 2;
  }
  if (std::fabs(z + height - T) < kTolerance) return 4;
  if (z + height <= T) return 6;
  if (std::fabs(z - T) < kTolerance) return 7;
  return z <= T ? 5 : 8;
}

std::optional<std::array<double, 2>> funCircleCentre(double x1, double y1, double x2, double y2) {
  // The three points are both ends and the point midway between them at the second level. The
  // centre is where the lines through the chord midpoints d1, d2 and their offsets e1, e2 cross. A
  // negative return from any helper gives nothing.
  const double cx = (x1 + x2) / 2, cy = y2;
  const double d1x = (x1 + cx) / 2, d1y = (y1 + cy) / 2;
  const double d2x = (cx + x2) / 2, d2y = (cy + y2) / 2;
  double e1x = 0, e1y = 0, e2x = 0, e2y = 0;
  if (data::funOffsetPoint(x1, y1, d1x, d1y, 3.0, e1x, e1y) < 0) return std::nullopt;
  if (data::funOffsetPoint(cx, cy, d2x, d2y, 3.0, e2x, e2y) < 0) return std::nullopt;
  double xc = 0, yc = 0;
  if (data::funCrossPoint(d1x, d1y, e1x, e1y, d2x, d2y, e2x, e2y, xc, yc) < 0) return std::nullopt;
  return std::array<double, 2>{xc, yc};
}

void subKoseiTenMerge(Points& points, std::vector<TerrainSegment>& segments) {
  // Each point is compared only with earlier ones and stops at the first match, so it goes into
  // the earliest kept point at that place.
  for (size_t j = 1; j < points.size(); ++j) {
    if (points[j].number < 0) continue;
    for (size_t i = 0; i < j; ++i) {
      // A dropped or merged point is never a target: no segment may end on it.
      if (points[i].number < 0) continue;
      if (std::fabs(points[i].x - points[j].x) >= kTolerance || std::fabs(points[i].y - points[j].y) >= kTolerance)
        continue;
      points[j].number = -1;
      for (TerrainSegment& s : segments) {
        if (s.start == static_cast<int16_t>(j)) s.start = static_cast<int16_t>(i);
        if (s.end == static_cast<int16_t>(j)) s.end = static_cast<int16_t>(i);
      }
      break;
    }
  }
  // Runs after all redirections, so a segment that joined two merged points is marked as well.
  for (TerrainSegment& s : segments)
    if (s.start == s.end) s.kind = -1;
}

std::optional<SlopeModel> slope_outline(const MoundSoilData& m, const WallBase& base, const LoadStrip& strip,
                                        int side, const data::RoundingSettings& r) {
  SlopeModel model;
  Points& K = model.K;
  K[0] = {0, base.x1, base.y1};
  K[1] = {0, base.x0, base.y0};
  K[2] = {0, strip.J, base.j_level};
  // The harbour block hangs outward (+1) from K1 as K11..K14, the sea block outward (-1) from K0
  // as K15..K18.
  toe_points(K, 11, K[1], m[ToeBlockWidthHarbour], m[ToeBlockHeightHarbour], m[RubbleTopHarbour], 1);
  toe_points(K, 15, K[0], m[ToeBlockWidthSea], m[ToeBlockHeightSea], m[RubbleTopSea], -1);
  K[3] = {0, K[18].x - m[BermWidthSea], m[RubbleTopSea]};
  // The horizontal run of each slope is rounded to 0.001 before it is added.
  K[4] = {0, K[3].x - f(r, (m[RubbleTopSea] - m[RubbleBottomSea]) * m[SlopeSea], 0.001, 0), m[RubbleBottomSea]};
  K[7] = {0, K[14].x + m[BermWidthHarbour], m[RubbleTopHarbour]};
  K[8] = {0, K[7].x + f(r, (m[RubbleTopHarbour] - m[RubbleBottomHarbour]) * m[SlopeHarbour], 0.001, 0),
          m[RubbleBottomHarbour]};

  const TerrainPoint& foot = side == 0 ? K[8] : K[4];
  const auto centre = funCircleCentre(K[2].x, K[2].y, foot.x, foot.y);
  if (!centre) return std::nullopt;
  // The centre is rounded to 2 m steps, and the range is the 8 m square around it.
  const double xc = f(r, (*centre)[0], 2.0, 0), yc = f(r, (*centre)[1], 2.0, 1);
  CircleCentreRange& c = model.range;
  c = {xc - 4, xc + 4, yc - 4, yc + 4};
  // The centres stay off the loaded strip.
  if (side == 0 && c.xmin < strip.Xmax) {
    c.xmin = f(r, strip.Xmax, 2.0, 2);
    c.xmax = c.xmin + 8;
  } else if (side == 1 && c.xmax > strip.Xmin) {
    c.xmax = f(r, strip.Xmin, 2.0, 2);
    c.xmin = c.xmax - 8;
  }
  // model_box reads K2..K8 and the range, so it must come last.
  model_box(K, m, strip, side, r, c);
  return model;
}

void finish_slope_model(SlopeModel& model, const MoundSoilData& m, double toe_water_unit_weight) {
  Points& K = model.K;
  const double z = m[WallBaseLevel];
  model.harbour_code = ToeLayoutCode(m[ToeBlockWidthHarbour], m[ToeBlockHeightHarbour], m[RubbleTopHarbour], z);
  model.sea_code = ToeLayoutCode(m[ToeBlockWidthSea], m[ToeBlockHeightSea], m[RubbleTopSea], z);
  // Every point first takes its own index; dropped toe points get -1 before the merge, so the
  // merge passes over them.
  for (size_t k = 0; k < K.size(); ++k) K[k].number = static_cast<int16_t>(k);
  for (int k : dropped_toe_points(model.harbour_code)) K[static_cast<size_t>(11 + k)].number = -1;
  for (int k : dropped_toe_points(model.sea_code)) K[static_cast<size_t>(15 + k)].number = -1;

  const bool sea_vertical = m[SlopeSea] <= 0.00001;
  const bool harbour_vertical = m[SlopeHarbour] <= 0.00001;
  std::vector<TerrainSegment>& s = model.segments;
  s.clear();
  // Wall base, harbour slope, mound bottom K8-K4, sea slope, then the box round from the sea end;
  // a vertical face joins the box from the shoulder, whose level the box end took.
  const int16_t base[][2] = {{0, 1}, {7, 8}, {8, 4}, {4, 3}, {sea_vertical ? int16_t{3} : int16_t{4}, 5},
                             {5, 6}, {6, 10}, {10, 9}, {9, harbour_vertical ? int16_t{7} : int16_t{8}}};
  for (const auto& b : base) s.push_back({1, b[0], b[1]});
  side_segments(s, model.harbour_code, 1, 11, 7);
  side_segments(s, model.sea_code, 0, 15, 3);
  // The three outer box edges are listed again as kind 2, the model boundary.
  for (const auto& b : {std::array<int16_t, 2>{5, 6}, {6, 10}, {10, 9}}) s.push_back({2, b[0], b[1]});
  subKoseiTenMerge(K, s);

  std::vector<TerrainBlock>& blocks = model.blocks;
  blocks.clear();
  TerrainBlock rubble = soil_block(0, m, RubbleGammaSat, RubbleGammaSub);
  // The rubble spans the two slope feet and runs from the K0 level down to the foot level.
  rubble.x = (K[4].x + K[8].x) / 2;
  rubble.y = (K[0].y + K[4].y) / 2;
  rubble.right = K[8].x, rubble.left = K[4].x, rubble.top = K[0].y, rubble.bottom = K[4].y;
  blocks.push_back(rubble);
  TerrainBlock bearing = soil_block(1, m, BearingGammaSat, BearingGammaSub);
  bearing.x = (K[5].x + K[9].x) / 2;
  bearing.y = K[4].y - 2;
  bearing.right = K[9].x, bearing.left = K[5].x, bearing.top = K[5].y, bearing.bottom = K[6].y;
  blocks.push_back(bearing);
  const double gamma = m[ToeBlockGamma];
  // Toe blocks exist only with a width (codes 4..8) and a positive unit weight.
  if (model.harbour_code >= 4 && gamma > kTolerance) {
    TerrainBlock b = toe_block(2, gamma, toe_water_unit_weight, K[11], K[12], K[13]);
    b.right = K[12].x, b.left = K[11].x, b.top = K[12].y, b.bottom = K[13].y;
    blocks.push_back(b);
  }
  if (model.sea_code >= 4 && gamma > kTolerance) {
    TerrainBlock b = toe_block(3, gamma, toe_water_unit_weight, K[15], K[16], K[17]);
    // Outward is -1 on the sea side, so the inner corner K15 is the right extent.
    b.right = K[15].x, b.left = K[16].x, b.top = K[16].y, b.bottom = K[17].y;
    blocks.push_back(b);
  }
}

}  // namespace qdx::eccentric
