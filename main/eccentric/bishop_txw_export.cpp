/*
 * Writes the slope-stability files for the Bishop screen. subMakeBishopTXW writes one TXW per load
 * case: it places the load strip against the wall-base ends, builds the slope model and writes it
 * under a name made of the water level and the case label. subMakeBishopTrial reads the whole
 * trial CSV first, then handles each direction: it builds a model for every usable step, writes
 * one TXW from the last model over the combined centre range, and writes a TXD with one line per
 * step. Any failure stops at once, and files already written stay listed in `written`.
 */
#include "main/eccentric/bishop_txw_export.h"

#include <filesystem>

#include "main/datastore/fixed_width_text.h"
#include "main/eccentric/case_file.h"
#include "main/eccentric/txw_file.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::eccentric {

namespace {

constexpr int kLongestName = 255;  // Shift-JIS bytes, folder included

std::string trimmed(const std::string& s) { return std::string(text::trim_blanks(s)); }

// A path of exactly 255 bytes already counts as too long.
bool too_long(const std::string& path) { return data::funLenB(path) >= kLongestName; }

struct CircleFactors {
  double tan_phi, cohesion, structure, slice_weight;
};

// `situation` indexes the four slip partial-factor arrays. The case export passes Pattern / 2
// (0..2); the trial always passes 2.
CircleFactors circle_factors(const data::DesignData& d, int situation) {
  const auto& pf = d.conditions.partial_factors;
  const size_t s = static_cast<size_t>(situation);
  return {pf.pf_slip_tan_phi[s], pf.pf_slip_cohesion[s], pf.pf_slip_structure[s], pf.pf_slip_slice_weight[s]};
}

// What every file of an export shares: the document's switches and the
// slope model of the case.
TxwContent content_of(const data::DesignData& d, const SlopeModel& model, const LoadStrip& strip, int side,
                      int situation, const MoundSoilData& m) {
  TxwContent c;
  c.partial = d.conditions.partial_factor_method != 0;
  c.strip = strip;
  c.wall_base_level = m[WallBaseLevel];
  c.rounding_rule = data::rounding_settings(d).rounding_rule;
  c.water_unit_weight = d.conditions.water_unit_weight;
  c.range = model.range;
  // Slip direction code 2 for side 0 and 3 for side 1; the circle pass point is the model's third
  // point K[2].
  c.slip_direction = side == 0 ? 2 : 3;
  c.pass_x = model.K[2].x;
  c.pass_y = model.K[2].y;
  const CircleFactors f = circle_factors(d, situation);
  c.tan_phi = f.tan_phi;
  c.cohesion = f.cohesion;
  c.structure = f.structure;
  c.slice_weight = f.slice_weight;
  c.points = model.K;
  c.segments = model.segments;
  c.blocks = model.blocks;
  return c;
}

std::string no_centre(const std::string& what) {
  return what + " の円弧中心が求められません。\n載荷幅の端と法尻が同じ高さです。\n" +
         "ここでデータ作成を中止します。";
}

}  // namespace

bool mound_levels_increase(const MoundSoilData& m) {
  return m[RubbleTopSea] > m[RubbleBottomSea] && m[RubbleTopHarbour] > m[RubbleBottomHarbour];
}

bool has_zero_berm(const MoundSoilData& m) { return m[BermWidthSea] == 0 || m[BermWidthHarbour] == 0; }

std::optional<WallBaseEnds> wall_base_ends(const data::DesignData& d) {
  const int n = d.conditions.check_point_count;
  // The last active check point is check_points[n - 1]. A count of 0, or one beyond the stored
  // points, gives nothing.
  if (n < 1 || n > static_cast<int>(d.check_points.size())) return std::nullopt;
  const data::CheckPoint& p = d.check_points[static_cast<size_t>(n - 1)];
  // Any one of the four coordinates still at kUnsetCoordinate rejects the whole base.
  for (double v : {p.point_x[0], p.point_y[0], p.point_x[1], p.point_y[1]})
    if (v == data::kUnsetCoordinate) return std::nullopt;
  return WallBaseEnds{p.point_x[0], p.point_y[0], p.point_x[1], p.point_y[1]};
}

