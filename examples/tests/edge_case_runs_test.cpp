// Small sections run through the engine end to end, in a design run and in
// the water-level trial, at the edges where a case cannot be computed the
// ordinary way: a block outline that crosses itself, an anchor tension that
// does not reach its requirement, a resultant at the toe of the base, the
// impulsive breaking pressure over a mound crest at the tide level, a
// backfill of zero width. The values are those of
// edge_case_runs_hand_check.py, kept beside this file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "examples/tests/engine_in_folder.h"

namespace qdx::examples::testing {
namespace {

using data::DesignData;

constexpr int16_t kOn = 1, kOff = 2;

void all_cases_off(DesignData& d) {
  for (auto& slot : d.conditions.case_switches)
    for (auto& situation : slot) situation.fill(kOff);
}

// A dry block 10 m wide (sea at x = 0) from +1 up to +6, 20 kN/m3, above
// the tide level 0.0; one check point at its base with the moments about
// the harbour-side heel (10, 1), μ 0.6; sand ground A; every case off,
// kh 0; the safety-factor method.
std::unique_ptr<DesignData> small_block() {
  auto d = std::make_unique<DesignData>();
  data::subInitData(*d);
  auto& c = d->conditions;
  c.saved_title = "edge";
  c.project_name = "小断面";
  c.design_standard = 1;
  c.partial_factor_method = 0;
  c.tide_level[0] = 0.0;
  all_cases_off(*d);
  c.seismic_coefficient.fill(0.0);
  c.check_point_count = 1;
  c.wave_top_level = 6.0;
  c.safety_factors.sf_toe_pressure = {500.0, 500.0, 500.0};
  auto& b = d->blocks.block_table[0];
  b.block_type = static_cast<int16_t>(BlockType::Polygon);
  auto& p = b.polygon;
  p.name = "ブロック";
  p.ref_x = 0, p.ref_y = 1;
  p.specific_weights = {20.0, 10.0, 20.0, 0, 0, 0, 0};
  p.vertex_x.fill(9999.0);
  p.vertex_y.fill(9999.0);
  const double xs[] = {0, 0, 10, 10}, ys[] = {0, 5, 5, 0};
  p.vertex_count = 4;
  for (int k = 0; k < 4; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
  p.label_x = 5, p.label_y = 3.5;
  p.weight_length = p.metre_length = 1.0;
  d->blocks.block_labels[0] = 0;
  d->blocks.block_count = 1;
  d->blocks.stored_block_count = 1;
  auto& cp = d->check_points[0];
  cp.point_number = 0;
  cp.related_block_count = 1;
  cp.related_blocks[0] = 1;
  cp.point_x = {10, 0, 0};
  cp.point_y = {1, 1, 0};
  cp.front_toe = {0, 1};
  cp.rear_toe = {10, 1};
  cp.friction_coefficient = 0.6;
  auto& g = d->ground;
  g.ground_section_count = 1;
  auto& a = g.sections[0];
  a.ground_type = 1;
  a.rubble_unit_weight = {18.0, 10.0};
  a.subsoil_unit_weight = {18.0, 10.0};
  a.cover_unit_weight = {18.0, 10.0};
  a.bearing_factor_mode = 1;
  a.sand_friction_angle = 35.0;
  return d;
}

// An other force at (x, y), acting at the check point.
data::OtherForce force(double v, double h, double x, double y) {
  data::OtherForce e;
  e.force_name = "F";
  e.vertical_force = v, e.horizontal_force = h, e.action_x = x, e.action_y = y;
  e.point_switches[0] = 1;
  return e;
}

// A trial over one sample at 1 s with these levels, the still water level
// at -5.0 and the hydrostatic-difference formula for every pattern.
void one_sample(DesignData& d, double front, double rear) {
  auto& t = d.conditions.trial;
  t.trial_still_level = -5;
  t.trial_time_from = 0;
  t.trial_time_to = 10;
  t.trial_formula.fill(2);
  auto& h = d.time_history;
  h.history_title = "t";
  h.sample_count = 1;
  h.sample_time = {1, 0};
  h.front_level = {front, 0};
  h.back_level = {rear, 0};
}

// The wall of the wave case: 10 m wide from -8 up to +12, on its base.
std::unique_ptr<DesignData> wave_wall() {
  auto d = small_block();
  auto& p = d->blocks.block_table[0].polygon;
  p.ref_y = -8;
  p.vertex_y[1] = p.vertex_y[2] = 20;
  p.label_y = 2;
  auto& cp = d->check_points[0];
  cp.point_y = {-8, -8, 0};
  cp.front_toe = {0, -8};
  cp.rear_toe = {10, -8};
  auto& c = d->conditions;
  c.wave_top_level = 12;
  c.case_switches[0][0][0] = kOn;
  c.breaking_effect[0] = 2;  // Hmax as given
  c.wave_hmax[0] = 8;
  c.wave_h13[0] = 4.5;
  c.wave_period[0] = 10;
  c.ground_h[0] = -15;
  c.ground_hb[0] = -16;
  c.ground_h_prime = -8;
  c.ground_d = 0;  // the mound crest at the tide level
  c.impulsive_breaking[0] = 1;
  c.berm_width = 10;
  return d;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// The lines of a report (UTF-8) from the first one equal to `from`.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& from, size_t n) {
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == from) return std::vector<std::string>(lines.begin() + k, lines.begin() + std::min(lines.size(), k + n));
  return {};
}

const char kNegativeEnd[] =
    "error|底面反力値がマイナスとなるケースがありました。    \n"
    "支持力検討、地盤反力図の帳票作成はキャンセルしています。  \n";

// The case studied by the sections below: slot 0, earthquake towards the
// harbour (pattern 2), kh 0, with its forces given as other forces.
void earthquake_case(DesignData& d, const data::OtherForce& f) {
  d.conditions.case_switches[0][1][0] = kOn;
  d.forces.other_forces.entry_counts[2] = 1;
  d.forces.other_forces.entries[2][0] = f;
}

TEST(EdgeCaseRuns, CrossedBlockOutlineIsRefused) {
  auto d = small_block();
  auto& p = d->blocks.block_table[0].polygon;
  const double xs[] = {0, 0, 10, 10}, ys[] = {0, 5, 0, 5};  // a bow-tie
  for (int k = 0; k < 4; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
  earthquake_case(*d, force(0, 300, 5, 2));
  one_sample(*d, -4, -4.5);
  for (bool trial : {false, true}) {
    SCOPED_TRACE(trial);
    EngineInFolder r(*d, trial);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.read("mode.flg"), "-1\r\n");
    EXPECT_EQ(r.messages, "error| ERROR:ブロック分割 \n");
    EXPECT_FALSE(r.dir.exists("QBTRES.DAT"));
    EXPECT_FALSE(r.dir.exists("doc_TURES.CSV"));
  }
}

// V = 1000 + 3000, H = 2000 at 1 m above the base, Fs before the anchor
// 0.6 x 4000 / 2000 = 1.200 against 1.2006 required. The closed form asks
// for 2.000 kN/m, the factor reaches 1.201 only at 3.333: the refinement
// stops at 3.000, and the case is judged with it: Fs = 0.6 x 4003 / 2000 =
// 1.2009, down to 1.200, NG; Fo = (20000 + 5 x 3) / 2000 = 10.007. Base:
// x = 18015 / 4003 = 4.500, e = 0.500, p1 = 400.3 x 1.3 = 520.390, p2 =
// 400.3 x 0.7 = 280.210, q = 800.6 x 10 / 4 / 4.5 = 444.778.
TEST(EdgeCaseRuns, AnchorTensionShortOfItsRequirementIsJudged) {
  auto d = small_block();
  earthquake_case(*d, force(3000, 2000, 5, 2));
  d->conditions.safety_factors.sf_sliding[1] = 1.2006;
  auto& a = d->conditions.anchor;
  a.anchor_study = 1;
  a.anchor_angle = 90;
  a.anchor_x = 5, a.anchor_y = 6;
  a.anchor_spacing = 1.0;
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages,
            "アンカー工法による検討|必要アンカー張力の計算で所要の安全率に達しませんでした。\n"
            "  H.W.L.  +0.000m 地震時－港外側  a点  滑動\n\nアンカー諸元、壁体構成等を見直して下さい。\n"
            "アンカー種別|選択されたアンカー[STRAND 12.7x1]\n\n   波圧時    ----- (kN)\n"
            "   地震時    3.000(kN)      Tas=  73.2(kN)    \n   津波時    ----- (kN)\n"
            "END|正常終了しました。\n");
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[1], "   0,   2,   0,   0.000");
  EXPECT_EQ(res[3], "   1.200,   1.201,   1,  10.007,   1.100,   0");
  EXPECT_EQ(res[7], "   1.200,   1.201,  10.000,   1.100,1");  // before the anchor, anchor used
  EXPECT_EQ(res[8], "   1.000, 520.390, 280.210, 500.000,  10.000");
  const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,2,0,0.000,4003.000,2000.000,10.000,10.000,4.5000,0.500,520.390,280.210,1.000,0.000,0.000,"
                    "0.000,45.000,0.500,444.778,2000.000,9.000,0,0.000,0.000");
  // The trial leaves the anchor out: the same section completes without it.
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
}

