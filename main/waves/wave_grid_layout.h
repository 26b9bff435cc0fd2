// The frame of a wave grid given as tables: one row per column (header,
// width, alignment, drop-down list, tip) and the conditional locks. The six
// wave grids of the screen are laid out from such tables by the routines
// here.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/ui/grids.h"

namespace qdx::waves {

// Width of the columns the grid tables give no width of their own.
constexpr double kDefaultColumnWidth = 900;

// Tip texts that several of the grids show.
inline constexpr const char* kAPositionTip = "直立壁前面から沖側へ有義波高の５倍離れた地点での海底高さ";
inline constexpr const char* kBPositionTip = "直立壁の前面における水深ｈでの海底高さ";
inline constexpr const char* kHlModeTip =
    "衝撃砕波力で使用するｈ,Ｌ  基本値：波圧式で使用するｈ,Ｌを使用　専用値：入力したｈ,Ｌを使用";
inline constexpr const char* kLambdaModeTip =
    "自動計算：消波ブロック被覆時のλ計算を行います。λ1：Hmax/hの値より計算、λ2=0.0、λ3=λ1";
inline constexpr const char* kLambdaTip =
    "通常λ1～λ3=1.0  消波ブロック被覆時λ1=λ3=0.8,λ2=0  直立消波ケーソン/直立消波ブロックλ1=λ3=1.0,λ2=0";
inline constexpr const char* kBreakingTip = "｢受けない｣ HD = 1.8･H1/3    ｢受ける｣ HD = Hmax";
inline constexpr const char* kMax5hTip =
    "壁体前面から5波高沖までの区間の最大波高  砕波、消波工で被覆、直立消波、遊水部付き、潜堤の場合に使用します。";
inline constexpr const char* kAlpha1Tip =
    "砕波帯での波圧式の係数α  pb＝α･ω･H (重複波) 及び p＝α･ω･Ｈ･cosβ^2 (砕波:β＜45°)";
inline constexpr const char* kAlpha2Tip = "砕波帯での波圧式の係数α  p＝α･ω･Ｈ (砕波:β≧45°)";

struct GridColumn {
  const char* header;
  double width;      // 0: the default width
  bool centred;
  const char* list;  // drop-down entries, or nullptr
  const char* tip;   // nullptr: none
};

struct GridLock {
  int locked, key;
  const char* text;
};

// The grids are taller than the screen was laid out with by this much: their
// header row takes three lines of text.
constexpr double kExtraHeaderHeight = 150;

// Headers, alignments, row heights, widths and drop-down lists of columns
// 0 to count - 1. Every column is shown again, so that widths read back
// later count a column the grid hides.
void lay_out_columns(ui::XqvGrid& grid, const GridColumn* columns, int count, double default_row_height);
// Replaces the grid's locks by `locks`.
void set_locks(ui::XqvGrid& grid, std::span<const GridLock> locks);
// The grid's Width: the sum of its column widths as it reports them, plus
// `margin`.
void fit_width_to_columns(ui::XqvGrid& grid, double margin);
// The column tips of the table, shown in `tip_target`.
void set_tips(ui::XqvGrid& grid, const GridColumn* columns, int count,
              std::function<void(const std::string&)> tip_target);

// What tells the six wave grids apart when they are set up: their column
// table and locks, their size and their settings.
struct WaveGridFrame {
  const GridColumn* columns;
  int count;
  std::span<const GridLock> locks;
  int data_rows;
  int fixed_cols;
  double row_height;
  bool clear_first;
  bool row_editing;
  const char* name;
  int option_flag;
  double fit_margin;  // below 0: the width stays as the columns laid it out
  int hidden_col;     // -1: every column shown
};

// Sets a wave grid up from its frame with drawing suspended; the caller
// fills its rows and turns drawing back on.
void set_up_wave_grid(ui::XqvGrid& grid, const WaveGridFrame& frame,
                      std::function<void(const std::string&)> tip_target);

}  // namespace qdx::waves