std::string file_name_part(const std::string& text) {
  std::string s = text;
  for (char& ch : s)
    if (std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) ch = '_';
  return s;
}

ExportOutcome subMakeBishopTXW(int version_index, const MoundSoilData& m, const BishopCases& cases,
                               const BishopNames& names, const data::DesignData& d, const std::string& base) {
  ExportOutcome out;
  const auto ends = wall_base_ends(d);
  // Without a wall base no case can be placed, so the export ends before any file is written.
  if (!ends) {
    out.failure = kNoWallBase;
    return out;
  }
  const data::RoundingSettings rounding = data::rounding_settings(d);
  const std::string job = trimmed(d.conditions.project_name);
  for (const BishopCase& k : cases.cases) {
    // Pattern 3, for example, gives situation 1 and side 1; Pattern 4 gives situation 2 and side
    // 0.
    const int situation = k.Pattern / 2, side = k.Pattern % 2;
    const std::string tide = trimmed(names.tide[static_cast<size_t>(k.TideSlot)]);
    const std::string label = trimmed(names.case_label[static_cast<size_t>(k.Pattern)]);
    const LoadStrip strip = case_strip(side, k.WidthCase, ends->X0, ends->X1, k.B, k.TwoBPrimeD, k.Qd, k.Hd);
    const WallBase base_line{ends->X0, ends->Y0, ends->X1, ends->Y1, ends->Y0};
    std::optional<SlopeModel> model = slope_outline(m, base_line, strip, side, rounding);
    // A case with no circle centre stops the export; the message names it as "<water
    // level>-<label>".
    if (!model) {
      out.failure = no_centre(tide + "-" + label);
      return out;
    }
    finish_slope_model(*model, m, d.conditions.water_unit_weight);
    // The 1-based slot number runs straight into the cleaned water-level name, for example
    // "<base>-Bishop-1<tide>-<label>.TXW".
    const std::string path = base + "-Bishop-" + std::to_string(k.TideSlot + 1) + file_name_part(tide) + "-" +
                             file_name_part(label) + ".TXW";
    // The length check comes after the model is built but before anything is written for this
    // case.
    if (too_long(path)) {
      out.failure = kNameTooLong;
      return out;
    }
    TxwContent c = content_of(d, *model, strip, side, situation, m);
    c.version = version_index == 0 ? 3200 : 3300;
    c.run_date = {cases.header.run_date[0], cases.header.run_date[1], cases.header.run_date[2]};
    c.run_time = {cases.header.run_time[0], cases.header.run_time[1], cases.header.run_time[2]};
    // The project name and its "-" are left out when the name is blank after trimming.
    c.job_line = (job.empty() ? std::string() : job + "-") + "ビショップ-" + tide + "-" + label;
    if (!write_txw_file(path, c)) {
      out.failure = file_write_failure(path);
      return out;
    }
    out.written.push_back(path);
  }
  // The completion message is set only when every case has been written.
  out.done = version_index == 0 ? "Bishopデータ(TXW Ver1.0) 作成終了" : "Bishopデータ(TXW Ver2.0) 作成終了";
  return out;
}

// ---------------------------------------------------------------------------
// The water-level trial.

