// The bundle "%02dDOSUI.PZA": per computed slot, design column and side the
// wall section with the dynamic-pressure diagram of each wet face and the
// level labels, all drawings to one section scale and one pressure scale.
#include <algorithm>
#include <cmath>

#include "engine/checks/case_scope.h"
#include "engine/drawings/drawing_extent.h"
#include "engine/drawings/level_labels.h"
#include "engine/drawings/section_drawing.h"
#include "engine/pressure/dousui_outputs.h"
#include "engine/pressure/pressure_diagrams.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// The section fills at most this many units across and down.
constexpr double kSectionWidth = 1500, kSectionHeight = 1800;
constexpr int kDousuiTopMargin = 200;
constexpr int kSectionX = 1000, kFrontFaceX = 900, kBackFaceGap = 1100, kLabelGap = 800;
// The largest foot intensity is drawn this many units from its face.
constexpr double kPressureSpan = 300;

// The scale and positions every drawing of the bundle shares. A section
// without blocks, width or height has no scale: its drawings hold their
// name, size and end alone.
struct Frame {
  bool drawable = false;
  double s = 0, xmin = 0, ymin = 0;
  int H0 = kDousuiTopMargin;
  int X1 = kBackFaceGap;
  double p_scale = 0;
  int rows() const { return (H0 + 200) / 100; }
};

Frame lay_out_frame(const Run& run, const DynamicPressureTable& table) {
  Frame fr;
  const DrawingExtent e = calc_draw_extent(run);
  // With every foot dry there is nothing to scale by: the diagrams lie on
  // their face lines.
  const double p_max = find_dousui_max_p(run, table);
  fr.p_scale = p_max < kDrawingZero ? 0.0 : kPressureSpan / p_max;
  const double width = e.xmax - e.xmin, height = e.ymax - e.ymin;
  if (!std::isfinite(width) || !std::isfinite(height) || width < kDrawingZero || height < kDrawingZero) return fr;
  fr.drawable = true;
  fr.s = std::min(kSectionWidth / width, kSectionHeight / height);
  fr.xmin = e.xmin, fr.ymin = e.ymin;
  // s·height is at most 1800 and s·width at most 1500.
  fr.H0 = drawing_trunc(height * fr.s) + kDousuiTopMargin;
  fr.X1 = drawing_trunc(width * fr.s) + kBackFaceGap;
  return fr;
}

void draw_record(std::FILE* f, const Run& run, const Frame& fr, const DynamicPressureRecord& r, int t, int j,
                 int d) {
  text_printf(f, "DSU%1d%1d%1d.PZK\n", t, j, d);
  text_printf(f, "46  %d\n", fr.rows());
  if (fr.drawable) {
    draw_hekitai(run, f, kSectionX, fr.H0, fr.s, fr.xmin, fr.ymin);
    if (r.face_wet[0] == 1) draw_dousui_front(run, f, r, kFrontFaceX, fr.H0, fr.ymin, fr.p_scale, fr.s);
    if (r.face_wet[1] == 1) draw_dousui_back(run, f, r, fr.X1, fr.H0, fr.ymin, fr.p_scale, fr.s);
    draw_kento_marks(run, f, fr.X1 + kLabelGap, fr.H0, fr.s, fr.ymin, -1, d, t);
  }
  text_printf(f, "$E\n");
}

// The sides a column status draws: status 1 and 3 side 0, 2 side 1, 4 both.
bool side_drawn(int status, int d) {
  switch (status) {
    case 1:
    case 3: return d == 0;
    case 2: return d == 1;
    case 4: return true;
    default: return false;
  }
}

}  // namespace

double max_foot_p(const Run& run, const DynamicPressureRecord& r) {
  double p = 0;
  for (int i = 0; i < point_count(run); ++i) p = std::max({p, r.foot_p[i][0], r.foot_p[i][1]});
  return p;
}

double find_dousui_max_p(const Run& run, const DynamicPressureTable& table) {
  double p = 0;
  for (const DynamicPressureTide& tide : table.tide)
    for (int j = 0; j < kDynamicPressureColumns; ++j)
      for (int d = 0; d < 2; ++d)
        if (side_drawn(tide.column_status[j], d)) p = std::max(p, max_foot_p(run, *dousui_record_of(tide, j, d)));
  return p;
}

int write_dousui_pza(const Run& run, const DynamicPressureTable& table) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kDousuiReportEntry, "DOSUI.PZA"));
  const Frame fr = lay_out_frame(run, table);
  for (int t = 0; t < kTideSlots; ++t) {
    const DynamicPressureTide& tide = table.tide[t];
    if (tide.tide_status != 1) continue;
    for (int j = 0; j < kDynamicPressureColumns; ++j) {
      if (j > 0 && tide.coefficients[j].differs != 1) continue;
      for (int d = 0; d < 2; ++d)
        if (side_drawn(tide.column_status[j], d))
          draw_record(out.get(), run, fr, *dousui_record_of(tide, j, d), t, j, d);
    }
  }
  return 0;
}

}  // namespace qdx::engine
