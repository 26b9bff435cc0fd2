#include "examples/example_document.h"

#include <memory>

#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"

namespace qdx::examples {
namespace {

using data::DesignData;

constexpr int kHwl = 0;
constexpr int kLwl = 1;
constexpr int16_t kUsed = 1;
constexpr int16_t kStudied = 1;

// Levels (m, datum level) of the section.
constexpr double kHighWater = 1.8;
constexpr double kLowWater = 0.0;
constexpr double kSeaBottom = -15.0;
constexpr double kBottomAt5H = -16.5;   // sea bottom 5 H1/3 seaward
constexpr double kCaissonBottom = -10.0;  // bottom of the upright section
constexpr double kArmourTop = -8.5;       // top of the armour units on the mound
constexpr double kCaissonTop = 2.0;
constexpr double kCrownTop = 6.0;

// Caisson: B 18.0 m, H 12.0 m, L 14.8 m, four rooms across and three along.
constexpr double kWidth = 18.0;
constexpr double kHeight = 12.0;
constexpr double kLength = 14.8;
constexpr double kBottomSlab = 0.7;
constexpr double kSideWall = 0.45;
constexpr double kPartition = 0.2;
constexpr int kRoomsAcross = 4;
constexpr int kRoomsAlong = 3;
constexpr double kRoomWidth = 4.125;  // (18.0 - 2 x 0.45 - 3 x 0.2) / 4
constexpr double kRoomLength = 4.5;   // (14.8 - 2 x 0.45 - 2 x 0.2) / 3
constexpr double kLidThickness = 0.5;
constexpr double kSandThickness = 10.8;  // the lid and the sand fill the inner height 11.3

void conditions(DesignData& d) {
  auto& c = d.conditions;
  c.saved_title = "caisson_breakwater";
  c.project_name = "ケーソン式混成堤 設計例";
  c.design_standard = 1;
  c.tide_used[kLwl] = kUsed;
  c.tide_level[kHwl] = kHighWater;
  c.tide_level[kLwl] = kLowWater;
  // Wave crest and wave trough at both levels; nothing else.
  for (int slot : {kHwl, kLwl}) {
    c.case_switches[slot][0][0] = kStudied;
    c.case_switches[slot][0][1] = kStudied;
  }
  for (int slot : {kHwl, kLwl}) {
    c.breaking_effect[slot] = 1;  // outside the breaking zone: Hmax = 1.8 H1/3
    c.wave_h13[slot] = 5.5;
    c.wave_hmax[slot] = 9.9;
    c.wave_period[slot] = 11.0;
    c.incidence_angle[slot] = 0.0;
    c.ground_h[slot] = kSeaBottom;
    c.ground_hb[slot] = kBottomAt5H;
  }
  c.ground_h_prime = kCaissonBottom;
  c.ground_d = kArmourTop;
  c.berm_width = 10.0;
  // The limit-state sets carry their own copies of these levels.
  c.ls_ground_h_prime = c.fatigue_ground_h_prime = kCaissonBottom;
  c.ls_ground_d = c.fatigue_ground_d = kArmourTop;
  c.ls_berm_width = c.fatigue_berm_width = c.berm_width;
  // Waves act up to the top of the crown concrete.
  c.wave_top_level = kCrownTop;
  c.check_point_count = 2;
  // The usual limit of the toe pressure on a rubble mound.
  c.safety_factors.sf_toe_pressure = {500.0, 500.0, 500.0};
}

void ground(DesignData& d) {
  auto& g = d.ground;
  g.ground_section_count = 1;
  auto& a = g.sections[0];
  a.ground_type = 1;  // sand
  a.rubble_unit_weight = {18.0, 10.0};
  a.subsoil_unit_weight = {18.0, 10.0};
  a.cover_unit_weight = {18.0, 10.0};
  a.bearing_factor_mode = 1;
  a.sand_friction_angle = 35.0;
  a.mound_shoulder_sea = 10.0;
  a.mound_slope_sea = 2.0;
  a.mound_shoulder_harbour = 5.0;
  a.mound_slope_harbour = 1.5;
}

void caisson(DesignData& d) {
  auto& b = d.blocks.block_table[0];
  b.block_type = static_cast<int16_t>(BlockType::Caisson);
  auto& c = b.caisson;
  c.footing_type = 5;  // none
  c.weight_class = 0;  // reinforced concrete
  c.name = "ケーソン";
  c.ref_x = 0.0;
  c.ref_y = kCaissonBottom;
  c.specific_weights = {24.0, 13.9, 0, 0, 0, 0, 0};
  c.label_x = c.ref_x + kWidth / 2;
  c.label_y = c.ref_y + kHeight / 2;
  c.rooms_across = kRoomsAcross;
  c.rooms_along = kRoomsAlong;
  c.heights = {kHeight, kBottomSlab, 0, kHeight - kBottomSlab, 0};
  c.widths = {kWidth, 0, kSideWall, kPartition, 0};
  c.lengths = {kLength, kSideWall, kPartition, 0, 0};
  for (int i = 0; i < kRoomsAcross; ++i) c.room_widths[i] = kRoomWidth;
  for (int j = 0; j < kRoomsAlong; ++j) c.room_lengths[j] = kRoomLength;
  // Layers from the crown down: the lid concrete, then the sand.
  c.layer_count = 2;
  c.layer_names[0] = "蓋コンクリート";
  c.layer_names[1] = "中詰砂";
  for (int i = 0; i < kRoomsAcross; ++i) {
    c.layer_thickness[0][i] = kLidThickness;
    c.layer_thickness[1][i] = kSandThickness;
  }
  c.layer_saturated[0] = 22.6, c.layer_wet[0] = 22.6, c.layer_submerged[0] = 12.5;
  c.layer_saturated[1] = 20.0, c.layer_wet[1] = 18.0, c.layer_submerged[1] = 10.0;
  c.layer_weight_class[0] = 1;  // plain concrete
  c.layer_weight_class[1] = 2;  // sand
}

// The crown concrete on the caisson, cast over its whole width up to the
// crest: vertices relative to the sea-side bottom corner, clockwise. It must
// be heavy enough to stand the uplift under it on its own.
void crown(DesignData& d) {
  auto& b = d.blocks.block_table[1];
  b.block_type = static_cast<int16_t>(BlockType::Polygon);
  auto& p = b.polygon;
  p.name = "上部工";
  p.weight_class = 1;
  p.ref_x = 0.0;
  p.ref_y = kCaissonTop;
  p.specific_weights = {22.6, 12.5, 22.6, 0, 0, 0, 0};
  const double xs[] = {0.0, 0.0, kWidth, kWidth};
  const double ys[] = {0.0, kCrownTop - kCaissonTop, kCrownTop - kCaissonTop, 0.0};
  p.vertex_count = 4;
  p.vertex_x.fill(9999.0);
  p.vertex_y.fill(9999.0);
  p.vertex_x[data::kPolygonVertexLimit] = 0;
  p.vertex_y[data::kPolygonVertexLimit] = 0;
  for (int k = 0; k < p.vertex_count; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
  p.label_x = 9.0;
  p.label_y = (kCaissonTop + kCrownTop) / 2;
  p.weight_length = 1.0;
  p.metre_length = 1.0;
}

void blocks(DesignData& d) {
  caisson(d);
  crown(d);
  auto& b = d.blocks;
  b.block_labels[0] = 0;  // A
  b.block_labels[1] = 1;  // B
  b.block_count = 2;
  b.stored_block_count = 2;
  data::subSetBlkPts(b, 0);
  data::subSetBlkPts(b, 1);
}

// Point 1: the base of the crown concrete; point 2: the wall base. The
// check point (moments of the wave crest) is the harbour-side heel, the
// negative-pressure check point (wave trough) the sea-side heel.
void check_point(data::CheckPoint& p, int16_t number, double level, std::initializer_list<int> related) {
  p.point_number = number;
  p.related_block_count = static_cast<int16_t>(related.size());
  for (int slot : related) p.related_blocks[slot] = 1;
  p.point_x = {kWidth, 0.0, 0};
  p.point_y = {level, level, 0};
  p.front_toe = {0.0, level};
  p.rear_toe = {kWidth, level};
  p.friction_coefficient = 0.6;
}

void check_points(DesignData& d) {
  check_point(d.check_points[0], 0, kCaissonTop, {1});
  check_point(d.check_points[1], 1, kCaissonBottom, {0, 1});
}

}  // namespace

void make_caisson_breakwater(DesignData& d) {
  data::subInitData(d);
  conditions(d);
  ground(d);
  blocks(d);
  check_points(d);
}

bool write_caisson_breakwater(const std::string& base, data::MessageSink& messages) {
  auto d = std::make_unique<DesignData>();
  make_caisson_breakwater(*d);
  return data::subWriteDataFiles(*d, base, 0, "", messages);
}

}  // namespace qdx::examples
