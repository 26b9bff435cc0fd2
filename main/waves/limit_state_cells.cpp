#include "main/waves/limit_state_cells.h"

#include "main/waves/basic_wave_cells.h"
#include "main/waves/cell_values.h"
#include "platform/text/number_text.h"

namespace qdx::waves {

namespace {

}  // namespace

int limit_state_cols(int standard) { return standard == kHarbour ? kNamiCCols : kNamiDCols; }
int fatigue_cols(int standard) { return standard == kHarbour ? kNamiECols : kNamiFCols; }

std::vector<std::string> limit_state_row_cells(const data::ConditionsData& c, int standard, int row_case) {
  const size_t s = at(row_case);
  std::vector<std::string> row{kLimitStateTitles[s], number(c.ls_tide_level[s])};
  if (standard == kHarbour) {
    row.push_back(list_entry(kBreakingList, c.ls_breaking_effect[s] - 1));
    row.push_back(number(c.ls_wave_h13[s]));
    row.push_back(number(c.ls_wave_hmax[s]));
    row.push_back(list_entry(kWavelengthList, c.ls_wave_length_input[s]));
    row.push_back(number(c.ls_wave_period[s]));
    row.push_back(number(c.ls_wave_length[s]));
    row.push_back(number(c.ls_ground_hb[s]));
    row.push_back(number(c.ls_ground_h[s]));
    row.push_back(number(c.ls_incidence_angle[s]));
    row.push_back(list_entry(kImpulsiveList, c.ls_impulsive_breaking[s]));
    row.push_back(list_entry(kHlModeList, c.ls_impulsive_hl_mode[s]));
    row.push_back(number(c.ls_impulsive_depth[s]));
    row.push_back(number(c.ls_impulsive_wavelength[s]));
    row.push_back(list_entry(kLambdaModeList, c.ls_lambda_mode[s]));
    for (int k = 0; k < 3; ++k) row.push_back(number(c.ls_lambda_factors[at(k)][s]));
    return row;
  }
  row.push_back(number(c.ls_wave_h13[s]));
  row.push_back(number(c.ls_max_wave_height_5h[s]));
  row.push_back(list_entry(kWavelengthList, c.ls_wave_length_input[s]));
  row.push_back(number(c.ls_wave_period[s]));
  row.push_back(number(c.ls_wave_length[s]));
  row.push_back(number(c.ls_pressure_alpha1[s]));
  row.push_back(number(c.ls_pressure_alpha2[s]));
  row.push_back(number(c.ls_incidence_angle[s]));
  return row;
}

void collect_limit_state_row(data::ConditionsData& c, int standard, int row_case,
                             const std::function<std::string(int col)>& cell) {
  const size_t s = at(row_case);
  auto num = [&](int col) { return cell_number(cell(col)); };
  c.ls_tide_level[s] = num(1);
  if (standard == kHarbour) {
    c.ls_breaking_effect[s] = breaking_code(cell(2));
    c.ls_wave_h13[s] = num(3);
    c.ls_wave_hmax[s] = num(4);
    c.ls_wave_length_input[s] = wavelength_code(cell(5));
    c.ls_wave_period[s] = num(6);
    c.ls_wave_length[s] = num(7);
    c.ls_ground_hb[s] = num(8);
    c.ls_ground_h[s] = num(9);
    c.ls_incidence_angle[s] = num(10);
    c.ls_impulsive_breaking[s] = impulsive_code(cell(11));
    c.ls_impulsive_hl_mode[s] = hl_mode_code(cell(12));
    c.ls_impulsive_depth[s] = num(13);
    c.ls_impulsive_wavelength[s] = num(14);
    c.ls_lambda_mode[s] = lambda_mode_code(cell(15));
    for (int k = 0; k < 3; ++k) c.ls_lambda_factors[at(k)][s] = num(16 + k);
    return;
  }
  c.ls_wave_h13[s] = num(2);
  c.ls_max_wave_height_5h[s] = num(3);
  c.ls_wave_length_input[s] = wavelength_code(cell(4));
  c.ls_wave_period[s] = num(5);
  c.ls_wave_length[s] = num(6);
  c.ls_pressure_alpha1[s] = num(7);
  c.ls_pressure_alpha2[s] = num(8);
  c.ls_incidence_angle[s] = num(9);
}

std::vector<std::string> fatigue_row_cells(const data::ConditionsData& c, int standard, int band) {
  const size_t b = at(band);
  std::vector<std::string> row{std::to_string(band + 1)};
  if (standard == kHarbour) {
    row.push_back(list_entry(kBreakingList, c.fatigue_breaking_effect[b] - 1));
    row.push_back(number(c.fatigue_h13[b]));
    row.push_back(number(c.fatigue_hmax[b]));
    row.push_back(list_entry(kWavelengthList, c.fatigue_wave_length_input[b]));
    row.push_back(number(c.fatigue_wave_period[b]));
    row.push_back(number(c.fatigue_wave_length[b]));
    row.push_back(number(c.fatigue_ground_hb[b]));
    row.push_back(number(c.fatigue_ground_h[b]));
    row.push_back(number(c.fatigue_incidence_angle[b]));
    row.push_back(list_entry(kImpulsiveList, c.fatigue_impulsive[b]));
    row.push_back(list_entry(kHlModeList, c.fatigue_impulsive_hl_mode[b]));
    row.push_back(number(c.fatigue_impulsive_depth[b]));
    row.push_back(number(c.fatigue_impulsive_wavelength[b]));
    row.push_back(list_entry(kLambdaModeList, c.fatigue_lambda_mode[b]));
    for (int k = 0; k < 3; ++k) row.push_back(number(c.fatigue_lambda_factors[at(k)][b]));
    return row;
  }
  row.push_back(number(c.fatigue_h13[b]));
  row.push_back(number(c.fatigue_max_wave_height_5h[b]));
  row.push_back(list_entry(kWavelengthList, c.fatigue_wave_length_input[b]));
  row.push_back(number(c.fatigue_wave_period[b]));
  row.push_back(number(c.fatigue_wave_length[b]));
  row.push_back(number(c.fatigue_alpha1[b]));
  row.push_back(number(c.fatigue_alpha2[b]));
  row.push_back(number(c.fatigue_incidence_angle[b]));
  return row;
}

void collect_fatigue_row(data::ConditionsData& c, int standard, int band,
                         const std::function<std::string(int col)>& cell) {
  const size_t b = at(band);
  auto num = [&](int col) { return cell_number(cell(col)); };
  if (standard == kHarbour) {
    c.fatigue_breaking_effect[b] = breaking_code(cell(1));
    c.fatigue_h13[b] = num(2);
    c.fatigue_hmax[b] = num(3);
    c.fatigue_wave_length_input[b] = wavelength_code(cell(4));
    c.fatigue_wave_period[b] = num(5);
    c.fatigue_wave_length[b] = num(6);
    c.fatigue_ground_hb[b] = num(7);
    c.fatigue_ground_h[b] = num(8);
    c.fatigue_incidence_angle[b] = num(9);
    c.fatigue_impulsive[b] = impulsive_code(cell(10));
    c.fatigue_impulsive_hl_mode[b] = hl_mode_code(cell(11));
    c.fatigue_impulsive_depth[b] = num(12);
    c.fatigue_impulsive_wavelength[b] = num(13);
    c.fatigue_lambda_mode[b] = lambda_mode_code(cell(14));
    for (int k = 0; k < 3; ++k) c.fatigue_lambda_factors[at(k)][b] = num(15 + k);
    return;
  }
  c.fatigue_h13[b] = num(1);
  c.fatigue_max_wave_height_5h[b] = num(2);
  c.fatigue_wave_length_input[b] = wavelength_code(cell(3));
  c.fatigue_wave_period[b] = num(4);
  c.fatigue_wave_length[b] = num(5);
  c.fatigue_alpha1[b] = num(6);
  c.fatigue_alpha2[b] = num(7);
  c.fatigue_incidence_angle[b] = num(8);
}

}  // namespace qdx::waves
