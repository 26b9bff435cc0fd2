/*
 * Draws the bearing-capacity chart checks. draw_chart_picture sets the 0..100 by 80..0 scale and
 * draws the grid first. It then blanks the grid under each N label, draws the curves and the row's
 * |ε|–tanθ guide lines, and draws the labels last. ChartCheckWindow builds the shared tick labels,
 * titles and value tables, and opens centred the first time, then at the place recorded when it
 * was last unloaded. FrmGraph1 shows the row's first chart; FrmGraph2 shows both charts plus the
 * interpolated φ and N.
 */
#include "main/eccentric/chart_check_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/eccentric/chart_marks.h"
#include "platform/text/number_text.h"

namespace qdx::eccentric {
namespace {

constexpr ui::Color kGround = ui::kBlack;  // the pictures' back colour
constexpr ui::Color kGrid = ui::kWhite;
constexpr ui::Color kCurve = ui::rgb(255, 255, 0);
constexpr ui::Color kGuide = ui::rgb(255, 0, 0);
constexpr ui::Color kLabel = ui::kWhite;

constexpr const char* kTanTicks[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"};
constexpr const char* kEpsTicks[] = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
constexpr const char* kCaptions[] = {"φ", "tanθ", "|ε|", "Ｎ"};

// The last |ε| number, "1.0", gets a 348-twip box instead of 300.
double eps_tick_width(int i) { return i == 5 ? 348 : 300; }

// The tanθ numbers are 156 twips high in the layout, less than one line of
// the default font: they are made as high as the |ε| numbers, about the
// same middle, so that no digit is cut.
constexpr double kTanTickHeight = 204;
// For a layout top of 4032 the label goes to 4032 - (204 - 156) / 2 = 4008.
double tan_tick_top(double layout_top) { return layout_top - (kTanTickHeight - 156) / 2; }

void draw_grid(ui::PictureBox& pic) {
  // Inner lines only: horizontals at 10..70 and verticals at 10..90; the edges 0, 80 and 100 are
  // not drawn.
  for (int k = 1; k <= 7; ++k) pic.line(0, 10 * k, 100, 10 * k, kGrid);
  for (int k = 1; k <= 9; ++k) pic.line(10 * k, 0, 10 * k, 80, kGrid);
}

// The grid is white as the labels are: where a line of it ran through a
// label's text it would read as a stroke of it ("0.1" as "01", "7" as "1").
// So the grid is left out under every label's text and a pixel and a half
// round it (a line in the next pixel reads as a stroke too: "|150"); the
// curves and the case's guide lines are drawn afterwards and stay whole.
void clear_grid_under_labels(ui::PictureBox& pic, const BearingChart& chart, int chart_index) {
  // A pixel and a half in chart units (the tanθ axis runs upwards).
  const double px = 1.5 * std::abs(pic.scale_width()) / pic.pixel_width();
  // For example, a 100-unit-wide scale across 300 pixels gives px = 1.5 × 100 / 300 = 0.5 chart
  // units.
  const double py = 1.5 * std::abs(pic.scale_height()) / pic.pixel_height();
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    if (!curve_labelled(chart_index, c)) continue;
    const ChartCurve& curve = chart.curves[static_cast<size_t>(c)];
    const std::string t = text::format_real(curve.NValue);
    // The same rounding as draw_labels, so each blanked box sits exactly where its text is
    // printed.
    const double x = round_half_even(curve.LabelX), y = round_half_even(curve.LabelY);
    // Text hangs below its top in screen terms, which is lower tanθ, so the box spans from y + py
    // down to y - height - py.
    pic.box(x - px, y + py, x + pic.text_width(t) + px, y - pic.text_height(t) - py, kGround, true);
  }
}

void draw_curves(ui::PictureBox& pic, const BearingChart& chart) {
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    const ChartCurve& curve = chart.curves[static_cast<size_t>(c)];
    if (!curve_drawn(curve.PointCount)) continue;
    // Joins consecutive points; a curve of one point draws no segment.
    for (int p = 0; p + 1 < curve.PointCount; ++p) {
      const auto i = static_cast<size_t>(p);
      pic.line(curve.EpsPct[i], curve.TanPct[i], curve.EpsPct[i + 1], curve.TanPct[i + 1], kCurve);
    }
  }
}

void draw_labels(ui::PictureBox& pic, const BearingChart& chart, int chart_index) {
  pic.set_fore_color(kLabel);
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    if (!curve_labelled(chart_index, c)) continue;
    const ChartCurve& curve = chart.curves[static_cast<size_t>(c)];
    pic.current_x = round_half_even(curve.LabelX);
    pic.current_y = round_half_even(curve.LabelY);
    pic.print_inline(text::format_real(curve.NValue));
  }
}

}  // namespace

