// The caisson and cellular block editor without its window: clear widths,
// the equal division of rooms, the registration checks, the infill table and
// the store of every input into the block's record.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "main/datastore/blocks.h"

namespace qdx::blocks {

// The size boxes txt_KS2(0..11) in box order.
enum SizeBox {
  kWidth = 0,               // B
  kSideWallAcross = 1,
  kPartitionAcross = 2,
  kLength = 3,              // L
  kSideWallAlong = 4,
  kPartitionAlong = 5,
  kHeight = 6,              // H
  kSlab = 7,
  kHaunch = 8,
  kFootingHeight = 9,
  kFootingLength = 10,
  kFootingHaunch = 11,
  kSizeBoxes = 12
};

constexpr int kMaxRooms = 8;
constexpr int kLayerRows = 5;
constexpr int kNoFooting = 5;  // footing type "5.なし"
constexpr double kTolerance = 0.0001;

// Everything the editor's boxes, lists and options hold, read as numbers.
struct CaissonInputs {
  bool cellular = false;
  std::string name;
  int footing_type = 1;  // 1..7
  double weight_above = 0, weight_below = 0;
  int rooms_across = 1, rooms_along = 1;  // 1..8
  double ref_x = 0, ref_y = 0;
  int label = 0;         // 0 "A" .. 19 "T"
  int weight_class = 0;  // 0..3
  double conversion_length = 0;
  std::array<double, kSizeBoxes> sizes{};
  std::array<double, kMaxRooms> room_across{};
  std::array<double, kMaxRooms> room_along{};
  int side_walls = 0;  // 0 both, 1 sea side only, 2 harbour side only
  // txt_KSH(0..4): height, haunch height, at side walls, at partitions, depth.
  std::array<double, 5> rim{};
  bool partitions_lowered = false;  // "隔壁下げる" chosen
  std::array<double, 8> pitches{};
};

// One row of the infill grid.
struct InfillRow {
  std::string name;
  std::array<double, 9> thickness{};  // rooms A..I; A..H used
  double saturated = 0, wet = 0, submerged = 0;
  int weight_class = 0;
  double pullout = 0;  // whole number, kept wide until registration checks it
};

struct InfillTable {
  std::array<InfillRow, kLayerRows> rows{};
  int count = 0;
};

// Clear width across: B less one or two side walls and the partitions.
double clear_width(double width, double side_wall, double partition, int rooms, int side_walls);
// Clear length along: always two side walls.
double clear_length(double length, double side_wall, double partition, int rooms);

// Equal shares of `clear` for `rooms` rooms, each rounded to three decimals
// but the last, which takes the remainder; nothing when clear <= 0.
std::optional<std::array<double, kMaxRooms>> divide_rooms(double clear, int rooms);

// The depth the infill must fill: H for a cellular block, H - slab otherwise.
double fill_depth(bool cellular, double height, double slab);

// Checks 1 to 6 of registration; the message of the first that fails, or
// empty. `sizes_unchecked`: a caisson skips the shape-dimension check.
std::string check_dimensions(const CaissonInputs& in, bool sizes_unchecked);

// True when the layers fill `depth` within the tolerance in every checked
// column: one in the common mode (0), `rooms` in the per-room mode.
bool layers_fill(const InfillTable& table, int mode, int rooms, double depth);

// The message for a pull-out switch that a 16-bit field cannot hold, or
// empty.
std::string check_pullout(const InfillTable& table);

// The infill rows of a stored block; nothing when it holds more layers than
// the grid has rows.
std::optional<InfillTable> load_infill(const data::CaissonBlockData& c);

// Registration steps 1 to 10 for the record (letter and count excepted).
// `shown_rooms`: the transverse room count the infill columns were laid out
// for, less one.
void store_caisson(const CaissonInputs& in, const InfillTable& table, int mode, int shown_rooms,
                   const std::array<data::SlitGroup, data::kSlitGroups>& slits, data::BlockRecord& block);

// The reading of a slit group's boxes: in use when the height or a width
// exceeds the tolerance.
data::SlitGroup slit_group(double crown_distance, double height, const std::array<double, 8>& widths,
                           const data::SlitGroup& before);

// The body centre of a caisson record (the label's place when it follows).
void body_centre(const data::CaissonBlockData& c, double& x, double& y);

// The message refusing a stored block with more layers than the grid shows.
extern const char* const kTooManyLayers;

}  // namespace qdx::blocks
