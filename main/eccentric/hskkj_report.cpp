#include "main/eccentric/hskkj_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "main/datastore/fixed_width_text.h"
#include "main/eccentric/chart_marks.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "shared/drawing_lines.h"
#include "shared/drawing_records.h"
#include "shared/report_lines.h"
#include "shared/report_stamp.h"

namespace qdx::eccentric {
namespace {

// Drawing units per 100 chart units, origins and label size of a drawing
// of one chart and of two charts.
struct DrawingLayout {
  int rows;   // the size line's number of rows
  int scale;  // s × 100
  int x0, y0;
  int label_height;
};
constexpr DrawingLayout kOneChart{35, 1891, 1800, 2700, 55};
constexpr DrawingLayout kTwoCharts{16, 1182, 500, 1300, 50};
constexpr int kSecondChartShift = 2000;

constexpr std::array<const char*, kChartCount> kPhiCaptions = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};

// A drawing coordinate as the records hold it: a chart value or a point far
// off the chart (a huge |ε|) is pinned to the 16-bit range instead of
// wrapping round.
int to_int(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

// One chart of a drawing: chart units to drawing units.
class ChartFrame {
 public:
  ChartFrame(const DrawingLayout& l, int x0) : scale_(l.scale), x0_(x0), y0_(l.y0) {}
  int x0() const { return x0_; }
  int y0() const { return y0_; }
  // trunc(s·u): the scale is exact in hundredths, so whole chart units give
  // whole products.
  int scaled(double u) const { return to_int(std::trunc(scale_ * u / 100.0)); }
  int X(double u) const { return x0_ + scaled(u); }
  int Y(double v) const { return y0_ - scaled(v); }

 private:
  int scale_, x0_, y0_;
};

int16_t i16(double v) { return static_cast<int16_t>(to_int(v)); }

void line(report::ReportFile& f, double x1, double y1, double x2, double y2, int pen) {
  report::subPzkLine(f, i16(x1), i16(y1), i16(x2), i16(y2), 0, static_cast<int16_t>(pen));
}

// The K record of the charts: height and width both h.
void text_at(report::ReportFile& f, double x, double y, int h, std::string_view utf8) {
  report::subPzkTextWide(f, i16(x), i16(y), static_cast<int16_t>(h), static_cast<int16_t>(h),
                         text::to_cp932(std::string(utf8)));
}

// Characters of a text (the ASCII numbers the drawing measures).
double len(const std::string& s) { return static_cast<double>(s.size()); }

void value_box(report::ReportFile& f, int xt, int yt, const std::string& text) {
  const double xl = round_half_even(xt - 12.5);
  const double xr = round_half_even(xt + len(text) * 25 + 12.5);
  const double yb = yt + 5;
  const double ytop = yt - 55;
  line(f, xl, yb, xl, ytop, 2);
  line(f, xl, ytop, xr, ytop, 2);
  line(f, xr, ytop, xr, yb, 2);
  line(f, xr, yb, xl, yb, 2);
}

void curve_lines(report::ReportFile& f, const ChartFrame& fr, const ChartCurve& c) {
  const int n = c.PointCount;
  if (!curve_drawn(n)) return;
  auto point = [&](int i) { return std::pair{fr.X(c.EpsPct[i]), fr.Y(c.TanPct[i])}; };
  auto [x, y] = point(0);
  auto to = [&](int i) {
    const auto [nx, ny] = point(i);
    line(f, x, y, nx, ny, 3);
    x = nx;
    y = ny;
  };
  for (int i = 1; i <= n - 3; i += 5) to(i);
  to(n - 1);
}

// One text of the drawing: the start of its base line, its height (and
// width) and the text.
struct PlacedText {
  double x, y;
  int h;
  std::string text;
};

// The N labels of the chart's labelled curves, then "N=" beside the last
// curve's label.
std::vector<PlacedText> label_texts(const ChartFrame& fr, const BearingChart& chart, int c, int h) {
  std::vector<PlacedText> out;
  const int count = chart.ChartCurveCount;
  for (int k = 0; k < count; ++k) {
    if (!curve_labelled(c, k)) continue;
    const ChartCurve& curve = chart.curves[static_cast<size_t>(k)];
    const std::string t = text::format_real(curve.NValue);
    out.push_back({fr.X(curve.LabelX) - round_half_even(len(t) * h / 4), round_half_even(fr.Y(curve.LabelY) + h / 2.0),
                   h, t});
  }
  if (count == 0) return out;
  const ChartCurve& last = chart.curves[static_cast<size_t>(count - 1)];
  out.push_back({round_half_even(fr.X(last.LabelX) + h / 2.0), static_cast<double>(fr.Y(last.LabelY) - h), h, "N="});
  return out;
}

// Where a line of the grid ran through a label it would read as a stroke
// of it ("0.1" as "01", "7" as "1", "N=" as "N+"). A line that passes a
// label's text (len·h/2 wide, h high above its base line) or comes within
// kGridRoom of it, a little more than half the width the viewer gives the
// line, is left out along the text and half a character (h/2) beyond it
// on either side, so that its ends do not read as strokes either ("-N=-").
// What is left of the line is drawn piece by piece, in its own direction.
constexpr double kGridRoom = 3;

void grid_line(report::ReportFile& f, int x1, int y1, int x2, int y2, const std::vector<PlacedText>& labels) {
  const bool vertical = x1 == x2;
  const double at = vertical ? x1 : y1;
  const double from = vertical ? y1 : x1, to = vertical ? y2 : x2;
  std::vector<std::pair<double, double>> gaps;
  for (const PlacedText& t : labels) {
    const double left = t.x, right = t.x + len(t.text) * t.h / 2;
    const double top = t.y - t.h, bottom = t.y;
    const double across0 = vertical ? left : top, across1 = vertical ? right : bottom;
    if (at < across0 - kGridRoom || at > across1 + kGridRoom) continue;
    const double along0 = vertical ? top : left, along1 = vertical ? bottom : right;
    // Whole units, widened outwards: the records hold whole numbers.
    gaps.push_back({std::floor(along0 - t.h / 2.0), std::ceil(along1 + t.h / 2.0)});
  }
  const double sign = to >= from ? 1 : -1;
  // Along the line from its start: the gaps in that order, as distances.
  std::vector<std::pair<double, double>> cut;
  for (const auto& [a, b] : gaps) cut.push_back(std::minmax((a - from) * sign, (b - from) * sign));
  std::sort(cut.begin(), cut.end());
  const double length = (to - from) * sign;
  double done = 0;
  auto piece = [&](double d0, double d1) {
    if (d1 <= d0) return;
    const double p0 = from + sign * d0, p1 = from + sign * d1;
    if (vertical)
      line(f, x1, p0, x1, p1, 2);
    else
      line(f, p0, y1, p1, y1, 2);
  };
  for (const auto& [a, b] : cut) {
    piece(done, std::min(a, length));
    done = std::max(done, b);
  }
  piece(done, length);
}

void grid(report::ReportFile& f, const ChartFrame& fr, int rows, const std::vector<PlacedText>& labels) {
  const int yt = fr.Y(10.0 * (rows - 1));
  for (int i = 0; i <= 10; ++i) {
    grid_line(f, fr.X(10.0 * i), fr.y0(), fr.X(10.0 * i), yt, labels);
    if (i % 2 != 0) continue;
    const std::string t = text::format_fixed(i * 0.1, 1);
    text_at(f, round_half_even(fr.X(10.0 * i) - len(t) * 50 / 4), fr.y0() + 75, 50, t);
  }
  const int xe = fr.x0() + fr.scaled(90) - 30;
  const int ye = fr.y0() + 156;
  text_at(f, xe, ye, 60, "ε");
  line(f, xe, ye - 60, xe, ye, 2);
  line(f, xe + 60, ye - 60, xe + 60, ye, 2);
  for (int j = 0; j < rows; ++j) {
    const std::string t = text::format_fixed(j * 0.1, 1);
    grid_line(f, fr.x0(), fr.Y(10.0 * j), fr.X(100), fr.Y(10.0 * j), labels);
    text_at(f, fr.x0() - 25 - len(t) * 25, fr.Y(10.0 * j) + 25, 50, t);
  }
  text_at(f, fr.x0() - 300, fr.y0() - fr.scaled(10.0 * (rows - 1) - 5) + 30, 60, "tanθ");
}

void case_point(report::ReportFile& f, const ChartFrame& fr, const FishingPortResult& row) {
  const int xp = fr.X(row.AbsEps * 100);
  const int yp = fr.Y(row.TanTheta * 100);
  line(f, xp, yp, fr.x0(), yp, 2);
  line(f, xp, yp, xp, fr.y0(), 2);
  const std::string eps = text::format_fixed(row.AbsEps, 3);
  const int xe = static_cast<int>(round_half_even(xp - len(eps) * 50 / 4));
  text_at(f, xe, fr.y0() + 130, 50, eps);
  value_box(f, xe, fr.y0() + 130, eps);
  const std::string tan = text::format_fixed(row.TanTheta, 3);
  const int xt = fr.x0() - static_cast<int>(len(tan)) * 25 - 125;
  text_at(f, xt, yp + 25, 50, tan);
  value_box(f, xt, yp + 25, tan);
}

void one_chart(report::ReportFile& f, const ChartFrame& fr, const DrawingLayout& l, int c,
               const BearingCharts& charts, const FishingPortResult& row) {
  const BearingChart& chart = charts[static_cast<size_t>(c)];
  for (int k = 0; k < chart.ChartCurveCount; ++k) curve_lines(f, fr, chart.curves[static_cast<size_t>(k)]);
  const int rows = chart_rows(c);
  const std::vector<PlacedText> labels = label_texts(fr, chart, c, l.label_height);
  grid(f, fr, rows, labels);
  text_at(f, fr.x0() + fr.scaled(50) - 105, fr.Y(10.0 * (rows - 1)) - 30, 60, kPhiCaptions[static_cast<size_t>(c)]);
  for (const PlacedText& t : labels) text_at(f, t.x, t.y, t.h, t.text);
  case_point(f, fr, row);
}

std::string cp932(const std::string& utf8) { return text::to_cp932(utf8); }

std::string heading_text(const FishingPortCase& c, const HskkjNames& names) {
  const auto situation = static_cast<size_t>(c.Pattern / 2);
  return names.tide_name[static_cast<size_t>(c.TideSlot)] + data::funStrNum(c.Level, 7, 3, 1, 0) + "m " +
         names.situation[situation] + "－" + names.direction[situation][static_cast<size_t>(c.Pattern % 2)];
}

void case_lines(report::ReportFile& doc, int r, const FishingPortCase& c, const FishingPortResult& row,
                const std::string& drawing, double gamma) {
  doc.line(report::form_line(r == 0 ? 0 : 1, cp932("1行.PFM")));
  if (row.Phi == 0)
    doc.line(report::form_line(0, "MHM_HKG0.PFM"));
  else if (row.ChartCount == 1)
    doc.line(report::form_line_with_drawing(0, "MHM_HKG1.PFM", drawing));
  else
    doc.line(report::form_line(0, "MHM_HKG2.PFM"));
  // Field, value, width and decimals.
  const struct {
    int field;
    double value;
    int16_t width, decimals;
  } fields[] = {{0, c.H, 8, 3},     {1, c.V, 8, 3},          {2, row.TanTheta, 6, 3}, {3, c.Ecc, 6, 3},
                {4, c.B, 6, 3},     {5, row.AbsEps, 6, 3},   {6, row.N, 6, 2},        {7, c.Fa, 5, 3},
                {8, row.Q, 7, 3},   {9, row.F, 6, 3},        {13, gamma, 6, 3}};
  for (const auto& fl : fields)
    doc.line(report::field_line(fl.field, data::funStrNum(fl.value, fl.width, fl.decimals, 0, 0)));
  // A plain comparison: F is already cut to 0.001 and Fa read with three decimals.
  const bool ok = row.F >= c.Fa;
  doc.line(report::field_line(10, cp932(ok ? "≧" : "＜")));
  doc.line(report::field_line(11, ok ? "OK" : "OUT"));
  if (row.Phi == 0 || row.ChartCount != 2) return;
  // How N came from the two charts: between them, or beyond them and
  // perhaps floored at 0, so that an N outside the two readings printed
  // below is not taken for one read between them.
  doc.line(report::field_line(12, cp932("(" + n_reading_text(n_reading(row)) + ")")));
  doc.line(report::drawing_line(0, drawing));
  doc.line(report::form_line(0, "MHM_HKG3.PFM"));
  doc.line(report::field_line(0, data::funStrNum(row.ChartN[0], 6, 2, 0, 0)));
  doc.line(report::field_line(1, data::funStrNum(row.ChartN[1], 6, 2, 0, 0)));
}

}  // namespace

HskkjNames hskkj_names(const data::ConditionsData& c) {
  HskkjNames names;
  const data::LoadCaseNames& n = c.load_case_names;
  for (std::size_t t = 0; t < names.tide_name.size(); ++t) names.tide_name[t] = c.tide_name[t];
  for (std::size_t s = 0; s < names.situation.size(); ++s) {
    names.situation[s] = c.partial_factor_method != 0 ? n.state_name_partial[s] : n.state_name_safety[s];
    names.direction[s] = {n.inward_name[s], n.outward_name[s]};
  }
  return names;
}

std::string hskkj_drawing_name(const FishingPortCase& c) {
  return "B_HSK" + std::to_string(c.TideSlot) + std::to_string(c.Pattern) + "A.PZK";
}

void subMakeHskkjPZA(report::ReportFile& bundle, const std::string& name, const FishingPortResult& row,
                     const BearingCharts& charts) {
  const bool two = row.ChartCount == 2;
  const DrawingLayout& l = two ? kTwoCharts : kOneChart;
  report::put_drawing_head(bundle, name, 46, l.rows);
  for (int k = 0; k < (two ? 2 : 1); ++k) {
    const int c = row.ChartIndex[static_cast<size_t>(k)];
    if (c < 0 || c >= kChartCount) continue;  // never set so by the chart choice
    one_chart(bundle, ChartFrame(l, l.x0 + kSecondChartShift * k), l, c, charts, row);
  }
  bundle.line(report::end_line());
}

HskkjReport hskkj_report(const HskkjInputs& in) {
  HskkjReport out;
  report::ReportFile& doc = out.document;
  const results::EccentricLoadHeader& h = in.cases.header;
  doc.line(cp932("偏心荷重荷重の検討(漁港旧基準)"));
  doc.line(report::stamp_line({h.run_date[0], h.run_date[1], h.run_date[2], h.run_time[0], h.run_time[1],
                               h.run_time[2]},
                              cp932(h.data_file_name)));
  doc.line(report::heading(0, cp932("偏心傾斜荷重の検討(片山・内田の方法)")));
  doc.line(report::form_line(0, cp932("1行.PFM")));
  for (int r = 0; r < in.cases.CaseCount(); ++r) {
    const FishingPortCase& c = in.cases.cases[static_cast<size_t>(r)];
    const FishingPortResult& row = in.results[static_cast<size_t>(r)];
    const std::string drawing = hskkj_drawing_name(c);
    doc.line(report::heading(1, cp932(heading_text(c, in.names))));
    case_lines(doc, r, c, row, drawing, in.gamma);
    if (row.Phi != 0) subMakeHskkjPZA(out.bundle, drawing, row, in.charts);
  }
  doc.line(report::end_line());
  out.bundle.line(report::end_line());
  return out;
}

std::string subMakeHskkjPDT(const std::string& program_folder, const ReportNumberTable& numbers,
                            const HskkjInputs& in) {
  const HskkjReport report = hskkj_report(in);
  const std::string bundle = fs::resolve(program_folder, numbers.file_name(kHskkjReportEntry, "HSKKJ.PZA"));
  if (!report.bundle.save(bundle)) return bundle;
  const std::string document = fs::resolve(program_folder, numbers.file_name(kHskkjReportEntry, "HSKKJ.PDT"));
  if (!report.document.save(document)) return document;
  return {};
}

}  // namespace qdx::eccentric