// W = 1000 at x = 5 and H = 1000 at 5 m above the base: Mv = 5000 = Mh, the
// resultant at the toe (x = 0). Fs = 0.600 and Fo = 1.000, both NG; the
// reaction is flagged as one beyond the toe: no toe pressure, no bearing
// check (the ground line ends with -1), the run completes with the message
// of a negative reaction; the reports show p1 = 2V / (3 x 0) and q as ∞,
// and the toe pressure beyond the allowable one.
TEST(EdgeCaseRuns, ResultantAtTheToeIsFlaggedAndTheRunCompletes) {
  auto d = small_block();
  earthquake_case(*d, force(0, 1000, 5, 6));
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages, kNegativeEnd);
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[3], "   0.600,   1.000,   1,   1.000,   1.100,   1");
  EXPECT_EQ(res[8], "   1.000,   0.000,   0.000, 500.000,   0.000");
  EXPECT_EQ(res[9], "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
                    "   0.000,   0.000,   0.000,   0.000,   0.000,      -1");
  const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,2,0,0.000,1000.000,1000.000,10.000,0.000,0.0000,5.000,0.000,0.000,1.000,0.000,0.000,0.000,"
                    "45.000,1.000,0.000,1000.000,0.000,0,0.000,0.000");
  // The bearing report: the reaction of the case, and no ground drawing.
  const std::vector<std::string> shiji = lines_of(r.utf8("11SHIJI.PDT"));
  EXPECT_EQ(lines_from(shiji, "$0  MBM_SJ02.PFM", 6),
            (std::vector<std::string>{"$0  MBM_SJ02.PFM", "00  1000.000", "01   0.000", "02        ∞", "03   0.000",
                                      "10   1.667"}));
  EXPECT_EQ(lines_from(shiji, "$0  MBM_SJ05.PFM", 5),
            (std::vector<std::string>{"$0  MBM_SJ05.PFM", "00        ∞", "01   500.000", "02  ＞", "03  OUT"}));
  EXPECT_FALSE(has_line(shiji, "$M2 支持地盤の検討"));
  EXPECT_EQ(r.read("11SHIJI.PZA"), "");
  // The eccentric-load report: the Bishop values of the case.
  const std::vector<std::string> hensin = lines_of(r.utf8("09HENSIN.PDT"));
  EXPECT_EQ(lines_from(hensin, "$0  MBM_HK03.PFM", 8),
            (std::vector<std::string>{"$0  MBM_HK03.PFM", "00        ∞", "01     0.000", "02   0.0000", "03   0.000",
                                      "04        ∞", "05   0.000", "06  1000.000"}));

  // The trial: the tsunami buoyancy of the whole section, 50 m3 x 10 = 500,
  // halves V; a push force of 500 at 5 m above the base keeps Mv = Mh =
  // 2500. The step's row carries the flagged reaction and no bearing or
  // Bishop values; the run completes.
  d->forces.trial_force_table.entry_counts[0] = 1;
  d->forces.trial_force_table.entries[0][0] = force(0, 500, 5, 6);
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.read("mode.flg"), "0\r\n");
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
  const std::vector<std::string> log = lines_of(t.utf8("doc_TUTRL.CSV"));
  ASSERT_GE(log.size(), 3u);
  const std::string& row = log[2];
  EXPECT_EQ(row.substr(0, row.find(",,500.000")), "1.0,-4.000000,-4.500000,0.500000,-5.000000,,押し波,非越流,静水圧差式,,0.600,1.000");
  EXPECT_NE(row.find(",500.000,500.000,2500.000,2500.000,0.600,"), std::string::npos) << row;
  // p1, p2 and b, then the empty bearing columns of section A and the
  // empty Bishop values.
  const std::string tail = ",0.000,0.000,0.000," + std::string(4, ',') + "," + std::string(5, ',');
  EXPECT_EQ(row.substr(row.size() - tail.size()), tail) << row;
}

