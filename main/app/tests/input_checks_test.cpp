#include "main/app/input_checks.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/app/tests/sound_document.h"

namespace qdx::app {
namespace {

struct Shown {
  std::string kind, title, text;
};

class RecordingChecks : public CheckDialogs {
 public:
  void inform(const std::string& text, const std::string& title) override { shown.push_back({"ok", title, text}); }
  bool ask(const std::string& text, const std::string& title) override {
    shown.push_back({"ask", title, text});
    bool yes = answers.empty() ? false : answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (auto& s : shown) out.push_back(s.title);
    return out;
  }
  std::vector<Shown> shown;
  std::deque<bool> answers;
};

TEST(InputChecks, ASoundDocumentPassesWithoutAMessage) {
  auto d = sound_document();
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 0);
  EXPECT_TRUE(dlg.shown.empty());
  d->check_points[0].related_block_count = 7;
  EXPECT_EQ(funInpDtChk(*d, dlg), 0);
  EXPECT_EQ(d->check_points[0].related_block_count, 1);  // stored by the check
}

TEST(InputChecks, NoCheckPointStopsAfterTheFirstMessage) {
  auto d = sound_document();
  d->conditions.check_point_count = 0;
  d->conditions.ground_h[0] = 5;  // a depth fault that stage 2 would report
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].text, "検討点が未設定です。\r\n検討位置、前趾／後趾点（揚圧力作用）の設定を行ってください。");
}

TEST(InputChecks, CheckPointFaultsAreAllReported) {
  auto d = sound_document();
  d->conditions.check_point_count = 2;
  d->check_points[1] = d->check_points[0];
  d->check_points[1].point_y[0] = -8 + 0.0002;  // higher than the first
  d->check_points[1].friction_coefficient = 0;
  d->check_points[1].related_blocks[0] = 0;
  d->check_points[1].related_blocks[5] = 1;  // an empty slot does not count
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  EXPECT_EQ(dlg.titles(), (std::vector<std::string>{"検討点：関連ブロック", "検討点：摩擦係数", "検討点"}));
  EXPECT_EQ(d->check_points[1].related_block_count, 0);
}

TEST(InputChecks, LevelsWithinTheToleranceAreInOrder) {
  for (double rise : {0.0, 0.00005, -1.0}) {
    auto d = sound_document();
    d->conditions.check_point_count = 2;
    d->check_points[1] = d->check_points[0];
    d->check_points[1].point_y[0] += rise;
    d->check_points[1].point_y[1] += rise;
    RecordingChecks dlg;
    dlg.answers = {true, true};
    funInpDtChk(*d, dlg);
    for (auto& s : dlg.shown) EXPECT_NE(s.title, "検討点") << rise;
  }
}

TEST(InputChecks, HarbourDepthsAtTheirLimits) {
  const struct {
    double ground_h, ground_d;
    std::vector<bool> answers;
    int result;
    std::vector<std::string> kinds;
  } cases[] = {
      {1.5, -7, {}, 1, {"ok"}},            // h exactly 0 counts as negative
      {-12, 1.5 + 0.00005, {}, 0, {}},     // d of -0.00005 is not counted
      {-12, 1.6, {false}, 1, {"ask"}},     // d of -0.1: the question, No
      {-12, 1.6, {true}, 0, {"ask"}},      // Yes goes on
  };
  for (auto& c : cases) {
    auto d = sound_document();
    d->conditions.ground_h[0] = c.ground_h;
    d->conditions.ground_d = c.ground_d;
    RecordingChecks dlg;
    dlg.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(funInpDtChk(*d, dlg), c.result) << c.ground_h << " " << c.ground_d;
    std::vector<std::string> kinds;
    for (auto& s : dlg.shown) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, c.kinds);
    for (auto& s : dlg.shown) EXPECT_EQ(s.title, "波浪条件:港湾基準-合田式");
  }
  auto d = sound_document();
  d->conditions.ground_h[0] = 1.5;
  RecordingChecks dlg;
  funInpDtChk(*d, dlg);
  EXPECT_EQ(dlg.shown[0].text, "水深がマイナス値になります。\r\n H.W.L.時  水深h =    0.000\r\n各水深における地盤高、潮位の設定を確認して下さい。");
}