std::string graph_tide_title(const std::array<std::string, 4>& tide_names, int tide) {
  // Any tide outside 0..2, such as -1 or 5, falls back to slot 3.
  return tide_names[static_cast<size_t>(tide >= 0 && tide <= 2 ? tide : 3)];
}

std::string graph_pattern_title(int pattern) {
  static const char* const titles[] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                       "地震時－港内側", "津波時－押し波", "津波時－引き波"};
  // A pattern outside 0..5 gives an empty title.
  return pattern >= 0 && pattern < 6 ? titles[pattern] : "";
}

void draw_chart_picture(ui::PictureBox& pic, const BearingCharts& charts, int chart, const FishingPortResult& row) {
  pic.set_scale(0, 80, 100, 0);
  pic.cls();
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  pic.set_draw_width(1);
  draw_grid(pic);
  // An invalid chart index still leaves a cleared picture with its grid.
  if (chart < 0 || chart >= kChartCount) return;
  const BearingChart& c = charts[static_cast<size_t>(chart)];
  clear_grid_under_labels(pic, c, chart);
  draw_curves(pic, c);
  // For AbsEps 0.35 and TanTheta 0.2 the guide lines run from both axes to the point (35, 20).
  const double e = row.AbsEps * 100;
  const double t = row.TanTheta * 100;
  pic.line(0, t, e, t, kGuide);
  pic.line(e, 0, e, t, kGuide);
  draw_labels(pic, c, chart);
}

ChartCheckWindow::ChartCheckWindow(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names,
                                   Place place, const std::string& caption, double width, double height)
    : ui::Form(&owner), back(*this), lblTitle1(back), lblTitle2(back), cmnClose(back, "終了"), shared_(shared),
      tide_names_(std::move(tide_names)), place_(place) {
  set_caption(caption);
  set_fixed_dialog(true);
  resize(width, height);
  back.move(0, 0, width, height);
  back.set_back_color(ui::kButtonFace);
  back.cls();
  // Closing hides the window rather than unloading it.
  cmnClose.on_click = [this] { hide(); };
  set_cancel_button(cmnClose);
  on_unload = [this] { Form_Unload(); };
}

ui::Label& ChartCheckWindow::tick(double left, double top, double width, double height, const std::string& text) {
  ui::Label& l = lblTick.add(lblTick.count(), back, text);
  l.move(left, top, width, height);
  l.set_transparent(true);
  return l;
}

ui::Label& ChartCheckWindow::axis_title(double left, double top, double width, const std::string& text) {
  ui::Label& l = tick(left, top, width, 252, text);
  l.set_font(ui::Font{"ＭＳ Ｐゴシック", 9, true});
  return l;
}

void ChartCheckWindow::table_row(int i, double caption_left, double caption_width, double value_left,
                                 double value_width, double top, const std::string& caption) {
  ui::Label& c = lblCaption.add(i, back, caption);
  c.move(caption_left, top, caption_width, 204);
  c.set_alignment(ui::Align::Center);
  c.set_transparent(true);
  ui::Label& v = lblValue.add(i, back);
  v.move(value_left, top, value_width, 204);
  v.set_alignment(ui::Align::Right);
  v.set_transparent(true);
}

void ChartCheckWindow::set_value(int i, double v, int decimals) {
  lblValue(i).set_caption(text::format_fixed(v, decimals));
}

