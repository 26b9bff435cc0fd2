// The bundled example end to end: the data store writes the exchange set,
// the engine runs in a fresh folder, and its result files hold what the
// independent calculation beside this test (hand_check.py) gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "examples/example_document.h"
#include "examples/tests/engine_in_folder.h"
#include "examples/tests/message_text.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::examples::testing {
namespace {

namespace fs = std::filesystem;
using qdx::testing::TempFolder;

struct EngineRun {
  engine::Run* run;
};

void run_body(void* context) { engine::calc_main(*static_cast<EngineRun*>(context)->run); }

// One run of the engine on the example, shared by the tests of this file.
struct ExampleRun {
  TempFolder dir;
  std::unique_ptr<engine::Run> run = std::make_unique<engine::Run>();
  int exit_code = -99;
  std::string messages;

  explicit ExampleRun(const std::function<void(data::DesignData&)>& edit = {}) {
    install_data(dir.path());
    auto design = std::make_unique<data::DesignData>();
    make_caisson_breakwater(*design);
    if (edit) edit(*design);
    Sink sink;
    EXPECT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, dir.path(), sink)) << sink.all;
    run->folder = dir.path();
    // As the main program writes it before a run: the document's base path.
    dir.write("DT_PATH", text::to_cp932(dir.path() + "/caisson_breakwater") + "\r\n");
    engine::set_message_sink([this](const std::string& kind, const std::string& title, const std::string& text) {
      if (kind == "MSG") messages += title + "|" + text + "\n";
    });
    EngineRun context{run.get()};
    exit_code = engine::run_to_end(dir.path(), &run_body, &context);
    engine::set_message_sink({});
  }
};

ExampleRun& example_run() {
  static ExampleRun r;
  return r;
}

// The example with the result list's table form asked for beside its figure form.
ExampleRun& example_run_with_both_lists() {
  static ExampleRun r([](data::DesignData& d) { d.conditions.result_list_table = 1; });
  return r;
}

std::vector<std::string> split(const std::string& line, char sep = ',') {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, sep);) fields.push_back(f);
  return fields;
}

// The values of one studied case of "QBTRES.DAT".
struct ResultCase {
  std::vector<double> fs, fo;  // ValueColumn 0, per check point
  double base_level = 0, p1 = 0, p2 = 0, allowed = 0, width = 0;
  double sand_level = 0, qa = 0, sand_p1 = 0, sand_p2 = 0, sand_width = 0;  // ground section A
};

// One field of a printf layout: "%d" an integer right-aligned with blanks,
// "%u" the same without sign, "%.3f" / "%.4f" a real with that many decimals
// and no padding, "%8.3f" a real with three decimals right-aligned with
// blanks, "%q" a quoted text without quotes inside; anything else stands for
// itself, and "a|b" allows either.
bool field_matches(const std::string& f, const std::string& kind) {
  auto digits = [](const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t k = from; k < to; ++k)
      if (s[k] < '0' || s[k] > '9') return false;
    return true;
  };
  auto number = [&](bool blanks, bool sign, int decimals) {
    size_t at = 0;
    if (blanks) at = f.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    if (sign && f[at] == '-') ++at;
    if (decimals == 0) return digits(f, at, f.size());
    const size_t dot = f.find('.', at);
    return dot != std::string::npos && f.size() - dot - 1 == size_t(decimals) && digits(f, at, dot) &&
           digits(f, dot + 1, f.size());
  };
  if (kind == "%d") return number(true, true, 0);
  if (kind == "%u") return number(true, false, 0);
  if (kind == "%.3f") return number(false, true, 3);
  if (kind == "%.4f") return number(false, true, 4);
  if (kind == "%8.3f") return number(true, true, 3);
  if (kind == "%q") return f.size() >= 2 && f.front() == '"' && f.back() == '"' && f.find('"', 1) == f.size() - 1;
  for (size_t start = 0;;) {
    const size_t bar = kind.find('|', start);
    if (kind.compare(start, bar == std::string::npos ? std::string::npos : bar - start, f) == 0) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

// A line matches a layout when it has the layout's fields in order, split at
// commas (a quoted text comes last and keeps its commas).
bool line_matches(const std::string& line, const std::vector<std::string>& layout) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t k = 0; k < layout.size(); ++k) {
    const bool last = k + 1 == layout.size();
    const size_t comma = last ? std::string::npos : line.find(',', start);
    if (!last && comma == std::string::npos) return false;
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    start = comma + 1;
  }
  for (size_t k = 0; k < layout.size(); ++k)
    if (!field_matches(fields[k], layout[k])) return false;
  return true;
}

