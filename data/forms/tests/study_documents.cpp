/*
 * Builds report documents from the result files of one engine run, or from caissons made here, and
 * adds each document's bytes to a FormUsage under the key "run label/report name".
 * add_study_reports calls the summary, Bishop rebuild, chart-method and straight-line sliding
 * helpers in that order. Each helper reads its cases from the run folder, fills the values the
 * user would type, runs the report writer and adds the result. A read or calculation error records
 * a non-fatal test failure and skips only that document. add_trial_reports writes the trial report
 * in two layouts, and add_floating_reports needs no run at all.
 */
#include "data/forms/tests/study_documents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "main/datastore/block_outline.h"
#include "main/datastore/tests/recording_sink.h"
#include "main/eccentric/bearing_charts.h"
#include "main/eccentric/bishop_cases.h"
#include "main/eccentric/fishing_port_calculation.h"
#include "main/eccentric/fishing_port_cases.h"
#include "main/eccentric/hensin_report.h"
#include "main/eccentric/hskkj_report.h"
#include "main/floating/asymmetric_search.h"
#include "main/floating/floating_report.h"
#include "main/floating/symmetric_calculation.h"
#include "main/floating/tests/caisson_fixture.h"
#include "main/floating/tests/recording_report.h"
#include "main/sliding/suberi_calculation.h"
#include "main/sliding/suberi_cases.h"
#include "main/sliding/suberi_report.h"
#include "main/sliding/tests/document_report_input.h"
#include "main/summary/summary_load.h"
#include "main/summary/summary_report.h"
#include "main/trial/trial_report.h"
#include "main/trial/trial_results.h"
#include "shared/report_stamp.h"

