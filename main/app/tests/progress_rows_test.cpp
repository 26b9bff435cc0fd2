// The rows of the progress window: every line of the engine keeps its own
// row, a new run's header empties the stages of the one before, and a line
// of no known form still shows.
#include "main/app/progress_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qdx::app {
namespace {

// The non-empty rows after the lines, by row number.
std::map<int, std::string> rows_after(const std::vector<std::string>& lines) {
  ProgressRows rows;
  for (const std::string& l : lines) rows.put(l);
  std::map<int, std::string> out;
  for (int r = 0; r < ProgressRows::kRows; ++r)
    if (!rows.text(r).empty()) out[r] = rows.text(r);
  return out;
}

TEST(ProgressRows, EachLineKeepsItsRow) {
  const std::string file = "処理FILE [a.MJ2]", project = "業務名称 [港]";
  const std::string wave = "波圧・揚圧力の算定        ", weight = "壁体重量の算定            ";
  const std::string report = "帳票作成                  ";
  const std::string range = "水位トライアル  計算範囲 [0.00]～[60.00]";
  const std::string t1 = "  計算時刻 [   1.00]   前面水位 [ +1.000]   背面水位 [ +0.500]    ";
  const std::string t2 = "  計算時刻 [   2.00]   前面水位 [ +1.100]   背面水位 [ +0.400]    ";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::map<int, std::string> rows;
  } table[] = {
      {"stages build up under the header", {file, project, wave, weight, report},
       {{0, file}, {1, project}, {2, wave}, {3, weight}, {9, report}}},
      {"a header empties the stages before it", {file, project, wave, weight, file}, {{0, file}, {1, project}}},
      {"a trial step replaces the time line only", {file, project, range, t1, file, project, range, t2},
       {{0, file}, {1, project}, {10, range}, {11, t2}}},
      {"a line of another form", {file, "ケース 1", "ケース 2"}, {{0, file}, {12, "ケース 2"}}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rows_after(c.lines), c.rows);
  }
}

TEST(ProgressRows, RowsStandWhereTheWindowDrawsThem) {
  // Header at (30, 25) and (30, 50); stage n at (50, 75 + 25 n); the
  // trial's range and time at (30, 100) and (30, 125).
  std::vector<std::pair<int, int>> want{{30, 25}, {30, 50}};
  for (int n = 1; n <= 8; ++n) want.emplace_back(50, 75 + 25 * n);
  want.emplace_back(30, 100);
  want.emplace_back(30, 125);
  for (size_t r = 0; r < want.size(); ++r) {
    EXPECT_EQ(ProgressRows::left(static_cast<int>(r)), want[r].first) << r;
    EXPECT_EQ(ProgressRows::top(static_cast<int>(r)), want[r].second) << r;
  }
}

}  // namespace
}  // namespace qdx::app