using Layout = std::vector<std::string>;

Layout repeated(const std::string& kind, int n) { return Layout(size_t(n), kind); }

Layout operator+(Layout a, const Layout& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Reads "QBTRES.DAT", checking every line against its printf layout.
std::map<std::pair<int, int>, ResultCase> read_res(const std::string& bytes, int points) {
  const std::string r = "%8.3f";
  const Layout header{"   2", "   1", "   0", "%q"};
  const Layout case_line{"%d", "%d", "%d", r};
  const Layout point_line{r, r};
  const Layout factor_line{r, r, "%d", r, r, "%d"};
  const Layout flag_line{"   0"};
  const Layout anchor_line{r, r, r, r, "0|1|2|3|4|5|6|7|8|9"};
  const Layout base_line = repeated(r, 5);
  const Layout ground_line = Layout{"0"} + repeated(r, 5) + repeated("   0.000", 10) + Layout{"       0|       1"};

  std::vector<std::string> lines = lines_of(bytes);
  std::map<std::pair<int, int>, ResultCase> cases;
  size_t at = 0;
  auto next = [&](const Layout& layout, const char* what) {
    EXPECT_LT(at, lines.size()) << what;
    if (at >= lines.size()) return std::vector<std::string>{};
    EXPECT_TRUE(line_matches(lines[at], layout)) << what << " line " << at + 1 << ": \"" << lines[at] << "\"";
    return split(lines[at++]);
  };
  next(header, "header");
  while (at < lines.size() && !::testing::Test::HasFailure()) {
    auto c = next(case_line, "case");
    ResultCase& rc = cases[{std::stoi(c[0]), std::stoi(c[1])}];
    for (int p = 0; p < points; ++p) next(point_line, "point");
    for (int p = 0; p < points; ++p) {
      auto f = next(factor_line, "factors, characteristic");
      rc.fs.push_back(std::stod(f[0]));
      rc.fo.push_back(std::stod(f[3]));
      next(factor_line, "factors, design");
    }
    next(flag_line, "backfill flag");
    next(flag_line, "cellular flag");
    for (int p = 0; p < points; ++p) next(anchor_line, "anchor");
    auto b = next(base_line, "wall base");
    if (b.size() == 5) rc.base_level = std::stod(b[0]), rc.p1 = std::stod(b[1]), rc.p2 = std::stod(b[2]),
                       rc.allowed = std::stod(b[3]), rc.width = std::stod(b[4]);
    auto g = next(ground_line, "ground section A");
    if (g.size() > 5) rc.sand_level = std::stod(g[1]), rc.qa = std::stod(g[2]), rc.sand_p1 = std::stod(g[3]),
                      rc.sand_p2 = std::stod(g[4]), rc.sand_width = std::stod(g[5]);
  }
  return cases;
}

struct HandRow {
  int slot, pattern, point;
  std::map<std::string, double> v;
};

std::vector<HandRow> hand_check_rows() {
  std::ifstream in(std::string(QDX_SOURCE_DIR) + "/examples/tests/hand_check_expected.csv");
  std::string line;
  std::getline(in, line);
  std::vector<std::string> names = split(line);
  std::vector<HandRow> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> f = split(line);
    HandRow row{std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), {}};
    for (size_t k = 3; k < f.size(); ++k) row.v[names[k]] = std::stod(f[k]);
    rows.push_back(row);
  }
  return rows;
}

