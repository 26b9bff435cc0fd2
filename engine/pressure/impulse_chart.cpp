// The chart spans u = 200·BM/L from 0 to 80 across and v = 100·(h − d)/h
// from 0 to 100 up, 18 drawing units per chart unit from (2500, 500); every
// product is formed in double precision and cut toward zero. Everything but
// the design point is the same for every case.
#include "engine/pressure/impulse_chart.h"

#include <cmath>
#include <string>

#include "engine/drawings/drawing_records.h"
#include "engine/pressure/nami_file.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/drawing_lines.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr double kScale = 18.0;
constexpr int kX0 = 2500, kY0 = 500;
constexpr int kPen = 2;

int cut(double value) { return static_cast<int>(std::trunc(value)); }

// Drawing units of chart units: the right and lower edges are X0 + cut(80·s)
// and Y0 + cut(100·s).
int chart_x(double u) { return kX0 + cut(kScale * u); }
int chart_y_down(double from_top) { return kY0 + cut(from_top * kScale); }

void line(std::FILE* f, int x1, int y1, int x2, int y2, int type = 0) { put_line(f, x1, y1, x2, y2, type, kPen); }

void text_at(std::FILE* f, int x, int y, int w, const std::string& text_cp932) {
  put_text(f, x, y, w, w, text_cp932, TextForm::Flat);
}

// A chart point of a curve in drawing units; a value that is no number or
// lies far outside any sheet is not drawn.
bool curve_point(double u, double v, int& x, int& y) {
  return to_drawing_int(kX0 + std::trunc(kScale * u), x) && to_drawing_int(kY0 + std::trunc(kScale * (100 - v)), y);
}

void draw_curves(std::FILE* f, const NamiCurveSet& set) {
  for (const NamiCurve& c : set.curve) {
    for (int j = 1; j < c.size(); ++j) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (curve_point(c.u[j - 1], c.v[j - 1], x1, y1) && curve_point(c.u[j], c.v[j], x2, y2)) line(f, x1, y1, x2, y2);
    }
  }
}

void draw_frame(std::FILE* f) {
  const int right = chart_x(80), bottom = chart_y_down(100);
  for (int k = 1; k <= 7; ++k) {
    const int x = kX0 + cut(k * 0.05 * 200 * kScale);
    line(f, x, bottom, x, kY0 + cut(98 * kScale));
    line(f, x, kY0, x, kY0 + cut(2 * kScale));
  }
  for (int k = 1; k <= 9; ++k) {
    const int y = chart_y_down(100 - 10 * k);
    line(f, kX0, y, kX0 + cut(2 * kScale), y);
    line(f, right, y, kX0 + cut(78 * kScale), y);
  }
  line(f, kX0, bottom, right, bottom);
  line(f, right, kY0, right, bottom);
  line(f, right, kY0, kX0, kY0);
  line(f, kX0, bottom, kX0, kY0);
  // The reference line at v = 30.
  line(f, kX0, chart_y_down(70), right, chart_y_down(70), 1);
}

std::string tenths(double value) { return text::sj_format("%3.1f", value); }

void draw_axis_numbers(std::FILE* f) {
  constexpr int w = 70;
  const int right = chart_x(80), bottom = chart_y_down(100);
  for (int k = 0; k <= 4; ++k) {
    const std::string t = k == 0 ? "0" : tenths(k * 0.1);
    const int len = static_cast<int>(t.size());
    text_at(f, kX0 + cut(k * 0.1 * 200 * kScale) - cut(len * w * 0.5 * 0.5), bottom + cut(1.5 * w), w, t);
  }
  for (int k = 0; k <= 5; ++k) {
    const std::string t = k == 0 ? "0" : tenths(k * 0.2);
    const int len = static_cast<int>(t.size());
    text_at(f, kX0 - ((len + 1) * w) / 2, chart_y_down(100 - 20 * k) + w / 2, w, t);
  }
  for (int k = 0; k <= 5; ++k) {
    const std::string t = k == 5 ? "0" : tenths(1.0 - k * 0.2);
    text_at(f, right + w / 2, chart_y_down(100 - 20 * k) + w / 2, w, t);
  }
}

