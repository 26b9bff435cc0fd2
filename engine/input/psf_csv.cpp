// "PSF.CSV": the partial factors in force at the start of a design run.
#include "engine/input/conditions_reader.h"
#include "engine/run/run_files.h"

namespace qdx::engine {

// Writes a header block, 15 rows of 9 partial factors, then the eccentric-load, bearing-resistance
// and backfill factors, each with three decimals.
int write_psf_csv(Run& run) {
  // Each label starts with a comma, so the labels sit in the second column and the values start in
  // the third, under the header's column labels.
  static const char* const kRowNames[15] = {
      ",摩擦係数", ",水平波力", ",鉛直波力", ",揚圧力", ",潮位 H.W.L.", ",潮位 L.W.L.", ",潮位 H.H.W.L.", ",潮位 任意",
      ",自重 鉄筋C", ",自重 無筋C", ",自重 中詰砂", ",自重 その他", ",照査用震度", ",動水圧", ",構造解析係数"};
  static const char* const kEccentricNames[5] = {",上載荷重q", ",分割片重量w'", ",tanφ'", ",粘着力c'",
                                                 ",構造解析係数γa"};
  const DesignConditions& dc = run.design;
  text::CFile out = open_output(run, "PSF.CSV");
  std::FILE* f = out.get();
  text::text_printf(f, "\n");
  text::text_printf(f, ",,,波圧時,,,,地震時,,,\n");
  text::text_printf(f, ",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力\n");
  for (int row = 0; row < 15; ++row) {
    text::text_printf(f, "%s", text::sj(kRowNames[row]));
    // Only the first 15 rows and 9 columns of partial_factor are written, matching the header: the
    // characteristic value, then sliding, overturning, mean and bearing for the wave case and
    // again for the earthquake case.
    for (int col = 0; col < 9; ++col) text::text_printf(f, ",%1.3f", dc.partial_factor[row][col]);
    text::text_printf(f, "\n");
  }
  text::text_printf(f, "\n");
  // Each eccentric-load row carries two columns.
  for (int row = 0; row < 5; ++row)
    text::text_printf(f, "%s,%1.3f,%1.3f\n", text::sj(kEccentricNames[row]), dc.eccentric_factor[row][0],
                      dc.eccentric_factor[row][1]);
  text::text_printf(f, "\n");
  text::text_printf(f, ",砂質土地盤のγR,%1.3f,%1.3f\n", dc.bearing_resistance_factor[0][0],
                    dc.bearing_resistance_factor[0][1]);
  text::text_printf(f, ",粘性土地盤のγR,%1.3f,%1.3f\n", dc.bearing_resistance_factor[1][0],
                    dc.bearing_resistance_factor[1][1]);
  text::text_printf(f, "\n");
  text::text_printf(f, ",滑動抵抗γr    (裏込),%1.3f\n", dc.backfill_resistance_factor);
  text::text_printf(f, ",構造解析係数γa(裏込),%1.3f\n", dc.backfill_analysis_factor);
  text::text_printf(f, ",構造解析係数γa(抜出),%1.3f,※←これは波圧作用時で使用、地震時は地震時の転倒γaを使用\n",
                    dc.pullout_analysis_factor);
  return 0;
}

}  // namespace qdx::engine
