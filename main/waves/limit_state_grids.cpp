#include "main/waves/limit_state_grids.h"

#include <algorithm>

#include "main/waves/basic_wave_cells.h"
#include "main/waves/limit_state_cells.h"
#include "main/waves/wave_grid_layout.h"

namespace qdx::waves {

namespace {

// Column 0 and the Hmax column are a little wider than the screen was laid
// out with: the installed fonts cut "終局限界／H.W.L." at 1500 and "Hmax(m)" at 800.
const GridColumn kNamiC[kNamiCCols] = {
    {"", 1600, true, nullptr, nullptr},
    {"潮位(m)", 800, false, nullptr, nullptr},
    {"砕波影響の有無", 1000, true, kBreakingList, kBreakingTip},
    {"波高H1/3(m)", 800, false, nullptr, "HD = 1.8･H1/3"},
    {"波高Hmax(m)", 900, false, nullptr, "HD = Hmax"},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 800, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 800, false, nullptr, nullptr},
    {" A位置   標高(m)", 800, false, nullptr, kAPositionTip},
    {" B位置   標高(m)", 0, false, nullptr, kBPositionTip},
    {"入射角β(度)", 700, false, nullptr, nullptr},
    {"衝撃砕波力の有無", 1100, true, kImpulsiveList, nullptr},
    {"衝撃砕波     水深ｈ    波長Ｌ", 960, false, kHlModeList, kHlModeTip},
    {"衝撃砕波水深ｈ", 860, false, nullptr, nullptr},
    {"衝撃砕波波長Ｌ", 860, false, nullptr, nullptr},
    {"λ計算", 1100, false, kLambdaModeList, kLambdaModeTip},
    {" 補正   係数  λ1", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ2", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ3", 700, false, nullptr, kLambdaTip},
};

const GridLock kNamiCLocks[] = {
    {6, 5, "L直接入力"},  {7, 5, "Tより計算"},  {12, 11, "考慮しない"}, {13, 11, "考慮しない"},
    {14, 11, "考慮しない"}, {13, 12, "基本値"},   {14, 12, "基本値"},     {16, 15, "自動計算"},
    {17, 15, "自動計算"},  {18, 15, "自動計算"},
};

const GridColumn kNamiD[kNamiDCols] = {
    {"", 1600, true, nullptr, nullptr},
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

const GridLock kNamiDLocks[] = {{5, 4, "L直接入力"}, {6, 4, "Tより計算"}};

const GridColumn kNamiE[kNamiECols] = {
    {"No.", 400, true, nullptr, nullptr},
    {"砕波影響の有無", 1000, true, kBreakingList, kBreakingTip},
    {"波高H1/3(m)", 800, false, nullptr, nullptr},
    {"波高Hmax(m)", 900, false, nullptr, nullptr},  // as in "NAMI_C"
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"  周期     Ｔ(s)", 800, false, nullptr, nullptr},
    {"  波長     Ｌ(m)", 800, false, nullptr, nullptr},
    {" A位置   標高(m)", 800, false, nullptr, kAPositionTip},
    {" B位置   標高(m)", 0, false, nullptr, kBPositionTip},
    {"入射角β(度)", 700, true, nullptr, nullptr},
    {"衝撃砕波力の有無", 1100, false, kImpulsiveList, nullptr},
    {"衝撃砕波     水深ｈ    波長Ｌ", 960, false, kHlModeList, kHlModeTip},
    {"衝撃砕波水深ｈ", 860, false, nullptr, nullptr},
    {"衝撃砕波波長Ｌ", 860, false, nullptr, nullptr},
    {"λ計算", 1100, false, kLambdaModeList, kLambdaModeTip},
    {" 補正   係数  λ1", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ2", 700, false, nullptr, kLambdaTip},
    {" 補正   係数  λ3", 700, false, nullptr, kLambdaTip},
};

const GridLock kNamiELocks[] = {
    {5, 4, "L直接入力"},    {6, 4, "Tより計算"},    {11, 10, "考慮しない"}, {12, 10, "考慮しない"},
    {13, 10, "考慮しない"}, {12, 11, "基本値"},     {13, 11, "基本値"},     {15, 14, "自動計算"},
    {16, 14, "自動計算"},   {17, 14, "自動計算"},
};

const GridColumn kNamiF[kNamiFCols] = {
    {"No.", 400, true, nullptr, nullptr},
    {"有義波高H1/3 (m)", 0, false, nullptr, "設計波高HD"},
    {"5波高沖の区間の最大波高 (m)", 0, false, nullptr, kMax5hTip},
    {"波長SW", 1100, true, kWavelengthList, nullptr},
    {"    周期      Ｔ(s)", 0, false, nullptr, nullptr},
    {"    波長      Ｌ(m)", 0, false, nullptr, nullptr},
    {"  波圧式    係数α1", 0, false, nullptr, kAlpha1Tip},
    {"  波圧式    係数α2", 0, false, nullptr, kAlpha2Tip},
    {"入射角β(度)", 700, false, nullptr, nullptr},
};

const GridLock kNamiFLocks[] = {{4, 3, "L直接入力"}, {5, 3, "Tより計算"}};

}  // namespace

void build_limit_state_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                            std::function<void(const std::string&)> tip_target) {
  const bool harbour = standard == kHarbour;
  const int count = limit_state_cols(standard);
  const WaveGridFrame frame =
      harbour ? WaveGridFrame{kNamiC, count, kNamiCLocks, kLimitStateCaseRows, 1, 270, false, false, "NAMI_C", 1, -1, -1}
              : WaveGridFrame{kNamiD, count, kNamiDLocks, kLimitStateCaseRows, 1, 270, false, false, "NAMI_D", 0, 100, 3};
  set_up_wave_grid(grid, frame, std::move(tip_target));
  for (int slot = 0; slot < kLimitStateCaseRows; ++slot)
    grid.set_row_text(slot + 1, row_text(limit_state_row_cells(c, standard, slot)));
  grid.set_redraw(true);
  grid.set_visible(true);
}

void build_fatigue_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                        std::function<void(const std::string&)> tip_target) {
  const bool harbour = standard == kHarbour;
  const int count = fatigue_cols(standard);
  const WaveGridFrame frame =
      harbour ? WaveGridFrame{kNamiE, count, kNamiELocks, kFatigueRankRows, 1, 250, true, true, "NAMI_E", 0, -1, -1}
              : WaveGridFrame{kNamiF, count, kNamiFLocks, kFatigueRankRows, 1, 250, true, true, "NAMI_F", 0, 100, 2};
  set_up_wave_grid(grid, frame, std::move(tip_target));
  const int ranks = std::clamp<int>(c.fatigue_wave_count, 0, kFatigueRankRows);
  for (int band = 0; band < ranks; ++band)
    grid.set_row_text(band + 1, row_text(fatigue_row_cells(c, standard, band)));
}

}  // namespace qdx::waves