// The axis titles as fractions: numerator, denominator and the bar.
void draw_axis_titles(std::FILE* f) {
  constexpr int w = 70;
  const int right = chart_x(80), bottom = chart_y_down(100);
  const int mid_x = chart_x(50), mid_y = chart_y_down(50);
  text_at(f, mid_x - w / 2, bottom + cut(1.5 * w), w, "B\\dM");
  text_at(f, mid_x - cut(0.25 * w), bottom + cut(2.7 * w), w, "L");
  line(f, mid_x - cut(0.8 * w), bottom + cut(1.6 * w), mid_x + cut(0.8 * w), bottom + cut(1.6 * w));
  text_at(f, kX0 - w - cut(1.5 * w), mid_y - cut(0.1 * w), w, "h-d");
  text_at(f, kX0 - 2 * w, mid_y + cut(1.1 * w), w, "h");
  line(f, kX0 - w - cut(1.7 * w), mid_y, kX0 - cut(0.8 * w), mid_y);
  text_at(f, right + cut(1.1 * w), mid_y - cut(0.1 * w), w, "d");
  text_at(f, right + cut(1.1 * w), mid_y + cut(1.1 * w), w, "h");
  line(f, right + cut(0.9 * w), mid_y, right + cut(1.8 * w), mid_y);
}

// Where the labels 0.0 to 0.9 sit on their curves (u, v).
constexpr double kLabelPositions[10][2] = {
    {67.2, 33.9},  {45.7, 85.8},   {41.8, 78.85}, {39.06, 75.06}, {37.1, 72.2},
    {35.68, 69.68}, {34.45, 67.45}, {33.2, 65.34}, {31.72, 63.22}, {30.0, 61.05},
};

void draw_labels(std::FILE* f) {
  constexpr int w = 50;
  for (int k = 0; k < 10; ++k) {
    const double u = kLabelPositions[k][0], v = kLabelPositions[k][1];
    text_at(f, kX0 + cut(kScale * u) - cut(w * 0.5 * 1.25), chart_y_down(100 - v) + w / 2, w, tenths(k * 0.1));
  }
  text_at(f, kX0 + cut(46 * kScale), kY0 + cut(12 * kScale), 70, text::sj("α\\dI\\d1"));
}

// The design point is drawn where it falls, inside the frame or not, with
// leaders to the lower and the left edge.
void draw_design_point(std::FILE* f, const WaveSetup& w) {
  constexpr int tw = 70;
  int x = 0, y = 0;
  if (!to_drawing_int(kX0 + std::trunc(w.bm_ratio * 200 * kScale), x)) return;
  if (!to_drawing_int(kY0 + std::trunc((100 - 100 * w.depth_ratio) * kScale), y)) return;
  line(f, x, y, x, chart_y_down(100));
  line(f, x, y, kX0, y);
  text_at(f, x + tw / 2, y + tw / 2, tw, text::sj_format("α\\dI\\d1=%6.4f", w.alpha_i1));
}

// The braces and parentheses of the form beside the chart.
void draw_brackets(std::FILE* f) {
  constexpr int x = 500, S = 30;
  constexpr int braces[5][2] = {{450, 300}, {1450, 300}, {2050, 700}, {2650, 300}, {3050, 300}};
  for (const auto& b : braces) {
    const int c = b[0], top = c - b[1] / 2, bottom = c + b[1] / 2;
    put_arc(f, x + 2 * S, top, x + 2 * S, top + S, x + S, top + S, kPen);
    line(f, x + S, top + S, x + S, c - S);
    put_arc(f, x, c, x, c - S, x + S, c - S, kPen);
    put_arc(f, x + S, c + S, x, c + S, x, c, kPen);
    line(f, x + S, c + S, x + S, bottom - S);
    put_arc(f, x + S, bottom - S, x + 2 * S, bottom - S, x + 2 * S, bottom, kPen);
  }
  constexpr int parens[4][3] = {{750, 3300, 550}, {1700, 3300, 600}, {750, 3700, 550}, {1700, 3700, 600}};
  for (const auto& p : parens) {
    const int px = p[0], py = p[1], width = p[2];
    put_arc(f, px, py, px + 300, py + 150, px, py + 300, kPen);
    put_arc(f, px + width, py + 300, px + width - 300, py + 150, px + width, py, kPen);
  }
}

}  // namespace

int draw_impulse_chart(const Run& run, int i, const PressureTable& table) {
  const NamiCurveSet curves = read_nami(run);
  const std::string name = text::sj_format("B_SH%02d.PZK", i);
  text::CFile out = open_output(run, name);
  std::FILE* f = out.get();
  text_printf(f, "%s\n%s\n", name.c_str(), report::drawing_size_line(46, 30).c_str());
  draw_curves(f, curves);
  draw_frame(f);
  draw_axis_numbers(f);
  draw_axis_titles(f);
  draw_labels(f);
  draw_design_point(f, table.setup);
  draw_brackets(f);
  return 0;
}

}  // namespace qdx::engine