// Agreement "to the rounding of the fields": the files carry three decimals
// (factors rounded down), and the engine rounds every intermediate pressure,
// arm and moment to 0.001, which moves a result by far less than 0.1 %.
void expect_agrees(double file, double hand, const std::string& what) {
  EXPECT_NEAR(file, hand, 0.002 + 0.001 * std::fabs(hand)) << what;
}

TEST(ExampleRun, EndsNormally) {
  ExampleRun& x = example_run();
  EXPECT_EQ(x.exit_code, 0) << x.messages;
  // No DXF converter in the program folder: told once, and the run ends normally.
  EXPECT_EQ(x.messages,
            "寸法図|DXF変換プログラム (Vectrel.exe) がプログラムフォルダにありません。\n"
            "寸法図のDXFファイルは作成されません。\n"
            "END|正常終了しました。\n");
  EXPECT_EQ(x.dir.read("mode.flg"), "0\r\n");
}

TEST(ExampleRun, ResultFileHasItsLayoutAndEveryStudiedCase) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("QBTRES.DAT"));
  auto cases = read_res(x.dir.read("QBTRES.DAT"), 2);
  ASSERT_EQ(cases.size(), 4u);
  for (auto key : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
    ASSERT_TRUE(cases.count(key)) << key.first << "," << key.second;
    EXPECT_DOUBLE_EQ(cases[key].base_level, -10.0);
    EXPECT_DOUBLE_EQ(cases[key].allowed, 500.0);
  }
}

// The case-forces table: one block per studied case, five value columns
// each; without the anchor study no anchor outputs.
TEST(ExampleRun, WritesTheCaseForcesTable) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("各ケースの外力.CSV"));
  const std::vector<std::string> lines = lines_of(x.dir.read("各ケースの外力.CSV"));
  const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  EXPECT_EQ(count(text::to_cp932(",【特性値】")), 4);
  EXPECT_EQ(count(text::to_cp932(",【支持力】")), 4);
  EXPECT_EQ(count(text::to_cp932(",《偏心傾斜荷重(安全率法)》")), 4);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 1), " ");
  EXPECT_FALSE(x.dir.exists("アンカー検討.CSV"));
}

TEST(ExampleRun, EccentricLoadFileHasItsLayout) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("QBTHSK.DAT"));
  std::vector<std::string> lines = lines_of(x.dir.read("QBTHSK.DAT"));
  ASSERT_EQ(lines.size(), 2u + 4u);
  EXPECT_EQ(lines[0], text::to_cp932("潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'"));
  EXPECT_TRUE(line_matches(lines[1], Layout{"   0", "   4", "   1"} + repeated("%u", 6) + Layout{"%q"})) << lines[1];
  const std::string digit = "0|1|2|3|4|5|6|7|8|9";
  Layout record{digit, digit, "0", "%.3f"};
  for (int k = 1; k <= 20; ++k) record.push_back(k == 5 ? "%.4f" : k == 18 ? "0|1" : "%.3f");
  const char* keys[] = {"0,0,", "0,1,", "1,0,", "1,1,"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(line_matches(lines[2 + c], record)) << lines[2 + c];
    EXPECT_EQ(lines[2 + c].substr(0, 4), keys[c]);
  }
}

