#include "main/blocks/caisson_rules.h"

#include <cmath>
#include <limits>

#include "platform/text/number_text.h"

namespace qdx::blocks {

const char* const kTooManyLayers = "中詰材の層数が多すぎるため、このブロックは編集できません。";

namespace {

// A number rounded as the "#0.000" format shows it.
double three_decimals(double v) { return text::leading_real(text::format_fixed(v, 3)); }

bool all_positive(std::initializer_list<double> values) {
  for (double v : values)
    if (!(v > 0)) return false;
  return true;
}

bool shape_ok(const CaissonInputs& in) {
  const auto& s = in.sizes;
  if (!all_positive({s[kWidth], s[kSideWallAcross], s[kLength], s[kSideWallAlong], s[kHeight]})) return false;
  if (in.footing_type != kNoFooting && !all_positive({s[kFootingHeight], s[kFootingLength]})) return false;
  if (in.rooms_across >= 2 && !(s[kPartitionAcross] > 0)) return false;
  if (in.rooms_along >= 2 && !(s[kPartitionAlong] > 0)) return false;
  if (!in.cellular && !(s[kSlab] > 0)) return false;
  return true;
}

// Checks of one direction: every room at least the tolerance, then the sum.
std::string check_rooms(const std::array<double, kMaxRooms>& rooms, int n, double clear, const char* small,
                        const char* heading, const char* clear_caption) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    if (rooms[static_cast<size_t>(i)] < kTolerance) return small;
    sum += rooms[static_cast<size_t>(i)];
  }
  if (std::fabs(clear - sum) <= kTolerance) return {};
  return std::string(heading) + "\r\n\r\n" + clear_caption + text::format_real(clear) + "  入力値合計=" +
         text::format_real(sum);
}

void store_infill(const InfillTable& table, int mode, int shown_rooms, data::CaissonBlockData& c) {
  c.layer_thickness_mode = static_cast<int16_t>(mode);
  c.layer_count = static_cast<int16_t>(table.count);
  for (size_t j = 0; j < kLayerRows; ++j) {
    auto& thickness = c.layer_thickness[j];
    if (static_cast<int>(j) >= table.count) {
      c.layer_names[j].clear();
      for (size_t k = 0; k < kMaxRooms; ++k) thickness[k] = 0;
      c.layer_saturated[j] = c.layer_wet[j] = c.layer_submerged[j] = 0;
      c.layer_weight_class[j] = 0;
      c.layer_pullout[j] = 0;
      continue;
    }
    const InfillRow& row = table.rows[j];
    c.layer_names[j] = row.name;
    if (mode == 1) {
      for (size_t k = 0; k < kMaxRooms; ++k) thickness[k] = row.thickness[k];
    } else {
      for (int k = 0; k <= shown_rooms && k < kMaxRooms; ++k) thickness[static_cast<size_t>(k)] = row.thickness[0];
    }
    c.layer_saturated[j] = row.saturated;
    c.layer_wet[j] = row.wet;
    c.layer_submerged[j] = row.submerged;
    c.layer_weight_class[j] = static_cast<int16_t>(row.weight_class);
    c.layer_pullout[j] = static_cast<int16_t>(row.pullout);
  }
}

void store_rim(const CaissonInputs& in, data::CaissonBlockData& c) {
  if (std::fabs(in.rim[0]) < kTolerance) {
    c.rim_band = c.rim_partition_lowered = 0;
    c.rim_height = c.rim_haunch_height = c.rim_side_wall = c.rim_partition = c.rim_drop = 0;
    return;
  }
  c.rim_band = 1;
  c.rim_height = in.rim[0];
  c.rim_haunch_height = in.rim[1];
  c.rim_side_wall = in.rim[2];
  c.rim_partition = in.rim[3];
  c.rim_drop = in.rim[4];
  c.rim_partition_lowered = c.rim_drop > kTolerance && in.partitions_lowered ? 1 : 0;
}

void store_pitches(const CaissonInputs& in, data::CaissonBlockData& c) {
  c.lift_count = 0;
  c.lift_heights.fill(0);
  for (double p : in.pitches)
    if (std::fabs(p) > kTolerance) c.lift_heights[static_cast<size_t>(c.lift_count++)] = p;
}

}  // namespace

double clear_width(double width, double side_wall, double partition, int rooms, int side_walls) {
  const int walls = side_walls == 0 ? 2 : 1;
  return width - walls * side_wall - (rooms - 1) * partition;
}

double clear_length(double length, double side_wall, double partition, int rooms) {
  return length - 2 * side_wall - (rooms - 1) * partition;
}

std::optional<std::array<double, kMaxRooms>> divide_rooms(double clear, int rooms) {
  if (!(clear > 0) || rooms < 1 || rooms > kMaxRooms) return std::nullopt;
  std::array<double, kMaxRooms> shares{};
  if (rooms == 1) {
    shares[0] = clear;
    return shares;
  }
  const double share = three_decimals(clear / rooms);
  for (int i = 0; i < rooms - 1; ++i) shares[static_cast<size_t>(i)] = share;
  shares[static_cast<size_t>(rooms - 1)] = clear - (rooms - 1) * share;
  return shares;
}

double fill_depth(bool cellular, double height, double slab) { return cellular ? height : height - slab; }

