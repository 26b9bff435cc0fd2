// The check list's frame: sections of "CHKLIST.TMP" counted and split into
// forms, the report that shows them, and which sections a run writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/check_list/check_list.h"
#include "engine/run/end_calc.h"
#include "engine/run/run_control.h"
#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::RunInFolder;
using testing::split_lines;
using text::sj;
using Lines = std::vector<std::string>;

// Counts the lines that begin with `prefix`.
int count_starting(const Lines& lines, const std::string& prefix) {
  return static_cast<int>(testing::starting_with(lines, prefix).size());
}

TEST(CheckListSplitter, CountsEveryLineOfASectionAndCopiesItIntoItsForm) {
  RunInFolder r;
  const std::string long_line(300, 'x');
  // The text holds two sections. The first holds two blank lines and a heading. The second, marked
  // "@-2", holds a 300-byte line.
  r.dir.write("CHKLIST.TMP", std::string("@-1\r\n\r\n\r\n") + sj("【見出し】") + "\r\n@-2\r\n" + long_line + "\r\n");
  count_chklist_sections(*r.run);
  write_chklst_pdt(*r.run);

  // The 300-byte line is read as 255 bytes and the rest, in both passes.
  EXPECT_EQ(r.dir.read("CHKCNT.TMP"), "3\r\n2\r\n");
  // Each form opens with its own file name and its line count, then copies the section's lines;
  // the marker line itself is not copied.
  EXPECT_EQ(split_lines(r.dir.read("CHKLST0.PFM")), (Lines{"CHKLST0.PFM", "3", "", "", sj("【見出し】")}));
  EXPECT_EQ(split_lines(r.dir.read("CHKLST1.PFM")),
            (Lines{"CHKLST1.PFM", "2", std::string(255, 'x'), std::string(45, 'x')}));
  // No line of a form begins with "$".
  for (const char* form : {"CHKLST0.PFM", "CHKLST1.PFM"})
    EXPECT_EQ(count_starting(split_lines(r.dir.read(form)), "$"), 0) << form;

  const Lines report = split_lines(r.dir.read("00CHKLST.PDT"));
  // The report holds its title, a "$N0" chapter line, one "$0  " line per form, and "$E" as its
  // last line.
  ASSERT_EQ(report.size(), 6u);
  EXPECT_EQ(report[0], sj("入力データチェックリスト"));
  EXPECT_EQ(report[2], sj("$N0 入力チェックリスト"));
  EXPECT_EQ(report[3], "$0  CHKLST0.PFM");
  EXPECT_EQ(report[4], "$0  CHKLST1.PFM");
  EXPECT_EQ(report[5], "$E");  // no block, no partial factors, no anchors
}

TEST(CheckListSplitter, ReportTakesItsNumberAndTheFormsDoNot) {
  RunInFolder r;
  // Report number 7 for slot 0 gives the report file the prefix "07", while the form files keep
  // their plain names.
  r.run->report_numbers.set(0, 7);
  r.dir.write("CHKLIST.TMP", "@-1\r\nline\r\n");
  count_chklist_sections(*r.run);
  write_chklst_pdt(*r.run);
  EXPECT_TRUE(r.dir.exists("07CHKLST.PDT"));
  EXPECT_FALSE(r.dir.exists("00CHKLST.PDT"));
  EXPECT_EQ(split_lines(r.dir.read("CHKLST0.PFM")), (Lines{"CHKLST0.PFM", "1", "line"}));
}

// A harbour-standard run without tsunami, limit states or input intensities.
void plain_run(Run& run, int ground_sections, int upper_slope_formula) {
  // Type 1 for every ground section and backfill kind 1 for the one check point keep each of their
  // sections to its plain lines.
  run.design.design_standard = 1;
  run.design.ground_section_count = ground_sections;
  for (int g = 0; g < ground_sections; ++g) run.design.ground[g].section_type = 1;
  run.design.upper_slope_formula = upper_slope_formula;
  run.design.check_point_count = 1;
  run.check_points[0].backfill_kind = 1;
}

TEST(CheckList, OneFormPerSectionOfTheRun) {
  struct Case {
    int ground_sections, upper_slope_formula, forms;
  };
  // Eight design-condition sections, one of the waves, one per ground
  // section, three of the check points, one more for the upper sloped part,
  // one of the other forces and one of the dimension-line points.
  const Case cases[] = {{1, 2, 15}, {1, 0, 15}, {3, 2, 17}, {1, 1, 16}, {5, 1, 20}};
  for (const Case& c : cases) {
    RunInFolder r;
    plain_run(*r.run, c.ground_sections, c.upper_slope_formula);
    make_chklist(*r.run);
    const Lines report = split_lines(r.dir.read("00CHKLST.PDT"));
    const Lines forms = testing::starting_with(report, "$0  CHKLST");
    ASSERT_EQ(static_cast<int>(forms.size()), c.forms) << c.ground_sections << " " << c.upper_slope_formula;
    // Forms are numbered from 0 with no gap, and no form file exists past the last one.
    for (int n = 0; n < c.forms; ++n) {
      EXPECT_EQ(forms[n], "$0  CHKLST" + std::to_string(n) + ".PFM");
      EXPECT_TRUE(r.dir.exists("CHKLST" + std::to_string(n) + ".PFM"));
    }
    EXPECT_FALSE(r.dir.exists("CHKLST" + std::to_string(c.forms) + ".PFM"));
    const Lines counts = split_lines(r.dir.read("CHKCNT.TMP"));
    // CHKCNT.TMP holds one count per form, and a form's second line repeats its count.
    EXPECT_EQ(static_cast<int>(counts.size()), c.forms);
    EXPECT_EQ(split_lines(r.dir.read("CHKLST0.PFM"))[1], counts[0]);
  }
}