void ChartCheckWindow::Form_Load() {
  // The first showing centres the window on the screen; after that it opens at the place saved by
  // Form_Unload.
  if (!place_.shown_before) {
    move((screen_width() - width()) / 2, (screen_height() - height()) / 2);
    place_.shown_before = true;
  } else {
    move(place_.left, place_.top);
  }
  subGraphTitle();
}

void ChartCheckWindow::subGraphTitle() {
  lblTitle1.set_caption(graph_tide_title(tide_names_, shared_.GraphTide));
  lblTitle2.set_caption(graph_pattern_title(shared_.GraphPattern));
}

void ChartCheckWindow::Form_Unload() {
  // Guards against saving the place twice when unload runs more than once.
  if (unloaded_) return;
  unloaded_ = true;
  place_.top = static_cast<float>(top());
  place_.left = static_cast<float>(left());
}

FrmGraph1::FrmGraph1(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names)
    : ChartCheckWindow(owner, shared, std::move(tide_names),
                       {shared.Graph1Top, shared.Graph1Left, shared.Graph1ShownBefore},
                       "偏心傾斜荷重の検討  グラフチェック１", 7710, 4815),
      pic1(static_cast<ui::Container&>(back)) {
  name = "frmGraph1";
  pic1.move(960, 144, 5000, 4000);
  pic1.set_back_color(ui::kBlack);
  const double tan_tops[] = {4032, 3552, 3072, 2592, 2064, 1584, 1056, 576, 48};
  // tan_tops fall from 4032 to 48, so "0.0" is placed lowest and "0.8" highest.
  for (int k = 0; k < 9; ++k) tick(624, tan_tick_top(tan_tops[k]), 300, kTanTickHeight, kTanTicks[k]);
  axis_title(48, 240, 540, "tanθ");
  const double eps_lefts[] = {864, 1824, 2832, 3840, 4848, 5856};
  for (int k = 0; k < 6; ++k) tick(eps_lefts[k], 4176, eps_tick_width(k), 204, kEpsTicks[k]);
  axis_title(5424, 4512, 396, "|ε|");
  lblTitle1.move(6048, 240, 1596, 204);
  lblTitle2.move(6048, 576, 1596, 204);
  lblTitle1.set_transparent(true);
  lblTitle2.set_transparent(true);
  const double tops[] = {1296, 1584, 1872, 2160};
  // Four rows, φ, tanθ, |ε| and N, with captions at 6096 and values at 6816.
  for (int i = 0; i < 4; ++i) table_row(i, 6096, 636, 6816, 684, tops[i], kCaptions[i]);
  // Five horizontal and three vertical lines frame the four table rows.
  for (double y : {1248, 1536, 1824, 2112, 2400}) back.line(6048, y, 7536, y, ui::kBlack);
  for (double x : {6048, 6768, 7536}) back.line(x, 1248, x, 2400, ui::kBlack);
  cmnClose.move(6816, 4416, 828, 348);
  pic1.on_paint = [this] { pic1_Paint(); };
}

void FrmGraph1::pic1_Paint() {
  const FishingPortResult& r = row();
  // Only the row's first chart index is used here.
  draw_chart_picture(pic1, shared_.charts, r.ChartIndex[0], r);
  set_value(0, r.Phi, 1);
  set_value(1, r.TanTheta, 3);
  set_value(2, r.AbsEps, 3);
  // φ is shown with 1 decimal, tanθ and |ε| with 3, and N with 2.
  set_value(3, r.N, 2);
}