// The numbers of the example against hand_check.py: sliding and overturning
// at both check points, the wall base's V and H, the toe pressures, and the
// bearing capacity of ground section A with the pressures and width it
// carries (the mound has no thickness, so they are the wall base's).
TEST(ExampleRun, AgreesWithTheIndependentHandCheck) {
  ExampleRun& x = example_run();
  auto cases = read_res(x.dir.read("QBTRES.DAT"), 2);
  std::vector<std::string> hsk = lines_of(x.dir.read("QBTHSK.DAT"));
  std::vector<HandRow> rows = hand_check_rows();
  ASSERT_EQ(rows.size(), 8u);
  for (const HandRow& h : rows) {
    std::string what = "slot " + std::to_string(h.slot) + " pattern " + std::to_string(h.pattern) + " point " +
                       std::to_string(h.point);
    ASSERT_TRUE(cases.count({h.slot, h.pattern})) << what;
    const ResultCase& rc = cases[{h.slot, h.pattern}];
    ASSERT_EQ(rc.fs.size(), 2u);
    expect_agrees(rc.fs[h.point], h.v.at("Fs"), what + " Fs");
    expect_agrees(rc.fo[h.point], h.v.at("Fo"), what + " Fo");
    if (h.point != 1) continue;
    expect_agrees(rc.p1, h.v.at("p1"), what + " p1");
    expect_agrees(rc.p2, h.v.at("p2"), what + " p2");
    expect_agrees(rc.qa, h.v.at("qa"), what + " qa");
    expect_agrees(rc.sand_p1, h.v.at("p1"), what + " p1'");
    expect_agrees(rc.sand_p2, h.v.at("p2"), what + " p2'");
    expect_agrees(rc.sand_width, h.v.at("b"), what + " B'");
    EXPECT_DOUBLE_EQ(rc.sand_level, -10.0) << what;
    std::vector<std::string> f = split(hsk.at(2 + 2 * h.slot + h.pattern));
    expect_agrees(std::stod(f[4]), h.v.at("V"), what + " V");
    expect_agrees(std::stod(f[5]), h.v.at("P"), what + " H");
    expect_agrees(std::stod(f[10]), h.v.at("p1"), what + " p1 (QBTHSK)");
    expect_agrees(std::stod(f[11]), h.v.at("p2"), what + " p2 (QBTHSK)");
  }
}

HandRow hand_row(int slot, int pattern, int point) {
  for (const HandRow& h : hand_check_rows())
    if (h.slot == slot && h.pattern == pattern && h.point == point) return h;
  throw std::runtime_error("no such row in hand_check_expected.csv");
}

// The caisson export beside the document: the H.W.L. wave-crest case carries
// HD = Hmax = 1.8 × 5.5, the front pressure from the crown (+6.0) down to
// the wall base split at check point a (+2.0), and the toe pressure of the
// hand check at the harbour-side toe over its width.
TEST(ExampleRun, CaissonExportCarriesTheHandCheckedCrestCase) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("caisson_breakwater.KSN"));
  const std::vector<std::string> lines = lines_of(x.dir.read("caisson_breakwater.KSN"));
  size_t at = 0;
  while (at < lines.size() && lines[at].rfind("---- H.W.L.", 0) != 0) ++at;
  ASSERT_LT(at + 10, lines.size());
  EXPECT_EQ(lines[at], text::to_cp932("---- H.W.L.  ／ 波圧時 ／ 波の山") + std::string(48, '-'));
  EXPECT_EQ(lines[at + 1], "0,0,0,1.800,9.900,0.000,0.000");
  const HandRow h = hand_row(0, 0, 1);
  const std::vector<std::string> reaction = split(lines[at + 2]);
  ASSERT_EQ(reaction.size(), 4u);
  expect_agrees(std::stod(reaction[0]), h.v.at("p2"), "q1");
  expect_agrees(std::stod(reaction[1]), h.v.at("p1"), "q2");
  expect_agrees(std::stod(reaction[2]), h.v.at("b"), "action width");
  ASSERT_EQ(lines[at + 3], "4");
  const double levels[] = {6.0, 2.0, 1.8, -10.0};
  double p[4];
  for (int k = 0; k < 4; ++k) {
    const std::vector<std::string> point = split(lines[at + 4 + k]);
    ASSERT_EQ(point.size(), 2u);
    EXPECT_DOUBLE_EQ(std::stod(point[0]), levels[k]);
    p[k] = std::stod(point[1]);
  }
  // The split point lies on the straight line from the crown down to the still water level.
  EXPECT_NEAR(p[1], p[0] + (p[2] - p[0]) * (6.0 - 2.0) / (6.0 - 1.8), 0.002);
}

