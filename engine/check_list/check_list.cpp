/*
 * Builds the input check list in three passes over temporary files. Section printers append free
 * text to CHKLIST.TMP, and a line starting with "@" opens each section. A second pass counts each
 * section's text lines into CHKCNT.TMP. A third pass uses those counts to cut the text into one
 * numbered form per section, then writes the report that lists the forms, then the wall,
 * partial-factor and anchor tables. Each pass reads only what the pass before it wrote.
 */
#include "engine/check_list/check_list.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/check_list/check_list_sections.h"
#include "engine/check_list/partial_factor_list.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

constexpr const char* kText = "CHKLIST.TMP";
constexpr const char* kCounts = "CHKCNT.TMP";
constexpr int kLineBytes = 256;  // a longer line is read as several lines

// Both temporary files are opened through this, so a failure gives a message naming the file and
// stopping the calculation.
text::CFile open_for_reading(const Run& run, const char* name) {
  return open_input(run, name, std::string("ファイル (") + name + ") が開けません。\n計算を中止します。");
}

// One line into `buf` without its newline; false at the end of the file.
bool read_line(std::FILE* f, char (&buf)[kLineBytes]) {
  if (!text::text_fgets(buf, kLineBytes, f)) return false;
  cut_newline(buf, kLineBytes);
  return true;
}

std::string form_name(int n) { return "CHKLST" + std::to_string(n) + ".PFM"; }

void put_list_line(std::FILE* f, const std::string& line) { report::put_report_line(f, line); }

}  // namespace

void write_chklist_tmp(const Run& run) {
  text::CFile out = open_output(run, kText);
  std::FILE* f = out.get();
  const DesignConditions& dc = run.design;
  const CaseActivity& a = run.activity;
  put_chk_sekkei(run, f);
  // Only design_standard 1 takes the port-standard wave section; every other value takes the
  // fishing-port one.
  if (dc.design_standard == 1)
    put_chk_nami_kowan(run, f);
  else
    put_chk_nami_gyoko(run, f);
  if (a.tsunami_active) put_chk_tsunami(run, f);
  if (dc.limit_state_forces == 1) {
    put_chk_genkai_nami(run, f);
    put_chk_hirou_nami(run, f);
    put_chk_genkai_gairyoku(run, f);
  }
  put_chk_jiban(run, f);
  put_chk_kentoten(run, f);
  put_chk_gairyoku(run, f);
  put_chk_sunpou_ten(run, f);
  // Intensity tables appear only when intensities are input and the matching wave or tsunami case
  // is active.
  if (dc.intensity_input == 1 && a.wave_active) put_chk_kyodo(run, f);
  if (dc.intensity_input == 1 && a.tsunami_active) put_chk_kyodo_tsunami(run, f);
}

void count_chklist_sections(const Run& run) {
  text::CFile in = open_for_reading(run, kText);
  text::CFile out = open_output(run, kCounts);
  char buf[kLineBytes] = {};
  bool started = false;
  int count = 0;
  while (read_line(in.get(), buf)) {
    // Every line not starting with '@' is counted, blank lines included, because the blank lines
    // after a marker belong to that section's form.
    if (buf[0] != '@') {
      ++count;
      continue;
    }
    // A count is written only when the next marker arrives, so lines before the first marker are
    // dropped. For example "@-1", two blanks, "A", "@-1", "B" gives 3 then 1.
    if (started) text_printf(out.get(), "%d\n", count);
    started = true;
    count = 0;
  }
  // The last section has no marker after it. An empty file still gives one line, 0.
  text_printf(out.get(), "%d\n", count);
}

void write_chklst_pdt(const Run& run) {
  int forms = 0;
  {
    text::CFile counts = open_for_reading(run, kCounts);
    text::CFile in = open_for_reading(run, kText);
    char buf[kLineBytes] = {};
    // buf is shared with the text file, so atoi must read the count before the marker read below
    // overwrites it.
    while (read_line(counts.get(), buf)) {
      const int lines = std::atoi(buf);
      const std::string name = form_name(forms);
      text::CFile form = open_output(run, name);
      // Each form opens with its own name and line count, then takes exactly that many lines from
      // CHKLIST.TMP after skipping one marker line.
      text_printf(form.get(), "%s\n%d\n", name.c_str(), lines);
      read_line(in.get(), buf);  // the section's marker
      for (int i = 0; i < lines; ++i) {
        // If the text ends early, the form is still filled out to the counted number with empty
        // lines.
        if (!read_line(in.get(), buf)) buf[0] = '\0';
        text_printf(form.get(), "%s\n", buf);
      }
      // Forms are numbered from 0 in section order, and form_name rebuilds the same names below.
      ++forms;
    }
  }

  const DesignConditions& dc = run.design;
  text::CFile out = open_output(run, run.report_numbers.file_name(0, "CHKLST.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "入力データチェックリスト\n");
  put_pdt_stamp(f, run.run_stamp, dc.data_file_name);
  put_list_line(f, report::chapter_heading(0, sj("入力チェックリスト")));
  for (int n = 0; n < forms; ++n) put_list_line(f, report::form_line(0, form_name(n)));
  put_chk_hekitai(run, f);
  if (uses_partial_factors(dc)) put_chk_bubunkeisu(run, f, 0);
  if (dc.anchor.anchor_method == 1) put_chk_anchor(run, f);
  put_list_line(f, report::end_line());
}

// The order matters: each call reads the file the previous one wrote.
void make_chklist(const Run& run) {
  write_chklist_tmp(run);
  count_chklist_sections(run);
  write_chklst_pdt(run);
}

}  // namespace qdx::engine
