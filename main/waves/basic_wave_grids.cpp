#include "main/waves/basic_wave_grids.h"

#include "main/waves/basic_wave_cells.h"
#include "main/waves/wave_grid_layout.h"

namespace qdx::waves {

namespace {

const GridColumn kNamiA[kNamiACols] = {
    {"", 1100, false, nullptr, nullptr},
    {"潮位(m)", 0, false, nullptr, nullptr},
    {"砕波影響の有無", 1100, true, kBreakingList, "砕波影響を受けない場合「HD = 1.8･H1/3」、受ける場合「HD = Hmax」"},
    {"波高H1/3(m)", 0, false, nullptr, nullptr},
    {"波高Hmax(m)", 0, false, nullptr, nullptr},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 0, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 0, false, nullptr, nullptr},
    {" A位置   標高(m)", 0, false, nullptr, kAPositionTip},
    {" B位置   標高(m)", 0, false, nullptr, kBPositionTip},
    {"入射角β(度)", 700, false, nullptr, nullptr},
    {"衝撃砕波力の有無", 1100, true, kImpulsiveList, nullptr},
    {"衝撃砕波     水深ｈ    波長Ｌ", 960, false, kHlModeList, kHlModeTip},
    {"衝撃砕波水深ｈ", 860, false, nullptr, nullptr},
    {"衝撃砕波波長Ｌ", 860, false, nullptr, nullptr},
    {"λ計算\r\n(消波ブロック被覆時)", 1100, false, kLambdaModeList, kLambdaModeTip},
    {" 補正   係数  λ1", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ2", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ3", 700, false, nullptr, kLambdaTip},
};

const GridLock kNamiALocks[] = {
    {6, 5, "L直接入力"},  {7, 5, "Tより計算"},  {12, 11, "考慮しない"}, {13, 11, "考慮しない"},
    {14, 11, "考慮しない"}, {13, 12, "基本値"},   {14, 12, "基本値"},     {16, 15, "自動計算"},
    {17, 15, "自動計算"},  {18, 15, "自動計算"},
};

const GridColumn kNamiB[kNamiBCols] = {
    {"", 1100, false, nullptr, nullptr},
    {"潮位(m)", 0, false, nullptr, nullptr},
    {"有義波高H1/3 (m)", 0, false, nullptr, "直立壁前面水深における進行波としての有義波高"},
    {"5波高沖の区間の最大波高 (m)", 0, false, nullptr, kMax5hTip},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 0, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 0, false, nullptr, nullptr},
    {" 波圧式  係数α1", 0, false, nullptr, kAlpha1Tip},
    {" 波圧式  係数α2", 0, false, nullptr, kAlpha2Tip},
    {"入射角β(度)", 700, false, nullptr, nullptr},
};

const GridLock kNamiBLocks[] = {{5, 4, "L直接入力"}, {6, 4, "Tより計算"}};

}  // namespace

void build_basic_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                      std::function<void(const std::string&)> tip_target) {
  const bool harbour = standard == kHarbour;
  const WaveGridFrame frame =
      harbour ? WaveGridFrame{kNamiA, basic_cols(standard), kNamiALocks, kBasicRows, 2, 250, false, false, "NAMI_A", 1, -1, -1}
              : WaveGridFrame{kNamiB, basic_cols(standard), kNamiBLocks, kBasicRows, 2, 250, false, false, "NAMI_B", 0, 130, 3};
  set_up_wave_grid(grid, frame, std::move(tip_target));
  for (int slot = 0; slot < kBasicRows; ++slot) {
    grid.set_row_text(slot + 1, row_text(basic_row_cells(c, standard, slot)));
    // The name on its own: the row text has its control characters blanked.
    grid.set_text(slot + 1, 0, c.tide_name[static_cast<size_t>(slot)]);
  }
  grid.set_redraw(true);
  grid.set_visible(true);
}

}  // namespace qdx::waves