// The deep-mixing export: the wave force of the H.W.L. crest at the wall
// base and its lever arm MP / P as the hand check gives them.
TEST(ExampleRun, DeepMixingExportCarriesTheHandCheckedWaveForce) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("caisson_breakwater.DMX"));
  const std::vector<std::string> lines = lines_of(x.dir.read("caisson_breakwater.DMX"));
  ASSERT_EQ(lines.size(), 1u + 12 + 16);  // four studied wave cases, three force lines each
  EXPECT_EQ(lines[0], "#1");
  const std::vector<std::string> force = split(lines[1]);
  ASSERT_EQ(force.size(), 5u);
  EXPECT_EQ(force[0] + force[1] + force[2], "100");
  const HandRow h = hand_row(0, 0, 1);
  expect_agrees(std::stod(force[3]), h.v.at("P"), "P");
  expect_agrees(std::stod(force[4]), h.v.at("MP") / h.v.at("P"), "arm");
}

// The input check list: one form per counted section, each carrying its own
// count, listed in the report before the wall composition.
TEST(ExampleRun, WritesTheInputCheckList) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("00CHKLST.PDT"));
  const std::vector<std::string> counts = lines_of(x.dir.read("CHKCNT.TMP"));
  const std::vector<std::string> report = lines_of(x.dir.read("00CHKLST.PDT"));
  // Eight design-condition sections, the waves, one ground section, three of
  // the check points, the other forces and the dimension-line points: no
  // tsunami, limit-state or intensity section in this example.
  ASSERT_EQ(counts.size(), 15u);
  EXPECT_FALSE(x.dir.exists("CHKLST15.PFM"));
  for (size_t n = 0; n < counts.size(); ++n) {
    const std::string form = "CHKLST" + std::to_string(n) + ".PFM";
    EXPECT_EQ(report.at(3 + n), "$0  " + form);
    const std::vector<std::string> lines = lines_of(x.dir.read(form));
    ASSERT_GE(lines.size(), 2u) << form;
    EXPECT_EQ(lines[0], form);
    EXPECT_EQ(lines[1], counts[n]);
    EXPECT_EQ(lines.size(), 2 + std::stoul(counts[n])) << form;
  }
  EXPECT_EQ(report.at(3 + counts.size()).substr(0, 4), "$R  ");
  EXPECT_EQ(report.back(), "$E");
}

// The ten weight and buoyancy tables: the per-check-point tables by column
// open with the characteristic values, the piece tables with an empty line.
TEST(ExampleRun, WritesTheWeightAndBuoyancyTables) {
  ExampleRun& x = example_run();
  const struct {
    const char* name;
    const char* first_line;
  } tables[] = {
      {"検討点毎の自重.CSV", "【特性値】"},
      {"検討点毎の浮力(通常).CSV", "【特性値】"},
      {"検討点毎の浮力(岩着).CSV", nullptr},
      {"検討点毎の自重(中詰め控除).CSV", "【特性値】"},
      {"検討点毎の浮力(中詰め控除).CSV", "【特性値】"},
      {"壁体重量.CSV", ""},
      {"壁体浮力.CSV", ""},
      {"壁体浮力岩着時.CSV", ""},
      {"壁体浮力岩着時-津波.CSV", ""},
      {"壁体浮力全断面.CSV", ""},
  };
  for (const auto& t : tables) {
    ASSERT_TRUE(x.dir.exists(t.name)) << t.name;
    const std::vector<std::string> lines = lines_of(x.dir.read(t.name));
    ASSERT_FALSE(lines.empty()) << t.name;
    if (!t.first_line) continue;
    const std::string first = text::to_cp932(t.first_line);
    if (first.empty())
      EXPECT_EQ(lines[0], "") << t.name;
    else
      EXPECT_EQ(lines[0].substr(0, first.size()), first) << t.name;
  }
}