namespace {

// One line of the trial file.
struct TrialBishopStep {
  // The ten numbers in the order each CSV line holds them.
  double time = 0, front = 0, rear = 0, direction = 0, flag = 0;
  double H = 0, q = 0, X = 0, B = 0, i = 0;
  // Exact comparisons: direction 0 is the push wave and 1 the pull wave, and only a flag of
  // exactly 1 counts.
  bool usable(int d) const { return direction == d && flag == 1; }
};

constexpr const char* kDirectionName[2] = {"押し波", "引き波"};

// The whole file, every line ten numbers; blank lines at its end are
// allowed. Empty on success, else the message naming the file or line.
std::string read_trial_steps(const std::string& path, std::vector<TrialBishopStep>& steps) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::vector<std::string> lines;
  if (!text::read_lines(path, lines)) return "水位トライアル結果ファイル[" + name + "]が開けません!";
  while (!lines.empty() && text::trim_blanks(lines.back()).empty()) lines.pop_back();
  for (size_t n = 0; n < lines.size(); ++n) {
    text::FieldReader f;
    // The line is converted to CP932 before its fields are read.
    f.assign(text::to_cp932(lines[n]));
    TrialBishopStep s;
    try {
      for (double* v : {&s.time, &s.front, &s.rear, &s.direction, &s.flag, &s.H, &s.q, &s.X, &s.B, &s.i}) {
        if (f.at_end()) throw text::ReadFailure("short line");
        // An empty field is no number either.
        const auto number = text::parse_real(f.text());
        if (!number) throw text::ReadFailure("not a number");
        *v = *number;
      }
      // An eleventh field fails the line just as a missing one does.
      if (!f.at_end()) throw text::ReadFailure("long line");
    } catch (const text::ReadFailure&) {
      // The line number is 1-based. Steps read before the bad line stay in `steps`, but the caller
      // stops on the message.
      return "水位トライアル結果ファイル[" + name + "]の" + std::to_string(n + 1) +
             "行目が読めません。\n1行に10個の数値が必要です。\nデータ作成を中止します。";
    }
    steps.push_back(s);
  }
  return {};
}

// The strip of a step: against X0 for the push wave, from X1 for the pull.
LoadStrip step_strip(int d, const TrialBishopStep& s, const WallBaseEnds& e) {
  LoadStrip strip;
  strip.q = s.q;
  strip.H = s.H;
  if (d == 0) {
    strip.Xmin = e.X0 - s.X;
    strip.Xmax = e.X0;
    strip.J = strip.Xmin;
  } else {
    strip.Xmin = e.X1;
    strip.Xmax = e.X1 + s.X;
    strip.J = strip.Xmax;
  }
  return strip;
}

std::string txd_line(int d, const TrialBishopStep& s, const WallBaseEnds& e, double level) {
  auto num = [](double v) { return data::funStrNum(v, 10, 3, 0, 0); };
  // These repeat the bounds of step_strip so that the TXD line matches the strip the model was
  // built on.
  const double xmin = d == 0 ? e.X0 - s.X : e.X1;
  const double xmax = d == 0 ? e.X0 : e.X1 + s.X;
  const double j = d == 0 ? xmin : xmax;
  std::string line = data::funStrNum(s.time, 1, 0, 0, 0) + "(s) " + data::funStrNum(s.front, 1, 3, 0, 0) +
                     "(m) " + data::funStrNum(s.rear, 1, 3, 0, 0) + "(m) ,";
  // Seven comma-separated values: Xmin, Xmax, q, the wall base level, H, J and the wall base level
  // again.
  const double values[7] = {xmin, xmax, s.q, level, s.H, j, level};
  for (int k = 0; k < 7; ++k) line += (k ? "," : "") + num(values[k]);
  return line;
}