// The mound crest at the tide level: d = 0 and H/d without bound, so αI0 is
// 2.0; with αI1 = 0.2515 the pressure p1 = 105.408. The wave force 1411.624
// with its moment 10791.509 about the base, W 4000, buoyancy 800, uplift
// 274.535: Fs = 0.6 x 2925.465 / 1411.624 = 1.243, Fo = 14169.675 /
// 10791.509 = 1.313; x = 1.155 gives a triangle, p1 = 1688.581, b = 3.465.
TEST(EdgeCaseRuns, ImpulsiveBreakingOverAMoundCrestAtTheTideLevel) {
  auto d = wave_wall();
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages, "END|正常終了しました。\n");
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[3], "   1.243,   1.200,   0,   1.313,   1.200,   0");
  EXPECT_EQ(res[8], "  -8.000,1688.581,   0.000, 500.000,   3.465");
  const std::vector<std::string> haatsu = lines_of(r.utf8("01HAATSU.PDT"));
  EXPECT_EQ(lines_from(haatsu, "$0  QBT_SH05.PFM", 8),
            (std::vector<std::string>{"$0  QBT_SH05.PFM", "00   8.000", "01   0.000", "02       ∞", "$0  QBT_SH06.PFM",
                                      "00  2.0000", "01  0.2515", "02   0.503"}));
  EXPECT_TRUE(has_line(haatsu, "12  105.408"));
  // The trial has no wave cases; the same section completes it.
  one_sample(*d, 1.0, 0.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
}