// The example studies no seismic case: no dynamic-pressure report or
// drawings, and the dynamic-pressure table is created empty.
TEST(ExampleRun, WritesNoDynamicPressureReportWithoutSeismicCases) {
  ExampleRun& x = example_run();
  EXPECT_FALSE(x.dir.exists("05DOSUI.PDT"));
  EXPECT_FALSE(x.dir.exists("05DOSUI.PZA"));
  ASSERT_TRUE(x.dir.exists("検討点毎の動水圧.CSV"));
  EXPECT_EQ(x.dir.read("検討点毎の動水圧.CSV"), "");
}

// The wave-pressure report under the installed numbering: every studied
// wave and tsunami case with its diagram line, closed by "$E".
TEST(ExampleRun, WritesTheWavePressureReport) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("01HAATSU.PDT"));
  const std::vector<std::string> report = lines_of(x.dir.read("01HAATSU.PDT"));
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(text::from_cp932(report[0]), "波力の算定");
  EXPECT_EQ(text::from_cp932(report[2]), "$M0 波力の算定");
  EXPECT_EQ(report.back(), "$E");
  int cases = 0, diagrams = 0;
  for (const std::string& l : report) {
    cases += l.rfind("$M1 ", 0) == 0;
    diagrams += l.rfind("$0                  HZU", 0) == 0;
  }
  EXPECT_GT(cases, 0);
  EXPECT_EQ(diagrams, cases);
}

// The self-weight and ordinary buoyancy reports beside their bundles: each
// names drawings that its bundle holds.
TEST(ExampleRun, WritesTheSelfWeightAndBuoyancyReports) {
  ExampleRun& x = example_run();
  const struct {
    const char* report;
    const char* bundle;
    const char* title;
  } reports[] = {{"03JIJYU.PDT", "03JIJYU.PZA", "自重の算定"}, {"04FURYOKU.PDT", "04FURYOKUA.PZA", "浮力の算定"}};
  for (const auto& r : reports) {
    ASSERT_TRUE(x.dir.exists(r.report)) << r.report;
    ASSERT_TRUE(x.dir.exists(r.bundle)) << r.bundle;
    const std::vector<std::string> lines = lines_of(x.dir.read(r.report));
    ASSERT_GE(lines.size(), 4u) << r.report;
    EXPECT_EQ(lines[0], text::to_cp932(r.title));
    EXPECT_EQ(lines[2], "$M0 " + text::to_cp932(r.title));
    EXPECT_EQ(lines.back(), "$E");
    const std::vector<std::string> bundle = lines_of(x.dir.read(r.bundle));
    int named = 0;
    for (const std::string& l : lines) {
      if (l.rfind("$0" + std::string(18, ' '), 0) != 0) continue;
      ++named;
      const std::string name = l.substr(20);
      EXPECT_NE(std::find(bundle.begin(), bundle.end(), name), bundle.end()) << name;
    }
    EXPECT_GT(named, 0) << r.report;
  }
}

