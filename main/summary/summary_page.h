// The results summary's table: 12 pages × 5 sections of SummaryPage
// records with the state of the summary beside them, and the names that
// its window and outputs show. A page holds up to two load cases of one
// water level (columns 0 and 1); a section is one ground section of the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "main/datastore/conditions.h"
#include "shared/codes.h"

namespace qdx::summary {

constexpr int kSummaryPages = 12;
constexpr int kSummarySections = kGroundSections;
constexpr int kColumns = 2;
constexpr int kRows = 3;  // bearing rows and slip rows

template <typename T>
using PerPoint = std::array<std::array<T, kCheckPoints>, kColumns>;  // [column][check point]
template <typename T>
using PerRow = std::array<std::array<T, kRows>, kColumns>;  // [column][row]

// One result line of a check point as the file holds it.
struct FactorLine {
  double slide = 0, slide_required = 0;
  int16_t slide_judge = 0;
  double overturn = 0, overturn_required = 0;
  int16_t overturn_judge = 0;
  bool operator==(const FactorLine&) const = default;
};

struct SummaryPage {
  int16_t TideSlot = 0;
  double TideElevation = 0;
  std::array<int16_t, kColumns> Pattern{-1, -1};  // -1: the column is empty
  std::array<double, kCheckPoints> PointX{}, PointY{};
  PerPoint<double> SlideValue{}, SlideRequired{};
  PerPoint<int16_t> SlideJudge{};
  PerPoint<double> OverturnValue{}, OverturnRequired{};
  PerPoint<int16_t> OverturnJudge{};
  PerPoint<FactorLine> LineSF{}, LinePF{};
  PerPoint<int16_t> BackfillCode{};
  PerPoint<double> BackfillSlideValue{}, BackfillSlideRequired{};
  PerPoint<int16_t> BackfillSlideJudge{};
  PerPoint<double> BackfillOverturnValue{}, BackfillOverturnRequired{};
  PerPoint<int16_t> BackfillOverturnJudge{};
  PerPoint<int16_t> CellularFlag{};
  PerPoint<double> CellularValue{}, CellularRequired{};
  int16_t BearingRowCount = 0;
  std::array<double, kRows> BearingLevel{};
  PerRow<double> BearingP1{}, BearingP2{}, BearingWidth{}, BearingAllowable{};
  std::array<std::string, kRows> BearingCaption, BearingLevelCaption;
  int16_t EccentricMask = 0;
  std::array<double, kColumns> EccentricF{}, EccentricFa{};
  std::string EccentricCaption;
  PerRow<double> SlipF{}, SlipFa{};
  std::array<std::string, kRows> SlipCaption;
  // 1: the ground rows give the reaction qg; kBearingNotMade: not checked.
  std::array<int16_t, kColumns> ReactionKind{};

  bool column_empty(int k) const { return Pattern[static_cast<size_t>(k)] == -1; }
  bool operator==(const SummaryPage&) const = default;
};

// Names the window and the outputs show, taken from the settings of the run.
struct SummaryNames {
  std::array<std::string, kTideSlots> tide_name;
  data::LoadCaseNames load_case_names;
  int16_t point_label_style = 0;  // 0 "a点", 1 "Sec.1"
  bool operator==(const SummaryNames&) const = default;
};

struct Summary {
  std::array<std::array<SummaryPage, kSummarySections>, kSummaryPages> Pages{};
  int16_t PointCount = 0;
  int16_t GroundCount = 0;
  int16_t SectionCount = 0;
  int16_t PageCount = 0;
  std::string RunFileName;
  std::array<int16_t, 3> RunDate{};
  std::array<int16_t, 3> RunTime{};
  int16_t DesignStandard = 0;
  int16_t StraightSlipLoaded = 0;
  int16_t PointNaming = 0;
  std::string PointPrefix;
  int16_t ReportDecimals = 0;
  // 1 partial-factor method, as the run's result file says.
  int16_t PartialFactorMethod = 0;
  SummaryNames names;

  SummaryPage& page(int p, int s) { return Pages[static_cast<size_t>(p)][static_cast<size_t>(s)]; }
  const SummaryPage& page(int p, int s) const { return Pages[static_cast<size_t>(p)][static_cast<size_t>(s)]; }
};

// A factor or value from about this size on counts as given (the window takes
// it at or above, the report and the loading above, as each was written).
inline constexpr double kGiven = 0.0001;

// An int row or column number as the page's tables take it.
inline size_t table_index(int v) { return static_cast<size_t>(v); }

// The wall-base row (row 0) of a case that no ground reaction carries (its
// resultant at the toe or outside the base, or the wall lifted): the engine
// writes its toe pressure p1 as 0 (a reaction it forms has p1 of 0.001 or
// more) and the pressure has no bound. The row shows "∞" and fails its allowable toe pressure.
inline bool toe_pressure_unbounded(const SummaryPage& pg, int column, int row) {
  if (row != 0 || pg.column_empty(column)) return false;
  const double p1 = pg.BearingP1[table_index(column)][0];
  return p1 < kGiven && p1 > -kGiven;
}

// Letter of a section: "A" for 0, "B" for 1 and so on.
inline std::string section_letter(int s) { return std::string(1, static_cast<char>('A' + s)); }

}  // namespace qdx::summary