FrmGraph2::FrmGraph2(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names)
    : ChartCheckWindow(owner, shared, std::move(tide_names),
                       {shared.Graph2Top, shared.Graph2Left, shared.Graph2ShownBefore},
                       "偏心傾斜荷重の検討  グラフチェック２", 9480, 6075),
      lblReading(back) {
  name = "frmGraph2";
  const double pic_lefts[] = {624, 5280};
  const double tan_lefts[] = {288, 4944};
  const double tan_tops[] = {4896, 4512, 4080, 3696, 3264, 2880, 2496, 2112, 1728};
  const double eps_lefts[2][6] = {{528, 1296, 2064, 2880, 3696, 4512}, {5184, 5952, 6720, 7536, 8352, 9168}};
  for (int i = 0; i < 2; ++i) {
    ui::PictureBox& p = pic1.add(i, static_cast<ui::Container&>(back));
    p.move(pic_lefts[i], 1776, 4000, 3200);
    p.set_back_color(ui::kBlack);
    // A chart unit is 40 twips here against 50 in the one-chart window: the
    // N labels are a size smaller (7 points against 9) so that they keep
    // their place beside the curves, which stand only a few units apart
    // where N is small.
    p.set_drawing_font(ui::Font{"ＭＳ Ｐゴシック", 7});
    for (int k = 0; k < 9; ++k) tick(tan_lefts[i], tan_tick_top(tan_tops[k]), 300, kTanTickHeight, kTanTicks[k]);
    axis_title(i == 0 ? 48 : 4704, 1392, 540, "tanθ");
    // The second chart's last number stands near the window's right edge:
    // its box ends there.
    for (int k = 0; k < 6; ++k)
      tick(eps_lefts[i][k], 4992, std::min(eps_tick_width(k), width() - eps_lefts[i][k]), 204, kEpsTicks[k]);
    axis_title(i == 0 ? 4128 : 8784, 5280, 396, "|ε|");
  }
  lblTitle1.move(96, 144, 1596, 204);
  lblTitle2.move(96, 480, 1596, 204);
  lblTitle1.set_transparent(true);
  lblTitle2.set_transparent(true);
  // Rows 0..3 the first chart, 4 and 5 the interpolation, 6..9 the second.
  const double tops[] = {144, 432, 720, 1008};
  const struct {
    double left, divider, right;
  } tables[] = {{2352, 3072, 3840}, {4176, 4896, 5664}, {6000, 6720, 7488}};
  for (int t = 0; t < 3; ++t) {
    const auto& tb = tables[t];
    const double caption_left = tb.left + 48, value_left = tb.divider + 48;
    const double caption_width = tb.divider - caption_left - 48, value_width = tb.right - value_left - 48;
    // The middle table holds only rows 4 (φ) and 5 (N), at the first and last row heights.
    if (t == 1) {
      table_row(4, caption_left, caption_width, value_left, value_width, tops[0], kCaptions[0]);
      table_row(5, caption_left, caption_width, value_left, value_width, tops[3], kCaptions[3]);
    } else {
      for (int i = 0; i < 4; ++i)
        table_row(t * 3 + i, caption_left, caption_width, value_left, value_width, tops[i], kCaptions[i]);
    }
    back.line(tb.left, 96, tb.right, 96, ui::kBlack);
    back.line(tb.left, 1248, tb.right, 1248, ui::kBlack);
    for (double x : {tb.left, tb.divider, tb.right}) back.line(x, 96, x, 1248, ui::kBlack);
  }
  cmnClose.move(8592, 5664, 828, 348);
  lblReading.move(96, 5736, 8400, 204);
  lblReading.set_transparent(true);
  // Either picture's paint redraws both pictures and every value.
  for (int i = 0; i < 2; ++i) pic1(i).on_paint = [this] { pic1_Paint(); };
}

void FrmGraph2::pic1_Paint() {
  const FishingPortResult& r = row();
  for (int i = 0; i < 2; ++i) draw_chart_picture(pic1(i), shared_.charts, r.ChartIndex[static_cast<size_t>(i)], r);
  // The first table holds rows 0..3 and the second rows 6..9; each chart's own φ and N come from
  // ChartPhi and ChartN.
  const int first[] = {0, 1, 2, 3}, second[] = {6, 7, 8, 9};
  const int* tables[] = {first, second};
  for (int k = 0; k < 2; ++k) {
    const auto c = static_cast<size_t>(k);
    set_value(tables[k][0], r.ChartPhi[c], 1);
    set_value(tables[k][1], r.TanTheta, 3);
    set_value(tables[k][2], r.AbsEps, 3);
    set_value(tables[k][3], r.ChartN[c], 2);
  }
  // The middle table shows the row's own Phi and N, next to the two charts' readings.
  set_value(4, r.Phi, 1);
  set_value(5, r.N, 2);
  lblReading.set_caption("Ｎ : " + n_reading_text(n_reading(r)));
}

}  // namespace qdx::eccentric