// The quantity statement of the example caisson (B 18.0, L 14.8, H 12.0,
// walls 0.45, partitions 0.2, slab 0.7, 4 x 3 rooms, one lift), worked out
// from its dimensions: Lc = 14.8 - 0.9 - 0.4 = 13.5, Bc = 18 - 0.9 - 0.6 =
// 16.5, hi = 12 - 0.7 = 11.3; formwork 14.8 x 12 x 2, 18 x 12 x 2,
// 13.5 x 11.3 x 8, 16.5 x 11.3 x 6; concrete the box less the rooms,
// 18 x 14.8 x 12 - 16.5 x 13.5 x 11.3 = 679.725.
TEST(ExampleRun, WritesTheQuantityStatement) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("20KTWAKU.PDT"));
  ASSERT_TRUE(x.dir.exists("型枠の算定.CSV"));
  const std::vector<std::string> report = lines_of(x.dir.read("20KTWAKU.PDT"));
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(text::from_cp932(report[0]), "型枠の算定");
  EXPECT_EQ(report.back(), "$E");
  const std::vector<std::string> table = lines_of(x.dir.read("型枠の算定.CSV"));
  std::vector<std::string> utf8;
  for (const std::string& l : table) utf8.push_back(text::from_cp932(l));
  for (const char* line : {",側壁  縦断側,14.800×12.000×2,355.200", ",側壁  横断側,18.000×12.000×2,432.000",
                           ",内側  縦断側,13.500×11.300×8,1220.400", ",内側  横断側,16.500×11.300×6,1118.700",
                           ",計,,3126.300", ",計,,679.725", ",底面積,18.000×14.800,266.400"})
    EXPECT_NE(std::find(utf8.begin(), utf8.end(), line), utf8.end()) << line;
}

// The caisson's section sheet and dimension drawing. Its sheet scale is
// min(3000 / (18 + 14.8), 4200 / (12 + 14.8)) = 91.463...: the section's
// base lies at Y1 = trunc(12 s) + 900 = 1997 and its title at
// x = 200 + trunc(18 s) / 2 - 200 = 823, y = Y1 + 350.
TEST(ExampleRun, WritesTheBlockSheetAndTheDimensionDrawing) {
  ExampleRun& x = example_run();
  const std::vector<std::string> bundle = lines_of(x.dir.read("00SKJKNS.PZA"));
  ASSERT_GE(bundle.size(), 2u);
  EXPECT_EQ(bundle[0], "BLKSNP00.PZK");
  EXPECT_EQ(bundle[1], "46  65");
  const auto title = std::find(bundle.begin(), bundle.end(), "K  823 2347   80   80    0 2");
  ASSERT_NE(title, bundle.end());
  EXPECT_EQ(text::from_cp932(*(title + 1)), "断  面  図");
  const std::vector<std::string> report = lines_of(x.dir.read("00SKJKN.PDT"));
  const std::vector<std::string> sheets = {text::to_cp932("$N1 寸法図"), "$1                  BLKSNP00.PZK", "$E"};
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(report.end() - 3, report.end()), sheets);
  EXPECT_EQ(text::from_cp932(x.dir.read("寸法図.PLT").substr(0, 16)), "ブロック形状図\r\n");
  const std::vector<std::string> control = lines_of(x.dir.read("DXF_CONV.TMP") + "\r\n");
  ASSERT_EQ(control.size(), 5u);
  EXPECT_EQ(text::from_cp932(control[4]), x.dir.path() + "/caisson_breakwater-寸法図1.DXF");
}

