// The table "検討点毎の動水圧.CSV": per studied slot and design column the
// seismic coefficient, then per record the faces, the part above a submerged
// crown and the force and moment of both faces at every check point.
#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/dousui_outputs.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Below this a check point's net force counts as none.

const char* const kColumnNames[kDynamicPressureColumns] = {"特性値", "滑動", "転倒", "平均値", "支持力"};

// One row per face, k 0 outside the harbour and 1 inside: ground level, depth H and whether the
// pressure acts on that face.
void put_face_line(std::FILE* f, const DynamicPressureRecord& r, int k) {
  text_printf(f, ",,%s,地盤高,%f,,水深Ｈ,%f,%s\n", text::sj(k == 0 ? "（港外）" : "（港内）"), r.ground_level[k],
              r.depth_H[k], text::sj(r.face_wet[k] == 1 ? "作用する" : "作用しない"));
}

// Printed for a submerged crown: the crown level once on the outer row, then per face the values
// of the part between still water and crown.
void put_csv_crown_part(std::FILE* f, const DynamicPressureRecord& r) {
  text_printf(f, "\n,静水面～天端面までの控除部分\n,Lv,,y,pdw,Pdw,Hdw,DL\n");
  for (int k = 0; k < 2; ++k) {
    if (k == 0)
      text_printf(f, ",%f,控除（港外）", r.crown);
    else
      text_printf(f, ",,控除（港内）");
    text_printf(f, ",%f,%f,%f,%f,%f\n", r.crown_y[k], r.crown_p[k], r.crown_P[k], r.crown_hd[k], r.crown_z[k]);
  }
}

// After the point heading, a net_P below kNoDynamicForce prints only "作用せず". Otherwise it prints
// each face's values, the crown rows when submerged, and the total.
void put_csv_point(std::FILE* f, const Run& run, const DynamicPressureRecord& r, int side, int i) {
  put_point_heading(f, run, i, side, ",", " %+7.3fm");
  if (r.net_P[i] < kNoDynamicForce) {
    text_printf(f, ",作用せず\n");
    return;
  }
  for (int k = 0; k < 2; ++k) {
    text_printf(f, k == 0 ? ",港外" : ",,港内");
    text_printf(f, ",%f,%f,%f,%f,%f,%f,%f\n", r.foot_y[i][k], r.foot_p[i][k], r.face_P[i][k], r.face_hd[i][k],
                r.face_z[i][k], r.face_arm[i][k], r.face_moment[i][k]);
    // The deducted part is printed positive here, unlike the report.
    if (r.crown_submerged == 1)
      text_printf(f, ",,,,,%f,,,%f,%f\n", r.crown_P[k], r.crown_arm[i][k], r.crown_moment[i][k]);
  }
  text_printf(f, ",,合計,,,%f,,,,%f\n", r.net_P[i], r.net_moment[i]);
}

// Column 0 shows the characteristic coefficient alone. The other columns show gamma times
// seismic_coefficient[0] equal to kd, where kd is printed as stored and not computed here.
void put_column_heading(std::FILE* f, const Run& run, const SeismicCoefficientRow& c, int j) {
  if (j == 0) {
    text_printf(f, ",【%s】Khk = %1.3f\n", text::sj(kColumnNames[0]), c.kd);
    return;
  }
  text_printf(f, ",【%s】Khd = %1.2f×%1.3f = %1.3f\n", text::sj(kColumnNames[j]), c.gamma, run.design.seismic_coefficient[0],
              c.kd);
}

// column_status picks the records: 1 and 3 print side 0, 2 prints side 1, 4 prints both and any
// other prints none. A blank line follows in every case.
void put_csv_column(std::FILE* f, const Run& run, const DynamicPressureTide& tide, int j) {
  put_column_heading(f, run, tide.coefficients[j], j);
  switch (tide.column_status[j]) {
    case 1:
    case 3:
      write_dousui_csv_record(run, tide.records[j][0], 0, f);
      break;
    case 2:
      write_dousui_csv_record(run, tide.records[j][1], 1, f);
      break;
    case 4:
      write_dousui_csv_record(run, tide.records[j][0], 0, f);
      write_dousui_csv_record(run, tide.records[j][1], 1, f);
      break;
    default:
      break;
  }
  text_printf(f, "\n");
}

}  // namespace

// One record: both face lines, the crown and depth status lines, the crown part when submerged,
// then a block per check point headed for side.
void write_dousui_csv_record(const Run& run, const DynamicPressureRecord& r, int side, std::FILE* f) {
  put_face_line(f, r, 0);
  put_face_line(f, r, 1);
  text_printf(f, r.crown_submerged == 1 ? ",,天端を超えて作用\n" : ",,通常作用\n");
  text_printf(f, r.ground_count == 1 ? ",,港外・港内同じ水深Ｈ\n" : ",,港外・港内違う水深Ｈ\n");
  if (r.crown_submerged == 1) put_csv_crown_part(f, r);
  text_printf(f, "\n,,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y\n");
  const int n = point_count(run);
  for (int i = 0; i < n; ++i) put_csv_point(f, run, r, side, i);
}

// Walks every tide slot. A slot with status 0 prints nothing, and a status other than 1 prints
// only its name line. The function always returns 0.
int write_dousui_csv(const Run& run, const DynamicPressureTable& table) {
  text::CFile out = open_output(run, "検討点毎の動水圧.CSV");
  std::FILE* f = out.get();
  for (int t = 0; t < kTideSlots; ++t) {
    const DynamicPressureTide& tide = table.tide[t];
    if (tide.tide_status == 0) continue;
    text_printf(f, " %s %+7.3fm \n", run.design.tide_name[t].c_str(), run.design.tide_level[t]);
    // A slot below the wall bottom has nothing but its name line.
    if (tide.tide_status != 1) continue;
    for (int j = 0; j < kDynamicPressureColumns; ++j) {
      if (tide.column_status[j] == 0) continue;
      // Column 0 prints whenever its status is set, but a design column prints only when its
      // coefficients are marked as differing.
      if (j > 0 && tide.coefficients[j].differs == 0) continue;
      put_csv_column(f, run, tide, j);
    }
  }
  return 0;
}

}  // namespace qdx::engine
