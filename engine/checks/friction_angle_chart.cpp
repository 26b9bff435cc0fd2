// The chart of φ against elevation for a sand whose angle comes from its
// N-value layers, with the adopted φ marked. Row 0 of the layer table is the
// ground surface; the layers proper start at row 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/ground_reaction_drawings.h"
#include "engine/checks/jib_elements.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {

using text::sj_format;
using text::text_printf;

namespace {

// A lower bound moves down, an upper bound up, to a multiple of 5.
double lower_bound5(const Run& run, double v) { return run.marume(v, 5, v > 0.0001 ? 1 : 2); }
// The rounding mode passed to marume is the reverse of lower_bound5's, and for both it swaps when
// v is at or below 0.0001, so bounds near or below zero get the other mode.
double upper_bound5(const Run& run, double v) { return run.marume(v, 5, v > 0.0001 ? 2 : 1); }

// The plot frame: φ runs from plo to phi (the upper φ bound, not an angle) across x 700 to 1800,
// and elevation from elo to ehi up y 1800 to 300. sx and sy are drawing units per degree and per
// metre.
struct ChartScale {
  double plo, phi, elo, ehi, sx, sy;
  int X(double p) const { return 700 + jib_trunc((p - plo) * sx); }
  // Drawing y grows downwards, so a higher elevation gives a smaller y and ehi lands on the frame
  // top at 300.
  int Y(double e) const { return 1800 - jib_trunc((e - elo) * sy); }
};

// Needs count ≥ 2 so row 1 exists. φ is seeded from row 1, but elevation is seeded from the
// surface row 0, so the surface level always widens the elevation range. Example: φ 28 to 34 pads
// to 25.5 and 36.5, then bounds to 25 and 40, giving sx = 1100/15 ≈ 73.3. Padding by 2.5 each side
// and widening outwards keep each span at least 5, so sx and sy stay finite.
ChartScale chart_scale(const Run& run, const GroundSection& g, int count) {
  double plo = g.layers[1].phi, phi = plo, elo = g.layers[0].elevation, ehi = elo;
  for (int i = 1; i < count; ++i) {
    plo = std::min(plo, g.layers[i].phi), phi = std::max(phi, g.layers[i].phi);
    elo = std::min(elo, g.layers[i].elevation), ehi = std::max(ehi, g.layers[i].elevation);
  }
  ChartScale c{lower_bound5(run, plo - 2.5), upper_bound5(run, phi + 2.5), lower_bound5(run, elo - 2.5),
               upper_bound5(run, ehi + 2.5), 0, 0};
  // The frame is 1100 wide (700..1800) and 1500 high (300..1800).
  c.sx = 1100 / (c.phi - c.plo);
  c.sy = 1500 / (c.ehi - c.elo);
  return c;
}

void put_chart(std::FILE* f, const GroundSection& g, int count, const ChartScale& c) {
  // With exact bounds, top is 300 and right is 1800, the frame's own edges; the grid lines stop
  // there.
  const int top = c.Y(c.ehi), right = c.X(c.phi);
  put_line(f, 700, 1800, 700, 300, 0, 2);
  put_line(f, 700, 300, 1800, 300, 0, 2);
  put_line(f, 1800, 300, 1800, 1800, 0, 2);
  put_line(f, 1800, 1800, 700, 1800, 0, 2);
  // Whole steps of 5 counted from the bound, so no drift of a repeated sum.
  const int phi_steps = static_cast<int>(std::lround((c.phi - c.plo) / 5));
  const int e_steps = static_cast<int>(std::lround((c.ehi - c.elo) / 5));
  // Only interior grid lines are drawn (1..steps−1), because the frame already draws both edges;
  // labels in the next loop cover both ends.
  for (int i = 1; i < phi_steps; ++i) put_line(f, c.X(c.plo + 5 * i), 1800, c.X(c.plo + 5 * i), top, 0, 1);
  for (int i = 0; i <= phi_steps; ++i) {
    const std::string s = sj_format("%1.0f", c.plo + 5 * i);
    put_text(f, c.X(c.plo + 5 * i) - (static_cast<int>(s.size()) / 2) * 50 / 2, top - 25, 50, 50, s);
  }
  for (int i = 1; i < e_steps; ++i) put_line(f, 700, c.Y(c.elo + 5 * i), right, c.Y(c.elo + 5 * i), 0, 1);
  for (int i = 0; i <= e_steps; ++i) {
    const std::string s = sj_format("%1.0f", c.elo + 5 * i);
    put_text(f, 675 - static_cast<int>(s.size()) * 50 / 2, c.Y(c.elo + 5 * i) + 25, 50, 50, s);
  }
  // The polyline starts at row 1. The surface row 0 only sets the elevation range and is never
  // joined.
  for (int i = 2; i < count; ++i)
    put_line(f, c.X(g.layers[i - 1].phi), c.Y(g.layers[i - 1].elevation), c.X(g.layers[i].phi),
             c.Y(g.layers[i].elevation), 0, 2);
  for (int i = 1; i < count; ++i) put_circle(f, c.X(g.layers[i].phi), c.Y(g.layers[i].elevation), 10, 1);
  const int xa = c.X(g.adopted_phi);
  // X does not clamp, so an adopted φ outside plo..phi is drawn outside the frame.
  put_line(f, xa, 1800, xa, top, 1, 2);
  const std::string adopted = sj_format("採用φ=%1.1f", g.adopted_phi);
  put_text(f, xa - (static_cast<int>(adopted.size()) / 2) * 50 / 2, 1875, 50, 50, adopted);
  const std::string phi_title = sj_format("φ");
  put_text(f, 1250 - (static_cast<int>(phi_title.size()) / 2) * 80 / 2, top - 100, 80, 80, phi_title);
  const std::string level_title = sj_format("標高");
  put_text(f, 550, 1050 + (static_cast<int>(level_title.size()) / 2) * 80 / 2, 80, 80, level_title,
           TextForm::Upright);
}

}  // namespace

// The order is name line, "46 20" header, chart records and end line into the bundle, then the
// report line naming the file. The layer count is clamped to kSoilLayers so reads stay inside the
// layer table. Below 2 it writes nothing to either file. It always returns 0.
int write_jibf_pzk(const Run& run, std::FILE* report, const GroundSection& ground, int load_case, int section,
                   std::FILE* bundle) {
  const int count = std::clamp(ground.layer_count, 0, kSoilLayers);
  if (count < 2) return 0;  // no layer below the surface row: nothing to chart
  // Example: load_case 3 and section 1 give "JIBF03B.PZK".
  text_printf(bundle, "JIBF%02d%c.PZK\n46 20\n", load_case, 'A' + section);
  put_chart(bundle, ground, count, chart_scale(run, ground, count));
  report::put_report_line(bundle, report::end_line());
  text_printf(report, "$0                  JIBF%02d%c.PZK\n", load_case, 'A' + section);
  return 0;
}

}  // namespace qdx::engine