// The files of one direction; false (with the message in `out`) when the
// export must stop.
bool trial_direction(int d, const std::vector<TrialBishopStep>& steps, const MoundSoilData& m,
                     const data::DesignData& dd, const WallBaseEnds& e, const std::string& base,
                     ExportOutcome& out, bool& had_step) {
  const data::RoundingSettings rounding = data::rounding_settings(dd);
  const std::string txw = base + "-" + kDirectionName[d] + ".TXW";
  const std::string txd = base + "-" + kDirectionName[d] + ".TXD";
  // Starts inverted (min 999, max -999) so that the first model's range replaces it.
  CircleCentreRange envelope{999, -999, 999, -999};
  std::optional<SlopeModel> last;
  LoadStrip last_strip;
  for (const TrialBishopStep& s : steps) {
    // Steps of the other direction, or with a flag other than 1, are skipped without building any
    // model.
    if (!s.usable(d)) continue;
    const LoadStrip strip = step_strip(d, s, e);
    // The base runs level at Y1 from the negative check point over the
    // step's base width.
    const WallBase line{e.X1 + s.B, e.Y1, e.X1, e.Y1, e.Y1};
    // The side passed is the direction itself: the push wave is treated like side 0 and the pull
    // wave like side 1.
    std::optional<SlopeModel> model = slope_outline(m, line, strip, d, rounding);
    // One step without a circle centre stops the whole export; the message gives the direction and
    // the step's time.
    if (!model) {
      out.failure = no_centre(std::string(kDirectionName[d]) + " " + data::funStrNum(s.time, 1, 0, 0, 0) + "(s)");
      return false;
    }
    envelope.xmin = std::min(envelope.xmin, model->range.xmin);
    envelope.xmax = std::max(envelope.xmax, model->range.xmax);
    envelope.ymin = std::min(envelope.ymin, model->range.ymin);
    envelope.ymax = std::max(envelope.ymax, model->range.ymax);
    // Only the last usable step's model is written, but the range written is the envelope of every
    // step's range.
    last = std::move(model);
    last_strip = strip;
  }
  had_step = last.has_value();
  // With no usable step the direction writes nothing and still returns true; the caller reports it
  // as missing.
  if (!last) {
    // No file of an earlier trial may stand for this one.
    std::error_code ignored;
    // Removal errors, such as the file not existing, are ignored.
    std::filesystem::remove(txw, ignored);
    std::filesystem::remove(txd, ignored);
    return true;
  }
  // The toe blocks' weight goes in as it is, without the water deducted.
  finish_slope_model(*last, m, 0);
  // Situation 2 takes the tsunami partial factors. The envelope then replaces the last model's own
  // range.
  TxwContent c = content_of(dd, *last, last_strip, d, 2, m);
  c.range = envelope;
  c.grid_expansion = 2;
  c.text_sizes = "3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000";
  c.text_scales = "0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000";
  c.toe_closing = {0, 4};
  if (!write_txw_file(txw, c)) {
    out.failure = file_write_failure(txw);
    return false;
  }
  out.written.push_back(txw);
  // A TXD name that is too long only adds a notice: the TXW already written stays and the export
  // goes on.
  if (too_long(txd)) {
    out.notices.push_back(kNameTooLong);
    return true;
  }
  std::vector<std::string> lines;
  // One line per usable step, in file order; this is the same filter used for the models.
  for (const TrialBishopStep& s : steps)
    if (s.usable(d)) lines.push_back(txd_line(d, s, e, m[WallBaseLevel]));
  if (!text::write_lines(txd, lines)) {
    out.failure = file_write_failure(txd);
    return false;
  }
  out.written.push_back(txd);
  return true;
}

}  // namespace

ExportOutcome subMakeBishopTrial(const MoundSoilData& m, const data::DesignData& d, const std::string& base) {
  ExportOutcome out;
  const auto ends = wall_base_ends(d);
  if (!ends) {
    out.failure = kNoWallBase;
    return out;
  }
  std::vector<TrialBishopStep> steps;
  // The CSV is read and checked in full before either direction writes a file.
  if (std::string message = read_trial_steps(base + "_TUBSP.CSV", steps); !message.empty()) {
    out.failure = message;
    return out;
  }
  std::string missing;
  for (int dir = 0; dir < 2; ++dir) {
    bool had_step = false;
    // Direction 0 (push) runs first, so a failure in the pull direction leaves the push files in
    // place.
    if (!trial_direction(dir, steps, m, d, *ends, base, out, had_step)) return out;
    if (!had_step)
      missing += std::string("\n") + kDirectionName[dir] + "の計算結果に偏心傾斜荷重の値がないため、" +
                 kDirectionName[dir] + "のデータは作成していません。";
  }
  // `missing` already begins with "\n", so a blank line separates the completion text from the
  // notes.
  out.done = std::string(kTrialDone) + (missing.empty() ? "" : "\n" + missing);
  return out;
}

}  // namespace qdx::eccentric
