#include "engine/caisson/limit_state_report.h"

#include "engine/caisson/limit_state_tables.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

// The report holds no figures of its own: each ruled table adds its drawing
// line to the report and its drawing to the bundle, in the same order.
void write_genkai_pdt(const Run& run, const KsnCaseTables& tables) {
  text::CFile report = open_output(run, run.report_numbers.file_name(kGenkaiReportEntry, "GENKAI.PDT"));
  std::FILE* r = report.get();
  text::text_printf(r, "限界状態時外力一覧\n");
  put_pdt_stamp(r, run.run_stamp, run.design.data_file_name);
  text::text_printf(r, "$N0 限界状態時外力一覧\n");
  text::CFile bundle = open_output(run, run.report_numbers.file_name(kGenkaiReportEntry, "GENKAI.PZA"));
  std::FILE* b = bundle.get();
  draw_chk_yama(run, tables, r, b);
  draw_chk_tani(run, tables, r, b);
  draw_chk_seion(run, tables, r, b);
  draw_chk_hirou(run, tables, r, b);
  draw_chk_hirou_seion(run, tables, r, b);
  text::text_printf(r, "$E\n");
  text::text_printf(b, "$E\n");
}

}  // namespace qdx::engine