std::string check_dimensions(const CaissonInputs& in, bool sizes_unchecked) {
  if (!(in.weight_above > 0.00001 && in.weight_below > 0.00001)) return "入力に誤りがあります。(単位体積重量)";
  if (!(sizes_unchecked && !in.cellular) && !shape_ok(in)) return "入力に誤りがあります。(形状寸法)";
  const auto& s = in.sizes;
  const double across =
      clear_width(s[kWidth], s[kSideWallAcross], s[kPartitionAcross], in.rooms_across, in.side_walls);
  std::string m = check_rooms(in.room_across, in.rooms_across, across, "入力値に誤りがあります。(横断室寸法)",
                              "横断室寸法に誤りがあります。", "幅－側壁/隔壁厚=");
  if (!m.empty()) return m;
  const double along = clear_length(s[kLength], s[kSideWallAlong], s[kPartitionAlong], in.rooms_along);
  return check_rooms(in.room_along, in.rooms_along, along, "入力値に誤りがあります。(縦断室寸法)",
                     "縦断室寸法に誤りがあります。", "長さ－側壁/隔壁厚=");
}

bool layers_fill(const InfillTable& table, int mode, int rooms, double depth) {
  const int columns = mode == 0 ? 1 : rooms;
  for (int k = 0; k < columns && k < kMaxRooms; ++k) {
    double sum = 0;
    for (int r = 0; r < table.count; ++r) sum += table.rows[static_cast<size_t>(r)].thickness[static_cast<size_t>(k)];
    if (std::fabs(depth - sum) > kTolerance) return false;
  }
  return true;
}

std::string check_pullout(const InfillTable& table) {
  for (int r = 0; r < table.count; ++r) {
    const double v = table.rows[static_cast<size_t>(r)].pullout;
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
      return "抜出しSWの値に誤りがあります。(第" + std::to_string(r + 1) + "層)";
  }
  return {};
}

std::optional<InfillTable> load_infill(const data::CaissonBlockData& c) {
  if (c.layer_count < 0 || c.layer_count > kLayerRows) return std::nullopt;
  InfillTable t;
  t.count = c.layer_count;
  for (size_t j = 0; j < static_cast<size_t>(t.count); ++j) {
    InfillRow& row = t.rows[j];
    row.name = c.layer_names[j];
    for (size_t k = 0; k < kMaxRooms; ++k) row.thickness[k] = c.layer_thickness[j][k];
    row.saturated = c.layer_saturated[j];
    row.wet = c.layer_wet[j];
    row.submerged = c.layer_submerged[j];
    row.weight_class = c.layer_weight_class[j];
    row.pullout = c.layer_pullout[j];
  }
  return t;
}

void store_caisson(const CaissonInputs& in, const InfillTable& table, int mode, int shown_rooms,
                   const std::array<data::SlitGroup, data::kSlitGroups>& slits, data::BlockRecord& block) {
  data::CaissonBlockData& c = block.caisson;
  store_infill(table, mode, shown_rooms, c);
  c.name = in.name;
  c.footing_type = static_cast<int16_t>(in.footing_type);
  c.specific_weights[0] = in.weight_above;
  c.specific_weights[1] = in.weight_below;
  c.rooms_across = static_cast<int16_t>(in.rooms_across);
  c.rooms_along = static_cast<int16_t>(in.rooms_along);
  c.ref_x = in.ref_x;
  c.ref_y = in.ref_y;
  c.weight_class = static_cast<int16_t>(in.weight_class);
  c.lengths[3] = in.conversion_length;

  const auto& s = in.sizes;
  c.widths[0] = s[kWidth];
  c.widths[2] = s[kSideWallAcross];
  c.widths[3] = in.rooms_across == 1 ? 0 : s[kPartitionAcross];
  c.lengths[0] = s[kLength];
  c.lengths[1] = s[kSideWallAlong];
  c.lengths[2] = in.rooms_along == 1 ? 0 : s[kPartitionAlong];
  c.heights[0] = s[kHeight];
  c.heights[1] = in.cellular ? 0 : s[kSlab];
  c.haunches[0] = s[kHaunch];
  const bool footing = in.footing_type != kNoFooting;
  c.heights[2] = footing ? s[kFootingHeight] : 0;
  c.widths[1] = footing ? s[kFootingLength] : 0;
  c.haunches[2] = footing ? s[kFootingHaunch] : 0;
  c.heights[3] = c.heights[0] - c.heights[1];
  c.haunches[1] = in.cellular ? 0 : c.haunches[0];
  for (int j = 0; j < in.rooms_across && j < kMaxRooms; ++j)
    c.room_widths[static_cast<size_t>(j)] = in.room_across[static_cast<size_t>(j)];
  for (int j = 0; j < in.rooms_along && j < kMaxRooms; ++j)
    c.room_lengths[static_cast<size_t>(j)] = in.room_along[static_cast<size_t>(j)];

  block.block_type = in.cellular ? 3 : 2;
  c.side_walls = static_cast<int16_t>(in.side_walls);
  c.slits = slits;
  store_rim(in, c);
  store_pitches(in, c);
}

data::SlitGroup slit_group(double crown_distance, double height, const std::array<double, 8>& widths,
                           const data::SlitGroup& before) {
  data::SlitGroup g = before;
  g.has_openings = height > kTolerance ? 1 : 0;
  for (double w : widths)
    if (w > kTolerance) g.has_openings = 1;
  g.depth_from_crown = crown_distance;
  g.opening_height = height;
  for (size_t i = 0; i < widths.size(); ++i) g.opening_widths[i] = widths[i];
  return g;
}

void body_centre(const data::CaissonBlockData& c, double& x, double& y) {
  const bool sea_footing = c.footing_type >= 1 && c.footing_type <= 4;
  x = c.ref_x + (sea_footing ? c.widths[1] : 0) + c.widths[0] / 2;
  y = c.ref_y + c.heights[0] / 2;
}

}  // namespace qdx::blocks
