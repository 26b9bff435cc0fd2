// The slope model of one load case that the slope-stability exports write:
// the 19 points K0..K18 of the wall base, the rubble mound with its
// shoulders, slopes and toe blocks and the model box below; the segments
// and blocks built on them; the search range of the slip-circle centres.
// No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "main/datastore/rounding.h"
#include "main/eccentric/mound_soil_file.h"

namespace qdx::eccentric {

// The names of the 26 mound and soil values, in the order of the boxes.
enum MoundSoil : int {
  BermWidthSea, SlopeSea, BermWidthHarbour, SlopeHarbour, WallBaseLevel, RubblePhi, RubbleGammaSat,
  RubbleGammaWet, RubbleCohesion, RubbleCohesionGradient, BearingPhi, BearingGammaSat, BearingGammaWet,
  BearingCohesion, BearingCohesionGradient, RubbleTopSea, RubbleBottomSea, RubbleTopHarbour,
  RubbleBottomHarbour, ToeBlockWidthSea, ToeBlockHeightSea, ToeBlockWidthHarbour, ToeBlockHeightHarbour,
  ToeBlockGamma, RubbleGammaSub, BearingGammaSub
};

inline constexpr int kOutlinePoints = 19;
inline constexpr int kMaxSegments = 24;

// The loaded strip of the wall base: Xmin..Xmax, J the end away from the
// base edge of its side; intensity q and horizontal force H.
struct LoadStrip {
  double Xmin = 0, Xmax = 0, J = 0, q = 0, H = 0;
};

// Side 0 loads the harbour-side end X0 of the base (slip left to right),
// side 1 the sea-side end X1 (right to left).
LoadStrip case_strip(int side, int16_t width_case, double X0, double X1, double B, double two_b, double q,
                     double H);

// How a toe block and the rubble top meet on one side, 1..8.
int16_t ToeLayoutCode(double width, double height, double rubble_top, double wall_base_level);

struct TerrainPoint {
  int16_t number = 0;  // its index, or -1 when dropped or merged
  double x = 0, y = 0;
};

// K0..K18 in this order.
using MoundOutline = std::array<TerrainPoint, kOutlinePoints>;

struct TerrainSegment {
  int16_t kind = 1;  // 1 outline, 2 model boundary, -1 zero length after merging
  int16_t start = 0, end = 0;
};

struct CircleCentreRange {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct TerrainBlock {
  int16_t number = 0;  // 0 rubble, 1 bearing layer, 2 harbour toe block, 3 sea toe block
  bool toe = false;
  // Soil: saturated, wet and submerged unit weight, cohesion gradient,
  // cohesion, friction angle. Toe blocks: the first three.
  std::array<double, 6> values{};
  double x = 0, y = 0;                          // a point inside
  double right = 0, left = 0, top = 0, bottom = 0;  // extents
};

// Where the wall base lies: K0 its sea-side end; K1 its harbour-side end,
// from which the harbour toe block hangs; K2 the inner end of the strip.
struct WallBase {
  double x0 = 0, y0 = 0;  // K1
  double x1 = 0, y1 = 0;  // K0
  double j_level = 0;     // y of K2
};

struct SlopeModel {
  MoundOutline K{};
  CircleCentreRange range;
  int16_t harbour_code = 0, sea_code = 0;
  std::vector<TerrainSegment> segments;
  std::vector<TerrainBlock> blocks;
};

// Centre of the circle through (x1, y1), ((x1 + x2)/2, y2) and (x2, y2);
// nothing when the two levels are equal (parallel bisectors).
std::optional<std::array<double, 2>> funCircleCentre(double x1, double y1, double x2, double y2);

// Merges coincident points in place: a kept point goes into the earliest
// kept point at the same place (number -1, segment ends moved to it); a
// segment whose ends meet gets the kind -1.
void subKoseiTenMerge(MoundOutline& points, std::vector<TerrainSegment>& segments);

// The outline, the centre range and the model box of one case (the points
// before numbering); nothing when the first centre cannot be formed.
std::optional<SlopeModel> slope_outline(const MoundSoilData& m, const WallBase& base, const LoadStrip& strip,
                                        int side, const data::RoundingSettings& rounding);

// Numbers, segments, merge and blocks on an outline; `water_unit_weight`
// is deducted from the toe blocks' submerged weight (0: not deducted).
void finish_slope_model(SlopeModel& model, const MoundSoilData& m, double toe_water_unit_weight);

}  // namespace qdx::eccentric
