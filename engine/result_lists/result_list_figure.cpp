/*
 * Writes the figure form of the result list: an index document (.PDT) with a title by method, the
 * stamp line and one drawing line per studied case, and a bundle (.PZA) receiving each case's
 * sheet in the same order.
 */
#include "engine/result_lists/result_list_figure.h"

#include "engine/checks/case_scope.h"
#include "engine/report/report_document.h"
#include "engine/result_lists/kekka_sheet.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {

int write_kekka_text(const Run& run, const ResultListInputs& in, int method) {
  const bool partial = method == kPartialVersion;
  const auto& numbers = run.report_numbers;
  text::CFile doc = open_output(run, numbers.file_name(kKekkaFigureEntry, kekka_base_name(method, ".PDT")));
  text::CFile bundle = open_output(run, numbers.file_name(kKekkaFigureEntry, kekka_base_name(method, ".PZA")));
  std::FILE* f = doc.get();
  text::text_printf(f, partial ? "結果一覧(部分係数法)\n" : "結果一覧(安全率法)\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text::text_printf(f, partial ? "$N0 結果一覧表(部分係数法)\n" : "$N0 結果一覧表(安全率法)\n");
  for (int c = 0; c < kLoadCases; ++c) {
    // A case not studied gets neither an index line nor a sheet, so the two stay paired.
    if (!case_studied(run, c)) continue;
    report::put_report_line(f, report::drawing_line(1, kekka_drawing_name(c, method)));
    draw_kekka_sheet(bundle.get(), run, in, c, method);
  }
  report::put_report_line(f, report::end_line());
  return 0;
}

}  // namespace qdx::engine
