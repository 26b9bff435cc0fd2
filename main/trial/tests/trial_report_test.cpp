// The trial report: expected lines written by hand from the report's layout.
#include "main/trial/trial_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/cp932.h"

namespace qdx::trial {
namespace {

// Decodes the report's CP932 bytes and splits them at each CR LF. Text after the last CR LF is not
// returned, and the check below fails the test if any is there.
std::vector<std::string> lines_of(const report::ReportFile& f) {
  std::string all = text::from_cp932(f.bytes());
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = all.find("\r\n", start)) != std::string::npos; start = at + 2)
    out.push_back(all.substr(start, at - start));
  EXPECT_EQ(start, all.size()) << "every line ends with CR LF";
  return out;
}

// The lines after the "計算時刻" line: the results part.
std::vector<std::string> results_part(const std::vector<std::string>& doc) {
  // Returns the lines after the first one holding "計算時刻". When no line holds it, the result is an
  // empty vector and the test fails.
  for (size_t i = 0; i < doc.size(); ++i)
    if (doc[i].find("計算時刻") != std::string::npos) return {doc.begin() + static_cast<long>(i) + 1, doc.end()};
  ADD_FAILURE() << "no time line";
  return {};
}

std::vector<std::string> keep_lines(const std::vector<std::string>& doc) {
  std::vector<std::string> out;
  for (const std::string& l : doc)
    if (l.rfind("$R", 0) == 0) out.push_back(l);
  return out;
}

// Sets only the five fields that most report rows print; every other field keeps its default.
TrialEntry entry(double value, double backfill, double time, double front, double back) {
  TrialEntry e;
  e.value = value;
  e.backfill_value = backfill;
  e.time = time;
  e.front_level = front;
  e.back_level = back;
  return e;
}

struct Fixture {
  TrialResults results;
  data::TimeHistory history;
  TrialReportInputs in;
  // The inputs point at this fixture's own results and history. A trial time of 0 to 3600 seconds
  // becomes the "計算時刻 0(sec) ～ 3600(sec)" text, and the title shows in the second header line.
  Fixture() {
    in.results = &results;
    in.history = &history;
    in.settings.trial_time_from = 0;
    in.settings.trial_time_to = 3600;
    in.title = "港湾";
  }
  std::vector<std::string> doc() { return lines_of(make_trial_report(in).document); }
};

TEST(TrialReport, VersionOnePrintsTheTopEntryOfEachPointAndLeavesOutAnEmptySide) {
  Fixture f;
  // Version 1 with two points, where only point 0 has entries and only on the push side, so no
  // pull-side block is printed at all.
  f.results.version = 1;
  f.results.point_count = 2;
  f.results.list(0, 0, 0).count = 3;
  f.results.list(0, 0, 0).entries[0] = entry(1.234, 0, 25, 1.5, -0.25);
  f.results.list(0, 0, 1).count = 1;
  f.results.list(0, 0, 1).entries[0] = entry(2.5, 0, 30, 1.0, 0.0);
  std::vector<std::string> doc = f.doc();
  ASSERT_GT(doc.size(), 3u);
  EXPECT_EQ(doc[0], "水位トライアル結果");
  EXPECT_EQ(doc[1], "   0   0   0   0   0   0        港湾");
  EXPECT_EQ(doc[2], "$M0 水位トライアル結果");
  EXPECT_EQ(doc[5], "$0  2行.PFM");
  EXPECT_EQ(doc[6], "$0  4行.PFM");  // no picture: no file line, no drawing line
  EXPECT_EQ(doc[9], "02       最高    0.000       0                  最高    0.000       0");
  std::vector<std::string> time_line;
  for (const std::string& l : doc)
    if (l.find("計算時刻") != std::string::npos) time_line.push_back(l);
  EXPECT_EQ(time_line, std::vector<std::string>{"00    計算時刻 0(sec) ～ 3600(sec)"});
  // Of the three sliding entries only the first is printed. Traced: 1.234 prints as "1.234", time
  // 25 as "25", front 1.5 as "+1.500" and back -0.25 as "-0.250". In the overturning columns the
  // back level 0.0 prints as "0.000" with no sign.
  EXPECT_EQ(results_part(doc),
            (std::vector<std::string>{
                "$0  3行.PFM",
                "00   [押し波時]",
                "01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位",
                "02                     (sec)     (m)       (m)             (sec)     (m)       (m)",
                "$2  1行.PFM",
                "00     a点      1.234    25    +1.500    -0.250     2.500    30    +1.000     0.000",
                "$2  2行.PFM",
            }));
  // No graph file was given, so no picture bundle is made.
  EXPECT_FALSE(make_trial_report(f.in).has_bundle);
}