namespace qdx::forms::testing {

namespace fs = std::filesystem;

namespace {

std::string label(const EngineRun& run, const std::string& report) { return run.label + "/" + report; }

// The one file of the folder whose name ends so (without regard to case).
std::string file_ending(const EngineRun& run, const std::string& ending) {
  // Returns the first match the directory iteration yields, and an empty name when none matches;
  // callers treat the empty name as "no such file". The ending is compared against form_key of the
  // suffix, so callers pass it already in that form.
  for (const auto& e : fs::directory_iterator(run.folder.path())) {
    std::string name = e.path().filename().string();
    // The size check keeps substr from starting before the name's first character.
    if (name.size() >= ending.size() && form_key(name.substr(name.size() - ending.size())) == ending) return name;
  }
  return {};
}

void add_summary(const EngineRun& run, FormUsage& usage) {
  auto sm = std::make_unique<summary::Summary>();
  data::testing::RecordingSink sink;
  // A summary that cannot be loaded records a non-fatal failure and returns, so the other study
  // reports of the run are still written.
  if (!summary::load_summary(*sm, run.folder.path(), sink)) {
    ADD_FAILURE() << run.label << ": the summary could not be loaded";
    return;
  }
  sm->ReportDecimals = 3;
  // What the user types on the window: the slip safety factors and the
  // eccentric load, on every page in one column (the second on odd pages
  // of two cases), so that both values and dashes are written.
  for (int p = 0; p < sm->PageCount; ++p) {
    summary::SummaryPage& pg = sm->page(p, 0);
    // Odd pages use column 1 only when it holds data: page 3 with a filled second column gives
    // column 1, and page 2 always gives column 0.
    const int column = p % 2 == 1 && !pg.column_empty(1) ? 1 : 0;
    for (int k = 0; k < summary::kRows; ++k) {
      // Row k gets 1.35 - 0.1k, so 1.35, 1.25, 1.15 and so on, each compared with a fixed 1.3.
      pg.SlipF[column][k] = 1.35 - 0.1 * k;
      pg.SlipFa[column][k] = 1.3;
      pg.SlipCaption[k] = k == 0 ? "直線すべり" : "円弧すべり";
    }
    // The mask is 1 for column 0 and 2 for column 1, so it marks only the column filled on this
    // page.
    pg.EccentricMask = static_cast<int16_t>(column + 1);
    pg.EccentricF[column] = 1.1;
    pg.EccentricFa[column] = 1.0;
    pg.EccentricCaption = "ビショップ法";
  }
  usage.add_document(label(run, "MATOM.PDT"), summary::summary_report(*sm).bytes());
}

void add_hensin(const EngineRun& run, FormUsage& usage) {
  const std::string copy = file_ending(run, "HENSIN.PPP");
  // A run without a HENSIN.PPP file skips this report silently; only read errors count as
  // failures.
  if (copy.empty()) return;
  eccentric::BishopCases cases;
  std::array<eccentric::FishingPortResult, eccentric::kResultRows> results{};
  const std::string error = eccentric::subReadHskBishop(run.folder.path(), cases, results);
  if (!error.empty()) {
    ADD_FAILURE() << run.label << ": " << error;
    return;
  }
  // Every case's FBishop is replaced by 1.25 before writing, whatever the read produced.
  for (auto& c : cases.cases) c.FBishop = 1.25;
  usage.add_document(
      label(run, "HENSIN.PDT (Bishop)"),
      eccentric::hensin_report(run.folder.read(copy), cases.cases, run.design->conditions.partial_factor_method != 0)
          .bytes());
}

void add_hskkj(const EngineRun& run, FormUsage& usage) {
  eccentric::FishingPortCases cases;
  std::array<eccentric::FishingPortResult, eccentric::kResultRows> results{};
  std::string error = eccentric::subReadHskGyoko(run.folder.path(), cases, results);
  eccentric::BearingCharts charts{};
  // The chart file is read only when the case read succeeded, so one error check covers both
  // reads.
  if (error.empty()) error = eccentric::subReadFaiCSV(run.folder.path(), charts);
  if (!error.empty()) {
    ADD_FAILURE() << run.label << ": " << error;
    return;
  }
  // φ without a chart (N typed), on one chart, between two charts.
  const double phis[] = {0, 35, 37};
  // Rows cycle through the three φ values: row 0 gets 0 with N set to 15, row 1 gets 35 and row 2
  // gets 37. Results are indexed by case, so the case count must not exceed kResultRows.
  for (size_t r = 0; r < cases.cases.size(); ++r) {
    results[r].Phi = phis[r % 3];
    if (results[r].Phi == 0) results[r].N = 15.0;
  }
  // Takes the unit weight from the first ground section, which must therefore exist.
  const double gamma = run.design->ground.sections[0].rubble_unit_weight[1];
  // The recalculation fills results from the charts, the default rounding and gamma. Its error is
  // checked before the report reads them.
  error = eccentric::funCalHensinAll(cases, results, {charts, data::RoundingSettings{}, gamma});
  if (!error.empty()) {
    ADD_FAILURE() << run.label << ": " << error;
    return;
  }
  const eccentric::HskkjNames names = eccentric::hskkj_names(run.design->conditions);
  const eccentric::HskkjInputs in{cases, results, charts, names, gamma};
  usage.add_document(label(run, "HSKKJ.PDT"), eccentric::hskkj_report(in).document.bytes());
}

// The mound of the example, with or without armour units and a berm above
// the wall base.
sliding::SuberiInput suberi_input(bool armour, double mound_top) {
  sliding::SuberiInput in;
  in.wallBaseLevel = -10.0;
  for (sliding::MoundSide* side : {&in.harbour, &in.sea}) {
    side->moundTop = mound_top;
    side->moundBottom = -15.0;
    side->shoulderWidth = 5.0;
    side->slopeN = 2.0;
    side->armourB = armour ? 2.0 : 0.0;
    side->armourH = armour ? 1.5 : 0.0;
  }
  in.phi = 40.0;
  in.gammaSat = 20.0, in.gammaSub = 10.0;
  in.seismicK = 0.1;
  in.requiredFactor = {1.2, 1.0, 1.2};
  in.armourGammaSat = 22.6, in.armourGammaSub = 12.5;
  return in;
}

void add_suberi(const EngineRun& run, FormUsage& usage) {
  sliding::SuberiCases cases;
  // Any status other than Read, including a file with no cases, is a failure.
  if (sliding::funReadHskDat(run.folder.path(), cases) != sliding::CaseFileStatus::Read) {
    ADD_FAILURE() << run.label << ": the straight-line sliding has no cases";
    return;
  }
  const data::ConditionsData& c = run.design->conditions;
  for (bool armour : {true, false}) {
    // With armour, the mound top is -9.0, one metre above the -10.0 wall base. Without armour, it
    // is -10.0, level with the base. The same cases are calculated and written once for each.
    const sliding::SuberiInput in = suberi_input(armour, armour ? -9.0 : -10.0);
    const std::vector<sliding::SuberiResult> results = sliding::subCalSuberi(cases.cases, in, data::RoundingSettings{});
    const sliding::SuberiReportInput r = sliding::testing::document_report_input(cases, results, in, c);
    usage.add_document(label(run, armour ? "SUBERIL.PDT (armour)" : "SUBERIL.PDT"),
                       sliding::subMakeSuberiPDT(r).document.bytes());
  }
}

}  // namespace

// The four helpers share nothing but usage, and each one's failure leaves the others running.
void add_study_reports(const EngineRun& run, FormUsage& usage) {
  add_summary(run, usage);
  add_hensin(run, usage);
  add_hskkj(run, usage);
  add_suberi(run, usage);
}

void add_trial_reports(const EngineRun& trial, FormUsage& usage) {
  trial::TrialResults results;
  const std::string file = file_ending(trial, "_TURES.CSV");
  // The short-circuit skips the read when no file name matched.
  if (file.empty() || trial::subReadTuRes(trial.folder.file(file), results) != trial::TrialReadStatus::Read) {
    ADD_FAILURE() << trial.label << ": no trial results to report";
    return;
  }
  results.print_depth = 2;
  // The version read from the file comes first, then 1. results.version is overwritten in place
  // and is 1 after the loop.
  const int16_t versions[] = {results.version, 1};
  for (int16_t version : versions) {
    results.version = version;
    trial::TrialReportInputs in;
    in.results = &results;
    in.history = &trial.design->time_history;
    in.graph_file = "TSUWTL.BMP";
    in.graph_width_px = 759, in.graph_height_px = 386;
    in.settings = trial.design->conditions.trial;
    in.partial_factor_method = trial.design->conditions.partial_factor_method;
    in.title = trial.label;
    usage.add_document(trial.label + "/TRIAL.PDT (version " + std::to_string(version) + ")",
                       trial::make_trial_report(in).document.bytes());
  }
}

namespace {

using floating::testing::caisson;
using floating::testing::CaissonShape;

// band defaults to false, so only a case that sets it gets a rim band.
struct FloatingCase {
  const char* label;
  CaissonShape shape;
  floating::FloatingInput input;
  bool asymmetric;
  bool band = false;
};

}  // namespace

void add_floating_reports(FormUsage& usage) {
  floating::FloatingInput mat;
  mat.MatThickness = 0.3, mat.MatUnitWeight = 12.0, mat.MatOption = 1, mat.MoundDepth = 9.0;
  // A copy of the mat input that differs only in MatOption 0, so the same caisson is written with
  // the mat used and ignored.
  floating::FloatingInput mat_ignored = mat;
  mat_ignored.MatOption = 0;
  floating::FloatingInput second;
  second.Stabilizer2Thickness = 0.2;
  // Designated initializers must follow CaissonShape's member order, which is why each shape lists
  // only the fields it sets, in that order.
  const CaissonShape box{.B = 16, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {15.2}};
  const CaissonShape narrow{.B = 6, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {5.2}};
  const CaissonShape footed{.footing_type = 1,
                            .B = 10.0,
                            .L = 20.0,
                            .H = 10,
                            .tf = 0.8,
                            .f = 1.0,
                            .hf = 0.4,
                            .p = 0.4,
                            .q = 0.4,
                            .h = 0.3,
                            .widths = {4.4, 4.4},
                            .along = 2};
  const CaissonShape sea_footing{.footing_type = 3,
                                 .B = 10.9,
                                 .L = 20,
                                 .H = 10,
                                 .F = 0.5,
                                 .tf = 0.8,
                                 .f = 1.5,
                                 .hf = 0.5,
                                 .s = 0.4,
                                 .p = 0.3,
                                 .e = 0.4,
                                 .h = 0.3,
                                 .widths = {3.0, 3.5, 3.0}};
  const std::vector<FloatingCase> cases = {
      {"box", box, {}, false},
      {"narrow", narrow, {}, false},
      {"footed, mat", footed, mat, false, true},
      {"footed, mat ignored", footed, mat_ignored, false},
      {"sea-side footing", sea_footing, {}, true},
      {"sea-side footing, second stabilizer", sea_footing, second, true},
  };
  for (const FloatingCase& c : cases) {
    data::CaissonBlockData k = caisson(c.shape);
    // A rim band: its corner pieces come in pairs under one name.
    if (c.band) floating::testing::add_band(k, 0.5, 0.5, 0.2, 0.3, 0.2);
    auto d = floating::testing::document_with(k);
    // The block points are set before the report and calculation read the document.
    data::subSetBlkPts(d->blocks, floating::testing::kSlot);
    report::ReportFile doc;
    // The heading and stamp lines go into doc before the report writer appends to it.
    doc.line_utf8("ケーソン浮遊時の安定計算");
    doc.line_utf8(report::stamp_line({26, 1, 2, 3, 4, 5}, "float.MJ2"));
    floating::FloatingReport report(*d, doc);
    data::testing::RecordingSink sink;
    floating::FloatingCalculation calc;
    floating::FloatingResult after, before;
    // The asymmetric calculation takes only one result, and the symmetric one fills both after and
    // before.
    if (c.asymmetric)
      floating::subCalFuyuHitaisyo(*d, floating::testing::kSlot, report, c.input, after, calc, sink);
    else
      floating::subCalFuyuTaisyo(*d, floating::testing::kSlot, report, c.input, after, before, calc, sink);
    usage.add_document(std::string("floating ") + c.label + "/FYJ.PDT", doc.bytes());
  }
}

}  // namespace qdx::forms::testing
