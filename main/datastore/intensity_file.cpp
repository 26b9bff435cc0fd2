#include "main/datastore/intensity_file.h"

#include "main/datastore/checked_fields.h"
#include "main/datastore/record_io.h"

namespace qdx::data {
namespace {

constexpr int kCurrentLayoutVersion = 4000;
constexpr int kSecondOlderLayoutVersion = 3031;
constexpr int kMaxRows = kIntensityRows;  // 0..9 rows, rows 0..8
constexpr const char* kKeyword = "H_KYODO";

// One row: upper level, lower level, intensity at the upper end, at the lower end.
void row_items(RecordIo& io, BandValues& level, BandValues& intensity, int row) {
  io.real(level[row][0]);
  io.real(level[row][1]);
  io.real(intensity[row][0]);
  io.real(intensity[row][1]);
}

void case_lines(RecordIo& io, PressureIntensity& c) {
  for (int face = 0; face < 2; ++face) {
    io.count(c.band_count[face], kMaxRows);
    io.end_line();
    for (int row = 0; row < c.band_count[face]; ++row) {
      row_items(io, c.band_level[face], c.band_intensity[face], row);
      io.end_line();
    }
  }
  for (auto& point : c.point_uplift) {
    io.real(point[0][0]);  // bottom, sea side
    io.real(point[0][1]);  // bottom, harbour side
    io.real(point[1][0]);  // crown, sea side
    io.real(point[1][1]);  // crown, harbour side
    io.end_line();
  }
  io.integer(c.buoyancy_mode);
  io.real(c.line_level[0]);
  io.real(c.line_level[1]);
  io.end_line();
}

void table_lines(RecordIo& io, IntensityData& t) {
  for (auto* table : {&t.wave_intensity_table, &t.tsunami_intensity_table})
    for (int c = 0; c < kUsedIntensityCases; ++c) case_lines(io, (*table)[c]);
}

// A case of the older layouts: its row count and rows, then the bottom
// uplift and how it is spread over the check points.
void legacy_case(RecordIo& io, LegacyIntensity& c) {
  io.count(c.band_count, kMaxRows);
  for (int row = 0; row < c.band_count; ++row) row_items(io, c.band_level, c.band_intensity, row);
  io.real(c.uplift_value);
  io.real(c.uplift_mode);
}

void read_second_older_layout(RecordIo& io, IntensityData& t) {
  for (int c = 0; c < kUsedIntensityCases; ++c) {
    legacy_case(io, t.legacy_intensity_table[c]);
    int16_t dropped = 0;
    io.integer(dropped);
  }
}

// Cases come with their number, in any order; a case that does not come
// keeps what it held.
void read_keyword_layout(text::FieldReader& r, IntensityData& t) {
  if (r.text() != kKeyword) return;
  RecordReader io(r);
  while (!r.at_end()) {
    int16_t c = read_checked(r, 0, kIntensityCases - 1);
    legacy_case(io, t.legacy_intensity_table[c]);
  }
}

}  // namespace

void write_intensity_file(text::FieldWriter& w, const DesignData& data) {
  RecordWriter io(w);
  table_lines(io, const_cast<IntensityData&>(data.intensity));
}

void read_intensity_file(text::FieldReader& r, DesignData& data, int version) {
  RecordReader io(r);
  if (version >= kCurrentLayoutVersion)
    table_lines(io, data.intensity);
  else if (version >= kSecondOlderLayoutVersion)
    read_second_older_layout(io, data.intensity);
  else if (version >= kFirstVersionWithIntensityFile)
    read_keyword_layout(r, data.intensity);
}

}  // namespace qdx::data
