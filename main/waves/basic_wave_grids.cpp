#include "main/waves/basic_wave_grids.h"

#include "main/waves/basic_wave_cells.h"

namespace qdx::waves {

namespace {

struct Column {
  const char* header;
  double width;       // 0: the default width
  bool centred;
  const char* list;   // drop-down entries, or nullptr
  const char* tip;    // nullptr: none
};

struct Lock {
  int locked, key;
  const char* text;
};

const char* const kLambdaTip =
    "通常λ1～λ3=1.0  消波ブロック被覆時λ1=λ3=0.8,λ2=0  直立消波ケーソン/直立消波ブロックλ1=λ3=1.0,λ2=0";

const Column kNamiA[kNamiACols] = {
    {"", 1100, false, nullptr, nullptr},
    {"潮位(m)", 0, false, nullptr, nullptr},
    {"砕波影響の有無", 1100, true, kBreakingList, "砕波影響を受けない場合「HD = 1.8･H1/3」、受ける場合「HD = Hmax」"},
    {"波高H1/3(m)", 0, false, nullptr, nullptr},
    {"波高Hmax(m)", 0, false, nullptr, nullptr},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 0, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 0, false, nullptr, nullptr},
    {" A位置   標高(m)", 0, false, nullptr, "直立壁前面から沖側へ有義波高の５倍離れた地点での海底高さ"},
    {" B位置   標高(m)", 0, false, nullptr, "直立壁の前面における水深ｈでの海底高さ"},
    {"入射角β(度)", 700, false, nullptr, nullptr},
    {"衝撃砕波力の有無", 1100, true, kImpulsiveList, nullptr},
    {"衝撃砕波     水深ｈ    波長Ｌ", 960, false, kHlModeList,
     "衝撃砕波力で使用するｈ,Ｌ  基本値：波圧式で使用するｈ,Ｌを使用　専用値：入力したｈ,Ｌを使用"},
    {"衝撃砕波水深ｈ", 860, false, nullptr, nullptr},
    {"衝撃砕波波長Ｌ", 860, false, nullptr, nullptr},
    {"λ計算\r\n(消波ブロック被覆時)", 1100, false, kLambdaModeList,
     "自動計算：消波ブロック被覆時のλ計算を行います。λ1：Hmax/hの値より計算、λ2=0.0、λ3=λ1"},
    {" 補正   係数  λ1", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ2", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ3", 700, false, nullptr, kLambdaTip},
};

const Lock kNamiALocks[] = {
    {6, 5, "L直接入力"},  {7, 5, "Tより計算"},  {12, 11, "考慮しない"}, {13, 11, "考慮しない"},
    {14, 11, "考慮しない"}, {13, 12, "基本値"},   {14, 12, "基本値"},     {16, 15, "自動計算"},
    {17, 15, "自動計算"},  {18, 15, "自動計算"},
};

const Column kNamiB[kNamiBCols] = {
    {"", 1100, false, nullptr, nullptr},
    {"潮位(m)", 0, false, nullptr, nullptr},
    {"有義波高H1/3 (m)", 0, false, nullptr, "直立壁前面水深における進行波としての有義波高"},
    {"5波高沖の区間の最大波高 (m)", 0, false, nullptr,
     "壁体前面から5波高沖までの区間の最大波高  砕波、消波工で被覆、直立消波、遊水部付き、潜堤の場合に使用します。"},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 0, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 0, false, nullptr, nullptr},
    {" 波圧式  係数α1", 0, false, nullptr,
     "砕波帯での波圧式の係数α  pb＝α･ω･H (重複波) 及び p＝α･ω･Ｈ･cosβ^2 (砕波:β＜45°)"},
    {" 波圧式  係数α2", 0, false, nullptr, "砕波帯での波圧式の係数α  p＝α･ω･Ｈ (砕波:β≧45°)"},
    {"入射角β(度)", 700, false, nullptr, nullptr},
};

const Lock kNamiBLocks[] = {{5, 4, "L直接入力"}, {6, 4, "Tより計算"}};

void lay_out_columns(ui::XqvGrid& grid, const Column* columns, int count) {
  for (int col = 0; col < count; ++col) {
    const Column& k = columns[col];
    grid.set_text(0, col, k.header);
    if (k.centred) grid.set_col_alignment(col, ui::Align::Center);
    grid.set_fixed_alignment(col, ui::Align::Center);
  }
  grid.set_default_row_height(250);
  grid.set_row_height(0, 750);
  // A rebuild starts from every column shown, so that the widths read back
  // below count the column the fishing-port grid hides.
  for (int col = 0; col < count; ++col) grid.set_col_visible(col, true);
  for (int col = 0; col < count; ++col)
    grid.set_col_width(col, columns[col].width > 0 ? columns[col].width : kDefaultColumnWidth);
  for (int col = 0; col < count; ++col) {
    if (!columns[col].list) continue;
    grid.set_col_kind(col, ui::XqvGrid::DropDown);
    grid.set_col_list(col, columns[col].list);
  }
}

}  // namespace

void build_basic_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                      std::function<void(const std::string&)> tip_target) {
  const bool harbour = standard == kHarbour;
  const Column* columns = harbour ? kNamiA : kNamiB;
  const int count = basic_cols(standard);
  grid.set_redraw(false);
  grid.set_rows(kBasicRows + 1);
  grid.set_cols(count);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(2);
  lay_out_columns(grid, columns, count);
  grid.clear_locks();
  if (harbour)
    for (const Lock& l : kNamiALocks) grid.add_lock(l.locked, l.key, l.text);
  else
    for (const Lock& l : kNamiBLocks) grid.add_lock(l.locked, l.key, l.text);
  grid.set_row_editing(false);
  grid.set_name(harbour ? "NAMI_A" : "NAMI_B");
  grid.set_option_flag(harbour ? 1 : 0);
  if (!harbour) {
    double sum = 0;
    for (int col = 0; col < count; ++col) sum += grid.col_width(col);
    grid.resize(sum + 130, grid.height());
  }
  for (int col = 0; col < count; ++col)
    if (columns[col].tip) grid.set_col_tip(col, columns[col].tip);
  grid.set_tip_target(std::move(tip_target));
  grid.set_show_tips(true);
  if (!harbour) grid.set_col_visible(3, false);
  for (int slot = 0; slot < kBasicRows; ++slot) {
    grid.set_row_text(slot + 1, row_text(basic_row_cells(c, standard, slot)));
    // The name on its own: the row text has its control characters blanked.
    grid.set_text(slot + 1, 0, c.tide_name[static_cast<size_t>(slot)]);
  }
  grid.set_redraw(true);
  grid.set_visible(true);
}

}  // namespace qdx::waves