TEST(TrialReport, VersionOneBackfillValuesGetTheirOwnRow) {
  Fixture f;
  // The results are at version 0 and only the pull side ("[引き波時]") has entries. The sliding
  // entry's nonzero backfill value of 0.95 adds a second "$2  1行.PFM" row holding "(  0.950)"
  // under the sliding column, and the unit line gains "(裏込時)".
  f.results.version = 0;
  f.results.point_count = 1;
  f.results.list(1, 0, 0).count = 1;
  f.results.list(1, 0, 0).entries[0] = entry(1.1, 0.95, 7, 0.5, 1.5);
  f.results.list(1, 0, 1).count = 1;
  f.results.list(1, 0, 1).entries[0] = entry(1.3, 0, 8, 0.5, 1.5);
  EXPECT_EQ(results_part(f.doc()),
            (std::vector<std::string>{
                "$0  3行.PFM",
                "00   [引き波時]",
                "01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位",
                "02            (裏込時) (sec)     (m)       (m)             (sec)     (m)       (m)",
                "$2  1行.PFM",
                "00     a点      1.100     7    +0.500    +1.500     1.300     8    +0.500    +1.500",
                "$2  1行.PFM",
                "00           (  0.950)                           ",
            }));
}

// Three points, every list with entries on both sides, and both bottom
// reactions.
Fixture version3(int depth) {
  Fixture f;
  f.results.version = 3;
  f.results.point_count = 3;
  f.results.print_depth = static_cast<int16_t>(depth);
  for (int side = 0; side < 2; ++side) {
    for (int p = 0; p < 3; ++p)
      for (int check = 0; check < 2; ++check) {
        TrialRankList& l = f.results.list(side, p, check);
        l.count = 2;
        // Values are 1.5 and 1.6 plus the point index, and times are 100 and 200 plus it, so each
        // point's rows can be told apart.
        l.entries[0] = entry(1.5 + p, 0, 100 + p, 1.0, 0.5);
        l.entries[1] = entry(1.6 + p, 0, 200 + p, 1.0, 0.5);
      }
    // One bottom-reaction entry per side, with every field at its default.
    f.results.reactions[static_cast<size_t>(side)].count = 1;
  }
  return f;
}

// With three points, the rank-list keep counts are 5 + 6 × depth (5, 17 and 131), alternating with
// one less. The bottom-reaction counts are 6 + 2 × depth and 4 + 2 × depth (10 and 8 at depth 2,
// 48 and 46 at depth 21). Depth is first limited to the range 0 to 21.
TEST(TrialReport, KeepTogetherCountsFollowPointsAndPrintDepth) {
  const struct {
    int depth;
    std::vector<std::string> keep;
  } cases[] = {
      {2, {"$R  17", "$R  16", "$R  17", "$R  16", "$R  10", "$R  8"}},
      {0, {"$R  5", "$R  4", "$R  5", "$R  4", "$R  6", "$R  4"}},
      {-5, {"$R  5", "$R  4", "$R  5", "$R  4", "$R  6", "$R  4"}},  // below 0 reads as 0
      {30, {"$R  131", "$R  130", "$R  131", "$R  130", "$R  48", "$R  46"}},  // above 21 as 21
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    Fixture f = version3(c.depth);
    EXPECT_EQ(keep_lines(f.doc()), c.keep);
  }
}