TEST(InputChecks, HarbourChecksFollowOnlyTheCrestCases) {
  auto d = sound_document();
  d->conditions.case_switches[0][0] = {2, 1};  // only the trough
  d->conditions.ground_h[0] = 5;
  d->conditions.wave_period[0] = 0;
  d->conditions.ground_h_prime = -9;
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 0);
  EXPECT_TRUE(dlg.shown.empty());
}

TEST(InputChecks, FishingPortTroughWithoutAFormulaIsSwitchedOffAndTheRunGoesOn) {
  auto d = sound_document();
  auto& c = d->conditions;
  c.design_standard = 2;
  c.absorber_mode = 1;  // "あり(無条件)"
  c.case_switches[1][0][1] = 1;
  c.tide_level[1] = 0;
  c.ground_h[1] = -12;
  c.wave_period[1] = 10;
  bool boxes_cleared = false;
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg, [&] { boxes_cleared = true; }), 0);
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].title, "設計条件");
  EXPECT_TRUE(boxes_cleared);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(c.case_switches[t][0][1], 2) << t;
}

TEST(InputChecks, APullWaveAloneCanOnlyAskAboutTideLevelsBelowTheWall) {
  auto d = sound_document();
  d->conditions.case_switches[0][0][0] = 2;
  d->conditions.case_switches[0][2][1] = 1;
  d->conditions.tide_level[3] = -9;  // an unused slot counts too
  d->conditions.tsunami_alpha_front[0] = 0;
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].text, "検討潮位が壁体底面より低く設定されています。\r\nこのまま処理を続けますか？");
}

TEST(InputChecks, PositionsAndUnrelatedBlocksAreBothAsked) {
  auto d = sound_document();
  d->check_points[0].rear_toe = {8, -8};  // on an edge, not a vertex
  d->check_points[0].front_toe = {0.00005, -8};  // within the tolerance
  d->blocks.block_table[1] = d->blocks.block_table[0];
  d->blocks.block_labels[1] = 1;
  RecordingChecks dlg;
  dlg.answers = {true, false};
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  ASSERT_EQ(dlg.shown.size(), 2u);
  EXPECT_EQ(dlg.shown[0].text,
            "以下の検討点がブロック構成点からずれています。\r\n\r\n   a点  (  +8.000,  -8.000) 後趾点\r\n\r\n"
            "このまま処理を続けますか？");
  EXPECT_EQ(dlg.shown[1].text,
            "検討点に関連付けられていないブロックがあります。\r\n   ブロックB\r\n\r\nこれらのブロックは重量計算に考慮されません。\r\n"
            "このまま処理を続けますか？\r\n\r\n ※重量を考慮するには[いいえ]をクリックし、検討点の関連ブロック設定を行って下さい。");
  dlg.shown.clear();
  dlg.answers = {false, true};
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  EXPECT_EQ(dlg.shown.size(), 2u);
}

TEST(InputChecks, BackfillAnchorAndGroundWidths) {
  auto d = sound_document();
  d->conditions.point_label_style = 1;
  d->check_points[0].backfill_kind = 3;
  d->check_points[0].backfill_values[0] = -9;
  d->conditions.anchor.anchor_study = 1;
  RecordingChecks dlg;
  EXPECT_EQ(funInpDtChk(*d, dlg), 1);
  EXPECT_EQ(dlg.titles(), (std::vector<std::string>{"アンカー、暫定裏込", "検討点：暫定裏込"}));
  EXPECT_EQ(dlg.shown[1].text,
            "裏込形状の天端高が検討面より下側に設定されています。\r\n  検討面(Sec.1) -8.000(m)  ,  裏込天端高 -9.000(m)\r\n\r\n"
            "裏込形状を確認して下さい。");

  auto f = sound_document();
  f->conditions.design_standard = 2;
  f->conditions.ground_d = -7;
  f->ground.ground_section_count = 2;
  auto& b = f->ground.sections[1];
  b.ground_type = 3;
  b.fishing_bearing_method = 1;
  b.clay_embedment = {2.0, 0.0};  // mound widths needed, excavation not
  b.mound_shoulder_sea = 5;
  RecordingChecks dlg2;
  EXPECT_EQ(funInpDtChk(*f, dlg2), 1);
  ASSERT_EQ(dlg2.shown.size(), 1u);
  EXPECT_EQ(dlg2.shown[0].text, "マウンド形状または床掘り形状を設定して下さい。\r\n  マウンド幅（B断面）\r\n");
}