// A provisional backfill of zero width: no resistance (Fs 0.6 x 1000 / 300
// = 2.000 and Fo 5000 / 300 = 16.666 with and without it), and a drawing
// that has no width to scale by: each figure holds its name, size and end,
// the run says so once and goes on to its last output.
TEST(EdgeCaseRuns, BackfillOfZeroWidthLeavesItsDrawingOut) {
  auto d = small_block();
  earthquake_case(*d, force(0, 300, 5, 2));
  auto& cp = d->check_points[0];
  cp.backfill_kind = 2;
  cp.backfill_values = {6, 0, 0, 18, 10, 30, 15};
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages,
            "裏込め図|裏込め図の寸法が0のため作図できません。\nデータを確認して下さい。\nEND|正常終了しました。\n");
  EXPECT_EQ(r.read("10URAGOME.PZA"), "ZAN020.PZK\r\n46  5\r\n$E\r\n");
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 11u);
  EXPECT_EQ(res[3], "   2.000,   1.000,   0,  16.666,   1.100,   0");
  EXPECT_EQ(res[6], "   1,   2.000,   1.000,   0,   0.000,   0.000,   0,  16.666,   1.100,   0,   0.000,   0.000,   0");
  EXPECT_EQ(res[9], "   1.000, 118.000,  82.000, 500.000,  10.000");
  EXPECT_TRUE(r.dir.exists("QBTHSK.DAT"));
  EXPECT_TRUE(r.dir.exists("12KEKB.PDT"));  // the result list, written after the backfill report
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
}

}  // namespace
}  // namespace qdx::examples::testing