TEST(TrialReport, ARankFormCarriesLabelValuesAndFormula) {
  Fixture f = version3(1);
  // Label style 1 names point index 2 "Sec.3" instead of giving it a letter. Its first sliding
  // entry then prints value 3.500 (1.5 + 2), time 102, front -0.250 and back +0.500.
  f.in.point_label_style = 1;
  TrialEntry& e = f.results.list(0, 2, 0).entries[0];
  e.overflow = 1;
  // Overflow 1 and formula 3 give the "越流  ,水工研提案式" line. For formula 3 the number line shows
  // "----" in place of ai, prints both eta values with a sign, and prints both alpha values to two
  // places.
  e.formula = 3;
  e.ai = 0.5;
  e.eta_f = 1.1;
  e.eta_r = 0.9;
  e.alpha_f = 1.1;
  e.alpha_r = 0.9;
  e.front_level = -0.25;
  std::vector<std::string> doc = f.doc();
  const std::vector<std::string> form = {
      "$0  QBT_TRL03.PFM",
      "01   Sec.3     3.500",
      "11                  ",
      "02     102   -0.250   +0.500",
      "03   越流  ,水工研提案式      ",
      "13       ----  +1.100  +0.900  1.10  0.90",
  };
  // The six form lines must appear one after another somewhere in the document.
  auto at = std::search(doc.begin(), doc.end(), form.begin(), form.end());
  EXPECT_NE(at, doc.end());
  EXPECT_NE(std::find(doc.begin(), doc.end(), "01   検討点    安全率  "), doc.end());
  EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 トライアル結果－滑動、転倒"), doc.end());
}

// A bottom reaction without bound prints the engine's mark in the p1 field
// (9 bytes, right-aligned), never p1 0.
TEST(TrialReport, AToePressureWithoutBoundPrintsItsMark) {
  Fixture f = version3(2);
  TrialRankList& push = f.results.reactions[0];
  push.count = 2;
  push.entries[0] = entry(0, 0, 12, 6.0, 0);
  // The first push entry has no bound and its toe is out, so its p1 field prints "∞ OUT". The
  // second prints its value and b = 0.048. The pull entry from version3 has no bound but its toe
  // is not out, so it prints "∞" alone.
  push.entries[0].unbounded = push.entries[0].toe_out = true;
  push.entries[1] = entry(20833.334, 0, 11, 5.25, 0);
  push.entries[1].b = 0.048;
  f.results.reactions[1].entries[0].unbounded = true;
  const std::vector<std::string> doc = f.doc();
  auto lines_after = [&](const std::string& side) {
    // Finds the side heading that follows the bottom-reaction title, then keeps every "01   " line
    // to the end of the document except the p1 header line. The push list therefore also takes in
    // the pull side's lines that follow it.
    auto at = std::find(std::find(doc.begin(), doc.end(), "$M1 トライアル結果－底面反力"), doc.end(), side);
    std::vector<std::string> p1;
    for (; at != doc.end(); ++at)
      if (at->rfind("01   ", 0) == 0 && at->find("p1(") == std::string::npos) p1.push_back(*at);
    return p1;
  };
  EXPECT_EQ(lines_after("00   [押し波時]"),
            (std::vector<std::string>{"01      ∞ OUT   0.000", "01   20833.334   0.048", "01          ∞   0.000",
                                      "01       0.000   0.000"}));
  EXPECT_EQ(lines_after("00   [引き波時]"),
            (std::vector<std::string>{"01          ∞   0.000", "01       0.000   0.000"}));
}

