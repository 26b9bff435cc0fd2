// The dynamic-water-pressure report: slots, design columns and their note,
// records by column status, the deducted crown part, dry faces, points
// without force and slots below the wall bottom.
#include <gtest/gtest.h>

#include "engine/pressure/tests/dousui_fixture.h"

namespace qdx::engine::testing {
namespace {

using Lines = std::vector<std::string>;

struct DousuiReport : DousuiOutputs {
  DousuiReport() { add_point(-6.0, -6.5); }
};

// Point a carries no force; point b is wet on the sea face only.
void fill_sea_face_only(DynamicPressureRecord& r) {
  r.ground_level[0] = -8, r.ground_level[1] = -7;
  r.depth_H[0] = 9.5, r.depth_H[1] = 8.5;
  r.face_wet[0] = 1;
  r.foot_y[1][0] = 7.5, r.foot_p[1][0] = 12.5, r.face_P[1][0] = 62.5, r.face_hd[1][0] = 3;
  r.face_z[1][0] = -3, r.face_arm[1][0] = 3, r.face_moment[1][0] = 187.5;
  r.net_P[1] = 62.5, r.net_moment[1] = 187.5;
}

// The crown 0.5 m under water, both faces wet to the same depth.
void fill_crown_submerged(DynamicPressureRecord& r) {
  r.crown_submerged = 1;
  for (int k = 0; k < 2; ++k) {
    r.ground_level[k] = -8, r.depth_H[k] = 9.5, r.face_wet[k] = 1;
    r.crown_y[k] = 0.5, r.crown_p[k] = 2, r.crown_P[k] = 0.5, r.crown_hd[k] = 0.2, r.crown_z[k] = 1.3;
    r.crown_arm[1][k] = 7.3, r.crown_moment[1][k] = 3.65;
    r.foot_y[1][k] = 8, r.foot_p[1][k] = 10, r.face_P[1][k] = 50, r.face_hd[1][k] = 3.2;
    r.face_z[1][k] = -3.7, r.face_arm[1][k] = 2.8, r.face_moment[1][k] = 140;
  }
  r.net_P[1] = 99, r.net_moment[1] = 272.7;
}

// The table of fill_sea_face_only for side 0: the harbour face of point b
// shows force and moment alone, point a its totals alone.
const Lines kSeaFaceTable = {
    "$0  MBM_DS02.PFM", "01   -8.000  ", "02    9.500  ", "03   -7.000  ", "04    8.500  ", "$0  1行.PFM",
    // 3 + point a (1) + point b (1 + 2 faces)
    "$R  7", "$0  1行.PFM", "00   検討点毎の動水圧 ", "$0  MBM_DS05.PFM",
    "$0  MBM_DS07.PFM", "01   a点( -3.000m)", "04    0.000", "07     0.000",
    "$0  MBM_DS06.PFM", "01  港外  ", "02   7.500", "03   12.500", "04   62.500", "05    3.000", "06    3.000",
    "07   187.500",
    "$0  MBM_DS06.PFM", "01  港内  ", "04    0.000", "07     0.000",
    "$0  MBM_DS07.PFM", "01   b点( -6.000m)", "04   62.500", "07   187.500"};

Lines joined(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(DousuiReport, NoStudiedSlotWritesNeitherReportNorBundle) {
  DousuiReport r;
  EXPECT_EQ(write_dousui_pdt(*r.run, *r.table), 1);
  EXPECT_FALSE(r.dir.exists(r.pdt_name()));
  EXPECT_FALSE(r.dir.exists(r.pza_name()));
}

// Partial-factor method: sliding and bearing take the characteristic factor,
// so their columns are left out and the note names them; overturning and
// the mean column differ and get their headings. The slot below the wall
// bottom has its one-line note.
TEST(DousuiReport, PartialFactorMethodWholeReport) {
  DousuiReport r;
  DynamicPressureTide& t = r.computed(0, 3);
  t.coefficients[2] = {0.15, 1.1, 0.165, 1};
  t.coefficients[3] = {0.15, 1.0, 0.15, 1};
  for (int j = 0; j < kDynamicPressureColumns; ++j) fill_sea_face_only(t.records[j][0]);
  r.table->tide[1].tide_status = 2;
  const Lines expected = joined({
      {"動水圧の算定", "  26  12  13   9   5   7        SAMPLE", "$M0 動水圧の算定", "$1  1行.PFM",
       "$0  MBM_DS00.PFM    MBM_DS00.PZK", "03   0.150", "04  10.100",
       "$R  8", "$M1  H.W.L.  +1.500m ", "$0  1行.PFM",
       "$M2 特性値 設計震度 Kh=0.150", "$0  1行.PFM"},
      kSeaFaceTable,
      {"$0                  DSU000.PZK",
       "$0  2行.PFM", "00   ※ 滑動、支持力照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として",
       "01      特性値を使用する。",
       "$M2 転倒用(変動状態:レベル1地震動)設計震度", "$1  2行.PFM",
       "00     k$Shd$Z = γ$Skh$Z・k$Shk$Z = 1.10×0.150 = 0.165"},
      kSeaFaceTable,
      {"$0                  DSU020.PZK",
       "$M2 平均値(変動状態:レベル1地震動)設計震度", "$1  2行.PFM",
       "00     k$Shd$Z = μ$SRWL$Z/RWL$Sk$Z・k$Shk$Z = 1.00×0.150 = 0.150"},
      kSeaFaceTable,
      {"$0                  DSU030.PZK",
       "$R  5", "$M1  L.W.L.  -0.250m ", "$1  1行.PFM", "$0  3行.PFM",
       "00   検討潮位は堤体底面以下に位置するため動水圧は作用しない", "$E"},
  });
  EXPECT_EQ(r.report(), expected);
}

// Safety-factor method: the characteristic column alone, without its
// heading and without the note, though a design column differs.
TEST(DousuiReport, SafetyFactorMethodShowsTheCharacteristicColumnAlone) {
  DousuiReport r;
  r.d.partial_factor_method = 0;
  DynamicPressureTide& t = r.computed(0, 1);
  t.coefficients[2] = {0.15, 1.1, 0.165, 1};
  for (int j = 0; j < kDynamicPressureColumns; ++j) fill_sea_face_only(t.records[j][0]);
  const Lines expected = joined({
      {"$R  8", "$M1  H.W.L.  +1.500m ", "$0  1行.PFM"}, kSeaFaceTable, {"$0                  DSU000.PZK", "$E"}});
  const Lines lines = r.report();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
}

// A slot below the wall bottom keeps the next computed slot the first one.
TEST(DousuiReport, SlotBelowTheWallBottomFirst) {
  DousuiReport r;
  r.table->tide[0].tide_status = 2;
  fill_sea_face_only(r.computed(1, 1).records[0][0]);
  const Lines lines = r.report();
  EXPECT_EQ(block(lines, "$R  5", "$R  8"),
            (Lines{"$R  5", "$M1  H.W.L.  +1.500m ", "$0  1行.PFM", "$0  3行.PFM",
                   "00   検討潮位は堤体底面以下に位置するため動水圧は作用しない"}));
  const int slot1 = find_line(lines, "$M1  L.W.L.  -0.250m ");
  ASSERT_GT(slot1, 0);
  EXPECT_EQ(lines[slot1 + 1], "$0  1行.PFM");
}

// Status 4: both sides under their sub-headings, each with its drawing;
// status 3: one table named with side 0.
TEST(DousuiReport, BothSidesByColumnStatus) {
  for (int status : {3, 4}) {
    DousuiReport r;
    r.d.partial_factor_method = 0;
    DynamicPressureTide& t = r.computed(0, status);
    fill_sea_face_only(t.records[0][0]);
    fill_sea_face_only(t.records[0][1]);
    const Lines lines = r.report();
    EXPECT_EQ(count_line(lines, "$0                  DSU000.PZK"), 1) << status;
    EXPECT_EQ(count_line(lines, "$0                  DSU001.PZK"), status == 4 ? 1 : 0) << status;
    const int sea = find_line(lines, "00   港外側から作用する場合");
    const int harbour = find_line(lines, "00   港内側から作用する場合");
    if (status == 3) {
      EXPECT_EQ(sea, -1);
      EXPECT_EQ(harbour, -1);
      continue;
    }
    ASSERT_GT(sea, 0);
    EXPECT_EQ(lines[sea - 1], "$0  1行.PFM");
    EXPECT_EQ(lines[sea + 1], "$0  MBM_DS02.PFM");
    EXPECT_EQ(lines[harbour - 1], "$0  1行.PFM");
    EXPECT_EQ(lines[harbour - 2], "$0                  DSU000.PZK");
    // The harbour side's points carry the negative-pressure check levels.
    EXPECT_GT(find_line(lines, "01   b点( -6.500m)", harbour), harbour);
    EXPECT_EQ(find_line(lines, "$0                  DSU001.PZK", harbour), static_cast<int>(lines.size()) - 2);
  }
}

// The deducted part above a submerged crown and its rows are printed
// negated; the reduction band is named in the heading of the points.
TEST(DousuiReport, SubmergedCrownIsDeductedNegated) {
  DousuiReport r;
  r.d.partial_factor_method = 0;
  r.d.point_label_style = 1;
  r.d.pressure_reduction = 1;
  r.d.reduction_rate = 0.5, r.d.reduction_upper = -2, r.d.reduction_lower = -6;
  fill_crown_submerged(r.computed(3, 2).records[0][1]);
  const Lines crown_face = {"01  港外", "02   0.500", "03    2.000", "04   -0.500", "05    0.200"};
  const Lines expected = joined({
      {"$R  6", "$0  1行.PFM", "00   静水面から天端までの動水圧(控除部分)", "$0  MBM_DS03.PFM", "$0  MBM_DS04.PFM"},
      crown_face,
      {"$0  MBM_DS04.PFM", "01  港内", "02   0.500", "03    2.000", "04   -0.500", "05    0.200", "$0  1行.PFM",
       // 3 + point 1 (1) + point 2 (1 + 2 faces with their deductions)
       "$R  9", "$0  1行.PFM", "00   検討点毎の動水圧 (低減係数 0.500  低減範囲 -2.000m～-6.000m)",
       "$0  MBM_DS05.PFM", "$0  MBM_DS07.PFM", "01   Sec.1( -4.000m)", "04    0.000", "07     0.000",
       "$0  MBM_DS06.PFM", "01  港外  ", "02   8.000", "03   10.000", "04   50.000", "05    3.200", "06    2.800",
       "07   140.000", "$0  MBM_DS06.PFM", "01     控除", "04   -0.500", "06    7.300", "07    -3.650",
       "$0  MBM_DS06.PFM", "01  港内  ", "02   8.000", "03   10.000", "04   50.000", "05    3.200", "06    2.800",
       "07   140.000", "$0  MBM_DS06.PFM", "01     控除", "04   -0.500", "06    7.300", "07    -3.650",
       "$0  MBM_DS07.PFM", "01   Sec.2( -6.500m)", "04   99.000", "07   272.700",
       "$0                  DSU301.PZK", "$E"}});
  const Lines lines = r.report();
  const int start = find_line(lines, "$R  6");
  ASSERT_GT(start, 0);
  EXPECT_EQ(Lines(lines.begin() + start, lines.end()), expected);
}

TEST(DousuiReport, NoteNamesTheChecksWithTheCharacteristicFactor) {
  const struct {
    int sliding, overturning, bearing;
    const char* text;
  } cases[] = {
      {0, 0, 0, "滑動、転倒、支持力"}, {0, 0, 1, "滑動、転倒"}, {0, 1, 0, "滑動、支持力"}, {1, 0, 0, "転倒、支持力"},
      {0, 1, 1, "滑動"},              {1, 0, 1, "転倒"},       {1, 1, 0, "支持力"},       {1, 1, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(make_dousui_note_text(c.sliding, c.overturning, c.bearing), c.text)
        << c.sliding << c.overturning << c.bearing;
}

// Every design column equal to the characteristic one: no note at all.
TEST(DousuiReport, NoNoteWhenEveryDesignFactorDiffers) {
  DousuiReport r;
  DynamicPressureTide& t = r.computed(0, 1);
  for (int j = 1; j < kDynamicPressureColumns; ++j) t.coefficients[j] = {0.15, 1.2, 0.18, 1};
  const Lines lines = r.report();
  EXPECT_EQ(find_line(lines, "$0  2行.PFM"), -1);
  EXPECT_EQ(count_line(lines, "$1  2行.PFM"), 4);
  EXPECT_GT(find_line(lines, "$M2 支持力用(変動状態:レベル1地震動)設計震度"), 0);
}

}  // namespace
}  // namespace qdx::engine::testing