// The wall of the sound document as a polygon block from its reference
// point (0, -8); every outline keeps the corners the markers stand on.
TEST(InputChecks, BlockOutlineThatCrossesItselfIsNamed) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> outline;
    int extra_label;  // a second, crossed block in slot 2 with this label; -1 none
    int result;
    std::string text;
  } cases[] = {
      {"bow-tie", {{0, 0}, {0, 10}, {16, 0}, {16, 10}}, -1, 1,
       "以下のブロックの外形線が交差しています。\r\n   ブロックA\r\n\r\nブロックの構成点の順序を確認して下さい。"},
      {"lobes crossing at a vertex", {{0, 0}, {0, 10}, {8, 5}, {16, 0}, {16, 10}, {8, 5}}, 3, 1,
       "以下のブロックの外形線が交差しています。\r\n   ブロックA\r\n   ブロックD\r\n\r\nブロックの構成点の順序を確認して下さい。"},
      {"closing point repeated", {{0, 0}, {0, 10}, {16, 10}, {16, 0}, {0, 0}}, -1, 0, ""},
      {"notch touching the top", {{0, 0}, {0, 10}, {16, 10}, {16, 0}, {9, 0}, {8, 10}, {7, 0}}, -1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = sound_document();
    auto polygon = [&](int slot, int label) {
      data::BlockRecord& b = d->blocks.block_table[static_cast<size_t>(slot)];
      b = data::BlockRecord{};
      b.block_type = 0;
      b.polygon.ref_x = 0, b.polygon.ref_y = -8;
      b.polygon.vertex_count = static_cast<int16_t>(c.outline.size());
      for (size_t k = 0; k < c.outline.size(); ++k)
        b.polygon.vertex_x[k] = c.outline[k].first, b.polygon.vertex_y[k] = c.outline[k].second;
      d->blocks.block_labels[static_cast<size_t>(slot)] = static_cast<int16_t>(label);
    };
    polygon(0, 0);
    if (c.extra_label >= 0) polygon(2, c.extra_label);
    RecordingChecks dlg;
    EXPECT_EQ(funInpDtChk(*d, dlg), c.result);
    if (c.result == 0) {
      EXPECT_TRUE(dlg.shown.empty());
      continue;
    }
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].kind, "ok");
    EXPECT_EQ(dlg.shown[0].title, "壁体構成");
    EXPECT_EQ(dlg.shown[0].text, c.text);
  }
}

TEST(InputChecks, BlockVertexTest) {
  auto d = sound_document();
  EXPECT_EQ(funBlkPntChk(d->blocks, 16.00009, 2), 1);
  EXPECT_EQ(funBlkPntChk(d->blocks, 16, 0), 0);
  EXPECT_EQ(funBlkPntChk(d->blocks, 9999, 9999), 0);
}

TEST(InputChecks, MarkersMayStandOnRoomPointsAndCatalogueShapePoints) {
  auto d = sound_document();
  data::BlocksData& b = d->blocks;
  // A caisson room point (not on the outer outline) in slot 5.
  b.block_table[5].block_type = 2;
  b.block_table[5].caisson.outline_count = 4;
  b.block_table[5].caisson.point_count = 5;
  b.block_table[5].caisson.outline_x[4] = 31.5;
  b.block_table[5].caisson.outline_y[4] = -2.25;
  EXPECT_EQ(funBlkPntChk(b, 31.5, -2.25), 1);
  // The fifth point of a catalogue shape placed at (40, -3): (41, -1).
  data::AbsorberShape& s = b.catalogue_shapes[1];
  s.shape_point_count = 5;
  s.shape_point_x[5] = 1, s.shape_point_y[5] = 2;
  b.block_table[6].block_type = 8;
  b.block_table[6].catalogue_block.shape_index = 1;
  b.block_table[6].catalogue_block.ref_x = 40;
  b.block_table[6].catalogue_block.ref_y = -3;
  EXPECT_EQ(funBlkPntChk(b, 41, -1), 1);
}

}  // namespace
}  // namespace qdx::app
