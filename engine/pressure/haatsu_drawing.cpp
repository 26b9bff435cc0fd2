// The bundle of pressure diagrams "%02dHAATSU.PZA": per studied wave and
// tsunami case the wall section with the pressures on its faces, the uplift
// under each check plane and the levels, all cases to one scale.
#include <algorithm>
#include <cmath>

#include "engine/checks/case_scope.h"
#include "engine/drawings/drawing_extent.h"
#include "engine/drawings/level_labels.h"
#include "engine/drawings/section_drawing.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/pressure_diagrams.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Drawing units kept above the section; y_base is this margin plus the drawn section height.
constexpr int kTopMargin = 400;

// Cases run slot by slot, wave (s = 0) before tsunami (s = 2) and side 0 before 1. Each case keeps
// its case number kLoadPatterns·i + 2s + k and gets its own table index.
template <typename Visit>
void for_studied_cases(const Run& run, Visit visit) {
  for (int i = 0; i < kTideSlots; ++i)
    for (int s : {0, 2})
      for (int k = 0; k < 2; ++k)
        if (case_studied(run, kLoadPatterns * i + 2 * s + k))
          visit(i, s, k, s == 0 ? wave_table_index(i, k) : tsunami_table_index(i, k));
}

// Only the tables from the first tsunami index to the end are scanned. One rear distribution
// switches every case to the narrow layout.
bool has_rear_tsunami(const PressureResults& pressure) {
  for (int t = tsunami_table_index(0, 0); t < kPressureTables; ++t)
    if (pressure.table[t].back.count > 0) return true;
  return false;
}

struct Range {
  double p_max = 0;  // the largest |p|: the diagrams draw magnitudes
  // The bounds start inverted, so the first segment sets both.
  double z_min = 999.0, z_max = -999.0;
};

void widen(Range& r, const PressureDistribution& d) {
  const int count = std::clamp(d.count, 0, kSegmentCapacity);
  for (int j = 0; j < count; ++j) {
    // Both the current pressures and the _orig ones count toward p_max.
    for (double p : {d.p_top[j], d.p_bottom[j], d.p_top_orig[j], d.p_bottom_orig[j]})
      r.p_max = std::max(r.p_max, std::fabs(p));
    r.z_max = std::max({r.z_max, d.z_top[j], d.z_bottom[j]});
    r.z_min = std::min({r.z_min, d.z_top[j], d.z_bottom[j]});
  }
}

Range get_haatsu_zu_range(const Run& run, const PressureResults& pressure) {
  Range r;
  for_studied_cases(run, [&](int, int, int, int t) {
    widen(r, pressure.table[t].front);
    widen(r, pressure.table[t].back);
  });
  return r;
}

// The largest uplift drawn: the first piece and the two ends of every check
// plane with an uplift width.
double get_max_youatsu_pu(const Run& run, const PressureResults& pressure) {
  double pu_max = 0;
  for_studied_cases(run, [&](int, int, int, int t) {
    for (int m = 0; m < point_count(run); ++m) {
      const UpliftRecord& u = pressure.table[t].uplift[m];
      // Planes whose first piece width is below kDrawingZero add nothing.
      if (u.piece_width[0] < kDrawingZero) continue;
      pu_max = std::max({pu_max, std::fabs(u.piece_pressure[0]), std::fabs(u.pu), std::fabs(u.pu_back)});
    }
  });
  return pu_max;
}

struct Layout {
  bool drawable = false;
  bool narrow = false;  // a tsunami case has a rear pressure: room on both sides
  DrawingExtent extent;
  DiagramScale sc;
};

Layout lay_out(const Run& run, const PressureResults& pressure) {
  Layout l;
  l.narrow = has_rear_tsunami(pressure);
  l.extent = calc_draw_extent(run);
  const Range r = get_haatsu_zu_range(run, pressure);
  DiagramScale& sc = l.sc;
  sc.p_max = std::max(r.p_max, get_max_youatsu_pu(run, pressure));
  // p_max maps to 500 units, or 400 when narrow, and the scale is 0 when nothing is drawn.
  // Example: p_max = 125 gives 4 units per pressure unit.
  sc.p_scale = sc.p_max < kDrawingZero ? 0.0 : (l.narrow ? 400 : 500) / sc.p_max;
  // The vertical span covers both the section extent and every level on the faces.
  sc.z_top = std::max(l.extent.ymax, r.z_max);
  sc.z_bot = std::min(l.extent.ymin, r.z_min);
  const double width = l.extent.xmax - l.extent.xmin, height = sc.z_top - sc.z_bot;
  sc.y_base = kTopMargin;
  // A non-finite or near-zero size leaves drawable false with y_base at the margin, so each case
  // gets only its header and end mark.
  if (!std::isfinite(width) || !std::isfinite(height) || width < kDrawingZero || height < kDrawingZero) return l;
  // The tighter of the two fits wins. Example: width 20 and height 10, not narrow, give 80 against
  // 200, so scale 80 and y_base = 800 + 400.
  sc.scale = std::min((l.narrow ? 900 : 1600) / width, 2000 / height);
  // scale·height is at most 2000.
  sc.y_base = drawing_trunc(height * sc.scale) + kTopMargin;
  l.drawable = true;
  return l;
}

void draw_case(std::FILE* f, const Run& run, const Layout& l, const PressureTable& table, int i, int s, int k,
               int t) {
  const DiagramScale& sc = l.sc;
  const bool rear = table.back.count > 0;
  text_printf(f, "HZU%02d.PZK\n", t);
  const int n = point_count(run);
  const bool uplift_drawn = n > 0 && table.uplift[n - 1].piece_count > 0;
  // Writes the sheet height in hundreds, using integer division. Example: y_base 1200 with uplift
  // and no rear face gives (1200 + 700)/100 = 19.
  text_printf(f, "46  %d\n", (sc.y_base + (uplift_drawn ? (rear ? 600 : 700) : 300)) / 100);
  if (l.drawable) {
    const int span = drawing_trunc((l.extent.xmax - l.extent.xmin) * sc.scale);
    int counter = 0;
    // The same counter goes to the front diagram and then the rear one.
    draw_haatsu_zenmen(f, table.front, sc, rear ? 1000 : 1100, counter, k);
    const int x_wall = rear ? 1300 : 1500;
    draw_hekitai(run, f, x_wall, sc.y_base, sc.scale, l.extent.xmin, sc.z_bot);
    draw_youatsu_zu(f, run, table.uplift, x_wall, l.extent.xmin, sc, k, s);
    // The check marks sit to the right of the section span, further out when a rear diagram
    // follows.
    draw_kento_marks(run, f, span + (rear ? 2600 : 1650), sc.y_base, sc.scale, sc.z_bot, -1, k, i);
    if (rear) draw_haatsu_haimen(f, table.back, sc, span + 1600, counter, k);
  }
  text_printf(f, "$E\n");
}

}  // namespace

int write_haatsu_pza(const Run& run, const PressureResults& pressure) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kHaatsuReportEntry, "HAATSU.PZA"));
  // The layout is computed once, so every case is drawn to the same scale.
  const Layout layout = lay_out(run, pressure);
  for_studied_cases(run, [&](int i, int s, int k, int t) {
    draw_case(out.get(), run, layout, pressure.table[t], i, s, k, t);
  });
  return 0;
}

}  // namespace qdx::engine
