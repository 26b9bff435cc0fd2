#include "main/waves/basic_wave_cells.h"

#include "main/waves/cell_values.h"
#include "platform/text/number_text.h"

namespace qdx::waves {

namespace {

}  // namespace

std::string list_entry(std::string_view list, int index) {
  if (index < 0) return {};
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t bar = list.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  size_t end = list.find('|', start);
  return std::string(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

int16_t breaking_code(std::string_view cell) { return cell == "受けない" ? 1 : 2; }
int16_t wavelength_code(std::string_view cell) { return cell == "Tより計算" ? 0 : 1; }
int16_t impulsive_code(std::string_view cell) { return cell == "考慮しない" ? 0 : 1; }
int16_t hl_mode_code(std::string_view cell) { return cell == "専用値" ? 1 : 0; }
int16_t lambda_mode_code(std::string_view cell) { return cell == "入力値" ? 0 : 1; }
double cell_number(std::string_view cell) { return text::leading_real(cell); }

int basic_cols(int standard) { return standard == kHarbour ? kNamiACols : kNamiBCols; }

std::vector<std::string> basic_row_cells(const data::ConditionsData& c, int standard, int slot) {
  const size_t s = at(slot);
  std::vector<std::string> row{c.tide_name[s], number(c.tide_level[s])};
  if (standard == kHarbour) {
    row.push_back(list_entry(kBreakingList, c.breaking_effect[s] - 1));
    row.push_back(number(c.wave_h13[s]));
    row.push_back(number(c.wave_hmax[s]));
    row.push_back(list_entry(kWavelengthList, c.wave_length_input[s]));
    row.push_back(number(c.wave_period[s]));
    row.push_back(number(c.wave_length[s]));
    row.push_back(number(c.ground_hb[s]));
    row.push_back(number(c.ground_h[s]));
    row.push_back(number(c.incidence_angle[s]));
    row.push_back(list_entry(kImpulsiveList, c.impulsive_breaking[s]));
    row.push_back(list_entry(kHlModeList, c.impulsive_hl_mode[s]));
    row.push_back(number(c.impulsive_depth[s]));
    row.push_back(number(c.impulsive_wavelength[s]));
    row.push_back(list_entry(kLambdaModeList, c.lambda_mode[s]));
    for (int k = 0; k < 3; ++k) row.push_back(number(c.lambda_values[at(k)][s]));
    return row;
  }
  row.push_back(number(c.wave_h13[s]));
  row.push_back(number(c.max_wave_height_5h[s]));
  row.push_back(list_entry(kWavelengthList, c.wave_length_input[s]));
  row.push_back(number(c.wave_period[s]));
  row.push_back(number(c.wave_length[s]));
  row.push_back(number(c.pressure_alpha1[s]));
  row.push_back(number(c.pressure_alpha2[s]));
  row.push_back(number(c.incidence_angle[s]));
  return row;
}

std::string row_text(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += '\t';
    for (char ch : cells[i]) out += (ch == '\t' || ch == '\r' || ch == '\n') ? ' ' : ch;
  }
  return out;
}

void collect_basic_row(data::ConditionsData& c, int standard, int slot, const std::function<std::string(int col)>& cell) {
  const size_t s = at(slot);
  auto num = [&](int col) { return cell_number(cell(col)); };
  if (standard == kHarbour) {
    c.breaking_effect[s] = breaking_code(cell(2));
    c.wave_h13[s] = num(3);
    c.wave_hmax[s] = num(4);
    c.wave_length_input[s] = wavelength_code(cell(5));
    c.wave_period[s] = num(6);
    c.wave_length[s] = num(7);
    c.ground_hb[s] = num(8);
    c.ground_h[s] = num(9);
    c.incidence_angle[s] = num(10);
    c.impulsive_breaking[s] = impulsive_code(cell(11));
    c.impulsive_hl_mode[s] = hl_mode_code(cell(12));
    c.impulsive_depth[s] = num(13);
    c.impulsive_wavelength[s] = num(14);
    c.lambda_mode[s] = lambda_mode_code(cell(15));
    for (int k = 0; k < 3; ++k) c.lambda_values[at(k)][s] = num(16 + k);
    return;
  }
  c.wave_h13[s] = num(2);
  c.max_wave_height_5h[s] = num(3);
  c.wave_length_input[s] = wavelength_code(cell(4));
  c.wave_period[s] = num(5);
  c.wave_length[s] = num(6);
  c.pressure_alpha1[s] = num(7);
  c.pressure_alpha2[s] = num(8);
  c.incidence_angle[s] = num(9);
}

}  // namespace qdx::waves
