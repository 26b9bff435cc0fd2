#include "main/conditions/partial_factor_boxes.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace qdx::conditions {

namespace {

// FactorColumn 1 .. 12 of screen row r.
double* screen_row(data::PartialFactorTable& t, int r) {
  if (r < 4) return (r == 0 ? t.pf_friction : r == 1 ? t.pf_wave_horizontal : r == 2 ? t.pf_wave_vertical : t.pf_uplift).data();
  if (r < 8) return t.pf_tide[static_cast<size_t>(r - 4)].data();
  if (r < 12) return t.pf_unit_weight[static_cast<size_t>(r - 8)].data();
  if (r == 12) return t.pf_seismic.data();
  if (r == 13) return t.pf_sliding_resistance.data();
  return t.pf_structure.data();
}

// The editable FactorColumns of each screen row, as bits 1 .. 12.
constexpr unsigned columns(std::initializer_list<int> list) {
  unsigned bits = 0;
  for (int c : list) bits |= 1u << c;
  return bits;
}
constexpr unsigned kLevelColumns = columns({1, 2, 3, 5, 6, 9, 10, 11});
constexpr unsigned kEditable[kPsfRows] = {
    columns({1, 5, 9}),
    columns({1, 2, 3, 4, 9, 10, 11, 12}),
    columns({1, 2, 3, 9, 10, 11}),
    columns({1, 2, 3, 9, 10, 11}),
    kLevelColumns, kLevelColumns, kLevelColumns, kLevelColumns,
    kLevelColumns, kLevelColumns, kLevelColumns, kLevelColumns,
    columns({5, 6, 8}),
    columns({9}),
    columns({1, 2, 5, 6, 9, 10}),
};

}  // namespace

std::array<double*, kPsfBoxes> psf_box_cells(data::PartialFactorTable& t) {
  std::array<double*, kPsfBoxes> cells{};
  int i = 0;
  for (int r = 0; r < kPsfRows; ++r)
    for (int c = 0; c < kPsfColumns; ++c) cells[static_cast<size_t>(i++)] = screen_row(t, r) + c + 1;
  for (data::SituationFactors* g :
       {&t.pf_slip_surcharge, &t.pf_slip_slice_weight, &t.pf_slip_tan_phi, &t.pf_slip_cohesion, &t.pf_slip_structure})
    for (int s = 0; s < 3; ++s) cells[static_cast<size_t>(i++)] = &(*g)[static_cast<size_t>(s)];
  for (double* f : {&t.pf_backfill_resistance, &t.pf_backfill_structure, &t.pf_cellular_structure})
    cells[static_cast<size_t>(i++)] = f;
  for (data::SituationFactors* g : {&t.pf_bearing_sand, &t.pf_bearing_clay})
    for (int s = 0; s < 3; ++s) cells[static_cast<size_t>(i++)] = &(*g)[static_cast<size_t>(s)];
  return cells;
}

bool psf_table_box_editable(int r, int c) {
  if (r < 0 || r >= kPsfRows || c < 0 || c >= kPsfColumns) return false;
  return (kEditable[r] >> (c + 1)) & 1u;
}

int psf_table_box_decimals(int index) { return index % 4 == 2 ? 3 : 2; }

std::string psf_text(double v, int index) { return text::format_fixed(v, psf_table_box_decimals(index)); }

PsfTexts psf_box_texts(data::PartialFactorTable& t) {
  PsfTexts texts;
  const auto cells = psf_box_cells(t);
  for (int i = 0; i < kPsfBoxes; ++i) texts[static_cast<size_t>(i)] = psf_text(*cells[static_cast<size_t>(i)], i < kPsfTableBoxes ? i : 0);
  return texts;
}

bool store_psf_boxes(const PsfTexts& texts, data::PartialFactorTable& t) {
  for (const std::string& s : texts)
    if (std::fabs(text::leading_real(s)) < 0.0001) return false;
  const auto cells = psf_box_cells(t);
  for (int i = 0; i < kPsfBoxes; ++i) *cells[static_cast<size_t>(i)] = text::leading_real(texts[static_cast<size_t>(i)]);
  for (double* row : {t.pf_friction.data(), t.pf_wave_horizontal.data(), t.pf_wave_vertical.data(), t.pf_uplift.data(),
                      t.pf_tide[0].data(), t.pf_tide[1].data(), t.pf_tide[2].data(), t.pf_tide[3].data(),
                      t.pf_unit_weight[0].data(), t.pf_unit_weight[1].data(), t.pf_unit_weight[2].data(),
                      t.pf_unit_weight[3].data(), t.pf_seismic.data(), t.pf_dynamic_pressure.data(),
                      t.pf_structure.data(), t.pf_sliding_resistance.data()})
    row[0] = 1.0;
  for (int c = 1; c <= 8; ++c) t.pf_dynamic_pressure[static_cast<size_t>(c)] = t.pf_seismic[static_cast<size_t>(c)];
  return true;
}

}  // namespace qdx::conditions
