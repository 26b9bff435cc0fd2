// The three kinds of other-force grid: the 24 grids of screen 2 "他外力"
// and the grids of the limit-state and water-level-trial editor. They share
// the first nine columns (No., name, V, H, X, Y, moment switch, MV, MH);
// the screen and the trial add four factor columns; then one column per
// check point.
#pragma once

#include <string>
#include <vector>

namespace qdx::loads {

enum class ForceGrid { Screen, LimitState, Trial };

struct ForceColumn {
  std::string header;  // "\n" breaks the header cell's line
  double width;        // twips
  std::string format;  // the grid's number format, empty for none
  std::string tip;     // help text of the column, empty for none
};

// Columns of the grids' fixed layout.
enum ForceCol {
  kColNo = 0,
  kColName = 1,
  kColV = 2,
  kColH = 3,
  kColX = 4,
  kColY = 5,
  kColMomentMode = 6,
  kColMV = 7,
  kColMH = 8,
  kColFactor1 = 9,  // factors 1..4 in columns 9..12 where the grid has them
};

struct ForceGridSpec {
  std::string name;            // the grid's kind name
  int data_rows;               // rows below the header
  bool factor_columns;         // columns 9..12 hold factors 1..4
  int moment_decimals;         // decimals of MV and MH in the row texts
  bool all_point_columns;      // every check-point slot has a column
  double header_height;        // twips
  std::vector<ForceColumn> columns;  // the columns before the check points

  int first_point_col() const { return static_cast<int>(columns.size()); }
};

const ForceGridSpec& force_grid_spec(ForceGrid kind);

// The moment switch's texts: mode 0 and 1.
inline constexpr const char* kMomentComputed = "計算値";
inline constexpr const char* kMomentEntered = "入力値";
inline constexpr const char* kMomentList = "計算値|入力値";

// A check-point column: width, format and help text.
inline constexpr double kPointColWidth = 270;
inline constexpr const char* kPointFormat = "0";
inline constexpr const char* kPointTip = "登録済の各検討点で、1:考慮する or 0:考慮しない を設定して下さい。";

// The header of check point k: "a", "b", ... with style 0, else "1", "2", ...
std::string point_label(int k, int point_label_style);

}  // namespace qdx::loads
