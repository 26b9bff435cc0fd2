#include "main/datastore/check_point_file.h"

namespace qdx::data {
namespace {

constexpr int kFlagsPerLine = 10;
constexpr int kMoundTableVersion = 2200;
constexpr int kSeismicLineVersion = 3030;
// Files before this held no friction coefficient for harbour backfill a.
constexpr int kHarbourAFrictionVersion = 3039;
constexpr int kHarbourA = 3;
constexpr double kHarbourAFriction = 0.8;

void write_slot(text::FieldWriter& w, const CheckPoint& p) {
  w.integer(p.point_number).end_line();
  w.integer(p.point_spare).end_line();
  w.integer(p.related_block_count).end_line();
  for (int line = 0; line < 2; ++line) {
    for (int k = 0; k < kFlagsPerLine; ++k) w.integer(p.related_blocks[line * kFlagsPerLine + k]);
    w.end_line();
  }
  w.real(p.point_x[0]).real(p.point_x[1]).end_line();
  w.real(p.point_y[0]).real(p.point_y[1]).end_line();
  w.reals(p.front_toe.data(), 2).end_line();
  w.reals(p.rear_toe.data(), 2).end_line();
  w.real(p.friction_coefficient).end_line();
  w.integer(p.backfill_kind).end_line();
  for (double v : p.backfill_values) w.real(v).end_line();
}

void read_slot(text::FieldReader& r, CheckPoint& p) {
  p.point_number = r.int16();
  p.point_spare = r.int16();
  // Taken as stored, in or out of 0..20: nothing indexes by it, and the
  // check before a run recounts it from the flags.
  p.related_block_count = r.int16();
  for (int k = 0; k < 2 * kFlagsPerLine; ++k) p.related_blocks[k] = r.int16();
  p.point_x[0] = r.real();
  p.point_x[1] = r.real();
  p.point_y[0] = r.real();
  p.point_y[1] = r.real();
  r.read_reals(p.front_toe.data(), 2);
  r.read_reals(p.rear_toe.data(), 2);
  p.friction_coefficient = r.real();
  p.backfill_kind = r.int16();
  r.read_reals(p.backfill_values.data(), static_cast<int>(p.backfill_values.size()));
}

}  // namespace

void write_check_point_file(text::FieldWriter& w, const DesignData& data) {
  const CheckPointTable& points = data.check_points;
  for (const CheckPoint& p : points) write_slot(w, p);
  for (const CheckPoint& p : points) w.real(p.mound_width).real(p.mound_thickness).end_line();
  for (const CheckPoint& p : points) w.integer(p.backfill_material);
  w.end_line();
  for (const CheckPoint& p : points) w.real(p.apparent_seismic_coefficient);
  w.end_line();
}

void read_check_point_file(text::FieldReader& r, DesignData& data, int version) {
  CheckPointTable& points = data.check_points;
  for (CheckPoint& p : points) read_slot(r, p);
  if (version >= kMoundTableVersion) {
    for (CheckPoint& p : points) {
      p.mound_width = r.real();
      p.mound_thickness = r.real();
    }
    for (CheckPoint& p : points) p.backfill_material = r.int16();
  }
  if (version >= kSeismicLineVersion) {
    for (CheckPoint& p : points) p.apparent_seismic_coefficient = r.real();
  }
  if (version < kHarbourAFrictionVersion) {
    for (CheckPoint& p : points)
      if (p.backfill_kind == kHarbourA) p.backfill_values[5] = kHarbourAFriction;
  }
}

}  // namespace qdx::data