TEST(TrialReport, FormulaTextsByCode) {
  // With first argument 0 the text is the overflow word plus the formula name. The names for
  // formulas 0 and 4 are padded to one width, and formula 7 gives only the word and the comma.
  EXPECT_EQ(funTsuFormName(0, 0, 0, 0, 0, 0, 0, 0), "非越流,谷本式            ");
  EXPECT_EQ(funTsuFormName(0, 1, 4, 0, 0, 0, 0, 0), "越流  ,静水圧差式(非越流)");
  EXPECT_EQ(funTsuFormName(0, 0, 7, 0, 0, 0, 0, 0), "非越流,");
  // With first argument 1 the text is the number row. Formula 1 prints the fourth and sixth
  // arguments and dashes the rest. Formula 2 dashes the fourth and prints the other four, with a
  // fifth argument of 0 printed as "0.000" with no sign.
  EXPECT_EQ(funTsuFormName(1, 0, 1, 2.25, 9, -0.5, 9, 9), "   2.250    ----  -0.500   ---   ---");
  EXPECT_EQ(funTsuFormName(1, 0, 2, 9, 0, 1.25, 1.05, 0.95), "    ----   0.000  +1.250  1.05  0.95");
}

TEST(TrialReport, StudyTideLevelIsSignedInTheNewerLayout) {
  const struct {
    double level;
    const char* line;
  } cases[] = {
      {1.5, "00    検討潮位 +1.500(m)    計算時刻 0(sec) ～ 3600(sec)"},
      {0.0, "00    検討潮位 0.000(m)    計算時刻 0(sec) ～ 3600(sec)"},
      {-0.25, "00    検討潮位 -0.250(m)    計算時刻 0(sec) ～ 3600(sec)"},
  };
  for (const auto& c : cases) {
    Fixture f = version3(1);
    // A positive level gets "+", zero prints as "0.000" and a negative level gets "-". The level
    // stands on the same line as the trial time.
    f.in.settings.trial_still_level = c.level;
    std::vector<std::string> doc = f.doc();
    EXPECT_NE(std::find(doc.begin(), doc.end(), c.line), doc.end()) << c.line;
  }
}

// The bundle's picture width is 2556 at version 3 and 3200 below it. Height is width × h / w + 1
// in integer steps, so 3200 × 386 / 759 = 1627 gives 1628, and 2556 × 386 / 759 = 1299 gives 1300.
// The number on the second line is height / 100 + 1, giving 14, 17 and 6401.
TEST(TrialReport, ThePictureBundleIsSizedByLayout) {
  const struct {
    int version, w, h;
    std::vector<std::string> bundle;
  } cases[] = {
      {3, 759, 386, {"TRIAL.PZK", "45  14", "B   50    0 2556 1300 1 0", "TSUWTL.BMP"}},
      {1, 759, 386, {"TRIAL.PZK", "45  17", "B   50    0 3200 1628 1 0", "TSUWTL.BMP"}},
      // 3200 x 2000 / 10 + 1 = 640001 does not fit 16 bits: written whole.
      {0, 10, 2000, {"TRIAL.PZK", "45  6401", "B   50    0 3200640001 1 0", "TSUWTL.BMP"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Fixture f;
    f.results.version = static_cast<int16_t>(c.version);
    f.history.history_title = "津波A.csv";
    f.in.graph_file = "TSUWTL.BMP";
    f.in.graph_width_px = c.w;
    f.in.graph_height_px = c.h;
    TrialReport r = make_trial_report(f.in);
    ASSERT_TRUE(r.has_bundle);
    EXPECT_EQ(lines_of(r.bundle), c.bundle);
    std::vector<std::string> doc = lines_of(r.document);
    ASSERT_GT(doc.size(), 7u);
    // With a picture, the history title line and the bundle reference are added, so the "4行" line
    // moves from doc[6] to doc[8].
    EXPECT_EQ(doc[6], "01    File [津波A.csv]");
    EXPECT_EQ(doc[7], "$0                  TRIAL.PZK");
    EXPECT_EQ(doc[8], "$0  4行.PFM");
  }
  Fixture f;
  f.in.graph_file = "TSUWTL.BMP";
  f.in.graph_width_px = 759;
  f.in.graph_height_px = 386;  // but no history title
  // A graph file and a size alone make no bundle; a history title is needed as well.
  EXPECT_FALSE(make_trial_report(f.in).has_bundle);
}

}  // namespace
}  // namespace qdx::trial