TEST(CheckList, PartialFactorsAndAnchorsOnlyWhenAskedFor) {
  struct Case {
    int partial_factor_method, anchor_method;
    bool factors, anchors;
  };
  const Case cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
  for (const Case& c : cases) {
    RunInFolder r;
    plain_run(*r.run, 1, 0);
    r.run->design.partial_factor_method = c.partial_factor_method;
    r.run->design.anchor.anchor_method = c.anchor_method;
    // A block of type 1 puts the wall-configuration lines into the report.
    r.run->blocks.block[0].block_type = 1;
    make_chklist(*r.run);
    const Lines report = split_lines(r.dir.read("00CHKLST.PDT"));
    // A line that is not found gives report.size(), which is past end, so "< end" means the line
    // was found before "$E".
    const auto at = [&](const std::string& line) {
      return std::find(report.begin(), report.end(), line) - report.begin();
    };
    const long wall = at(sj("00  【壁体構成】"));
    const long factors = at(sj("00  【部分係数一覧】"));
    const long anchors = at(sj("00  【タイブルアンカー】"));
    const long end = static_cast<long>(report.size()) - 1;
    EXPECT_EQ(report[end], "$E");
    EXPECT_LT(wall, end);
    EXPECT_EQ(factors < end, c.factors);
    EXPECT_EQ(anchors < end, c.anchors);
    if (c.factors) {
      // The factor list comes after the wall configuration, and the anchors come after both.
      EXPECT_GT(factors, wall);
    }
    if (c.anchors) {
      EXPECT_GT(anchors, c.factors ? factors : wall);
    }
    if (!c.factors && !c.anchors) {
      EXPECT_EQ(report[end - 1], std::string("10  ") + sj("γ$SRC$Z"));  // the rectangle's last field
    }
  }
}

TEST(CheckList, EverySectionInOrderWithTsunamiLimitStatesAndIntensities) {
  RunInFolder r;
  engine::Run& run = *r.run;
  plain_run(run, 1, 2);
  // Limit states and intensity input add their sections. The three studied cases are slot 0 crest,
  // slot 0 push and slot 1 pull, and the flags are set from them before the list is made.
  run.design.limit_state_forces = 1;
  run.design.intensity_input = 1;
  run.design.tide_name[1] = "L.W.L.";
  for (auto& s : run.design.case_switch) std::fill(s, s + kLoadPatterns, kCaseSkipped);
  run.design.case_switch[0][0] = run.design.case_switch[0][4] = run.design.case_switch[1][5] = kCaseStudied;
  set_case_flags(run);
  make_chklist(run);

  Lines markers;
  for (const std::string& l : split_lines(r.dir.read("CHKLIST.TMP")))
    if (!l.empty() && l[0] == '@') markers.push_back(l);
  Lines expected(8, "@-1");
  // That makes 8 + 4 + 10 = 22 markers, one per form.
  expected.insert(expected.end(), 4, "@-2");  // waves, tsunami, limit-state and fatigue waves
  expected.insert(expected.end(), 10, "@-1");
  EXPECT_EQ(markers, expected);

  const Lines report = split_lines(r.dir.read("00CHKLST.PDT"));
  EXPECT_EQ(testing::starting_with(report, "$0  CHKLST").size(), 22u);
  const auto form_line = [&](int n, size_t i) {
    const Lines form = split_lines(r.dir.read("CHKLST" + std::to_string(n) + ".PFM"));
    return i < form.size() ? form[i] : std::string("<none>");
  };
  const struct {
    int form;
    const char* heading;
  } headings[] = {{8, "【波浪条件】"},
                  {9, "【津波諸元】"},
                  {10, "【波浪条件：終局／使用限界時】"},
                  {11, "【波浪条件：疲労限界時】"},
                  {12, "【限界状態時－他外力】"},
                  {13, "【地盤条件】"},
                  {14, "【検討点】"},
                  {17, "【その他の外力】"},
                  {18, "【寸法線用構成点】"},
                  {19, "【強度入力】"},
                  {20, "【強度入力(津波時)】"}};
  for (const auto& h : headings) EXPECT_EQ(form_line(h.form, 4), sj(h.heading)) << h.form;
  // The second tsunami case is a form of its own, opened by its name.
  EXPECT_EQ(form_line(21, 2), sj("  ◎ L.W.L. 引き波"));
}

// Carries the run through the void pointer that run_to_end passes to its body.
struct ListRun {
  Run* run;
};

void list_body(void* context) { make_chklist(*static_cast<ListRun*>(context)->run); }

TEST(CheckList, TextThatCannotBeCreatedEndsTheRunAsAnError) {
  RunInFolder r;
  testing::Captured captured;
  // A directory takes the text's name, so the text cannot be opened for writing.
  std::filesystem::create_directory(r.dir.file("CHKLIST.TMP"));
  ListRun context{r.run.get()};
  // The run ends with 1, mode.flg receives "-1", a single message names the text, and no report is
  // written.
  EXPECT_EQ(run_to_end(r.dir.path(), list_body, &context), 1);
  EXPECT_EQ(r.dir.read("mode.flg"), "-1\r\n");
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("CHKLIST.TMP"), std::string::npos);
  EXPECT_FALSE(r.dir.exists("00CHKLST.PDT"));
}

}  // namespace
}  // namespace qdx::engine