// The result list of the safety-factor method in figure form under the
// installed numbering: one sheet per studied case, whose sliding and
// overturning factors and wall-base pressure agree with the hand check. The
// example has no backfill or pull-out rows, so the summary rows of check
// points a and b end at 1710 and 2185, and the base reaction's P1 stands
// three rows under the summary of b.
TEST(ExampleRun, WritesTheResultListInFigureForm) {
  ExampleRun& x = example_run();
  ASSERT_TRUE(x.dir.exists("12KEKB.PDT"));
  ASSERT_TRUE(x.dir.exists("12KEKB.PZA"));
  EXPECT_FALSE(x.dir.exists("13KEKB.PDT"));
  const std::vector<std::string> report = lines_of(x.dir.read("12KEKB.PDT"));
  const std::vector<std::string> drawings = {"$1                  KEKKA00.PZK", "$1                  KEKKA10.PZK",
                                             "$1                  KEKKA60.PZK", "$1                  KEKKA70.PZK", "$E"};
  ASSERT_EQ(report.size(), 3 + drawings.size());
  EXPECT_EQ(text::from_cp932(report[0]), "結果一覧(安全率法)");
  EXPECT_EQ(text::from_cp932(report[2]), "$N0 結果一覧表(安全率法)");
  EXPECT_EQ(std::vector<std::string>(report.begin() + 3, report.end()), drawings);

  const std::vector<std::string> bundle = lines_of(x.dir.read("12KEKB.PZA"));
  auto text_at = [&](const std::string& name, const char* record) {
    const auto first = std::find(bundle.begin(), bundle.end(), name);
    const auto end = std::find(first, bundle.end(), "$E");
    const auto it = std::find(first, end, record);
    return it == end || it + 1 == end ? std::string("(none)") : text::from_cp932(*(it + 1));
  };
  for (const HandRow& h : hand_check_rows()) {
    const std::string name = "KEKKA" + std::to_string(6 * h.slot + h.pattern) + "0.PZK";
    const std::string what = name + " point " + std::to_string(h.point);
    const bool b = h.point == 1;
    const std::string fs = text_at(name, b ? "K 3565 2180   75   75    0  2" : "K 3565 1705   75   75    0  2");
    const std::string fo = text_at(name, b ? "K 3847 2180   75   75    0  2" : "K 3847 1705   75   75    0  2");
    ASSERT_NE(fs, "(none)") << what;
    ASSERT_NE(fo, "(none)") << what;
    expect_agrees(std::stod(fs), h.v.at("Fs"), what + " Fs");
    expect_agrees(std::stod(fo), h.v.at("Fo"), what + " Fo");
    if (!b) continue;
    const std::string p1 = text_at(name, "K   10 2465   75   75    0  2");
    ASSERT_EQ(p1.rfind("    P1 =", 0), 0u) << what << ": " << p1;
    expect_agrees(std::stod(p1.substr(8)), h.v.at("p1"), what + " p1");
  }
}

// With the table form asked for too, both lists are written; the table's
// Fs and Fo fields agree with the hand check case by case.
TEST(ExampleRun, WritesBothFormsOfTheResultList) {
  ExampleRun& x = example_run_with_both_lists();
  EXPECT_EQ(x.exit_code, 0) << x.messages;
  EXPECT_TRUE(x.dir.exists("12KEKB.PDT"));
  EXPECT_TRUE(x.dir.exists("12KEKB.PZA"));
  ASSERT_TRUE(x.dir.exists("13KEKB.PDT"));
  EXPECT_FALSE(x.dir.exists("13KEKB.PZA"));
  const std::vector<std::string> table = lines_of(x.dir.read("13KEKB.PDT"));
  ASSERT_GE(table.size(), 4u);
  EXPECT_EQ(text::from_cp932(table[0]), "結果一覧(表形式:安全率法)");
  EXPECT_EQ(table.back(), "$E");
  EXPECT_EQ(std::count(table.begin(), table.end(), "$1  QBT_KE00.PFM"), 4);
  // The result fields follow each check point's result form, case by case
  // (H.W.L. crest and trough, then L.W.L.) and point by point.
  std::vector<std::pair<double, double>> factors;
  for (size_t i = 0; i + 3 < table.size(); ++i)
    if (table[i] == "$0  QBT_KE03.PFM")
      factors.push_back({std::stod(table[i + 2].substr(4)), std::stod(table[i + 3].substr(4))});
  ASSERT_EQ(factors.size(), 8u);
  size_t k = 0;
  for (int slot : {0, 1})
    for (int pattern : {0, 1})
      for (int point : {0, 1}) {
        const HandRow h = hand_row(slot, pattern, point);
        const std::string what = std::to_string(slot) + "," + std::to_string(pattern) + "," + std::to_string(point);
        expect_agrees(factors[k].first, h.v.at("Fs"), what + " Fs");
        expect_agrees(factors[k].second, h.v.at("Fo"), what + " Fo");
        ++k;
      }
}

}  // namespace
}  // namespace qdx::examples::testing
