/*
 * Turns a TxwContent into the lines of a data file and writes them to disk. The layout lives in
 * kRows, an ordered table in which each row is either fixed text or a fill function that reads the
 * content and appends zero or more lines. txw_lines walks that table once and keeps only the rows
 * whose When tag applies to the content's version number and partial flag. Numbers pass through
 * record, which joins values with commas, so each fill function only chooses which fields to
 * print. The order of kRows is the order of the file, so inserting or removing a row shifts every
 * later line.
 */
#include "main/eccentric/txw_file.h"

#include <initializer_list>

#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::eccentric {

namespace {

using Lines = std::vector<std::string>;

// Which files write a line: both versions, one of them, or one of the two
// study methods.
enum class When { Always, V3200, V3300, Safety, Partial };

// The version tags match only the exact numbers 3200 and 3300. Content with any other version
// therefore drops every version-specific row, including the version line itself. Safety and
// Partial test the same flag with opposite sense, so exactly one row of each such pair is written.
bool applies(When w, const TxwContent& c) {
  switch (w) {
    case When::V3200: return c.version == 3200;
    case When::V3300: return c.version == 3300;
    case When::Safety: return !c.partial;
    case When::Partial: return c.partial;
    default: return true;
  }
}

// Values separated by "," in the number style of the data files.
std::string record(std::initializer_list<double> values) {
  // An empty list gives an empty string, and a single value gives no comma. For example, {1, 2}
  // yields format_real(1) + "," + format_real(2).
  std::string s;
  for (double v : values) {
    if (!s.empty()) s += ',';
    s += text::format_real(v);
  }
  return s;
}

using Fill = void (*)(const TxwContent&, Lines&);

// One entry of the file layout. txw_lines checks fill first, so text is ignored whenever fill is
// set. A row without fill must still carry non-null text, as the row holding "" does when it emits
// a blank line.
struct Row {
  // Checked by applies before either text or fill is used, so a row that does not apply adds
  // nothing to the output.
  When when;
  const char* text;  // written as it stands, or
  Fill fill = nullptr;  // the lines made from the case
};

// Converts the three ints to double so they print in the same number style as every other record.
// For example, the run date array becomes one three-field line.
std::string integers(const std::array<int, 3>& v) { return record({1.0 * v[0], 1.0 * v[1], 1.0 * v[2]}); }

void run_date(const TxwContent& c, Lines& out) { out.push_back(integers(c.run_date)); }
void run_time(const TxwContent& c, Lines& out) { out.push_back(integers(c.run_time)); }
void job_line(const TxwContent& c, Lines& out) { out.push_back(c.job_line); }
// Each surcharge line has three fields: the value goes in the first and zeros follow. strip_q
// feeds both the first-load and second-load rows, so the two loads always print the same value.
void strip_xmin(const TxwContent& c, Lines& out) { out.push_back(record({c.strip.Xmin, 0, 0})); }
void strip_xmax(const TxwContent& c, Lines& out) { out.push_back(record({c.strip.Xmax, 0, 0})); }
void strip_q(const TxwContent& c, Lines& out) { out.push_back(record({c.strip.q, 0, 0})); }
// The horizontal-force lines put their value in the third field instead. force_x is reached only
// in version 3300, while the level and H lines are written in every version.
void force_x(const TxwContent& c, Lines& out) { out.push_back(record({0, 0, c.strip.J})); }
void force_level(const TxwContent& c, Lines& out) { out.push_back(record({0, 0, c.wall_base_level})); }
void force_h(const TxwContent& c, Lines& out) { out.push_back(record({0, 0, c.strip.H})); }
// Two fields: the first is fixed at 1 and the second is the rounding rule number. This matches the
// two switches named on the heading row placed just above it in kRows.
void rounding_switch(const TxwContent& c, Lines& out) { out.push_back(record({1, 1.0 * c.rounding_rule})); }
// A printed number: a blank in place of the plus sign, and one after it.
void water_weight(const TxwContent& c, Lines& out) {
  // A negative value already starts with its minus sign, so only non-negative values get the
  // leading blank. In both cases a blank follows. For 2 the line is " " + format_real(2) + " ";
  // for -2 it is format_real(-2) + " ".
  out.push_back((c.water_unit_weight < 0 ? "" : " ") + text::format_real(c.water_unit_weight) + " ");
}
// Min and max come from the content's range, while the third field (the step named in the heading)
// is fixed at 2 for both centre axes.
void centre_x(const TxwContent& c, Lines& out) { out.push_back(record({c.range.xmin, c.range.xmax, 2})); }
void centre_y(const TxwContent& c, Lines& out) { out.push_back(record({c.range.ymin, c.range.ymax, 2})); }
// Single-field lines holding the chosen grid expansion and slip direction codes. The codes are
// passed through as given and never checked against the choices listed in the headings.
void grid_expansion(const TxwContent& c, Lines& out) { out.push_back(record({1.0 * c.grid_expansion})); }
void slip_direction(const TxwContent& c, Lines& out) { out.push_back(record({1.0 * c.slip_direction})); }
// The first field, the pass-point switch, is always 1 here. The Bishop section therefore always
// names a pass point, unlike the Fellenius section's literal row, which writes 0.
void pass_point(const TxwContent& c, Lines& out) { out.push_back(record({1, c.pass_x, c.pass_y})); }
// Each partial-factor value sits on its own single-field line. The Partial rows reuse slice_weight
// at five positions and cohesion at two, so changing either field moves every one of those lines.
void factor_tan_phi(const TxwContent& c, Lines& out) { out.push_back(record({c.tan_phi})); }
void factor_cohesion(const TxwContent& c, Lines& out) { out.push_back(record({c.cohesion})); }
void factor_structure(const TxwContent& c, Lines& out) { out.push_back(record({c.structure})); }
void factor_slice_weight(const TxwContent& c, Lines& out) { out.push_back(record({c.slice_weight})); }
// Copied unchanged, so the caller must supply the complete comma-separated line for the sizes and
// for the scales row that follows.
void text_sizes(const TxwContent& c, Lines& out) { out.push_back(c.text_sizes); }
void text_scales(const TxwContent& c, Lines& out) { out.push_back(c.text_scales); }

// One line per point as number, x and y, in the order of c.points. An empty list leaves only the
// two heading rows of the point section.
void point_list(const TxwContent& c, Lines& out) {
  for (const TerrainPoint& p : c.points) out.push_back(record({1.0 * p.number, p.x, p.y}));
}

// Writes kind, start point number and end point number, plus a constant fourth field of 1, which
// the segment heading does not name.
void segment_list(const TxwContent& c, Lines& out) {
  for (const TerrainSegment& s : c.segments) out.push_back(record({1.0 * s.kind, 1.0 * s.start, 1.0 * s.end, 1}));
}

// Fill colours of the blocks as signed 32-bit integers (ARGB).
constexpr double kBlockColour[4] = {-7311296, -8388608, -8355712, -8355712};

// Appends the fixed-length record of one block. Value lines plus padding zeros always total 6 + 7
// = 13 in version 3300 and 6 + 4 = 10 otherwise, so a toe block's three missing values become
// three extra zeros. The whole record is 24 lines in version 3300 and 20 in any other version,
// whatever the block.
void block(const TxwContent& c, const TerrainBlock& b, Lines& out) {
  const bool v3300 = c.version == 3300;
  out.push_back(record({1.0 * b.number}));
  if (v3300) {
    out.push_back("1," + std::to_string(b.number));
    // The colour is picked by the two low bits of the block number, so blocks 0 and 4 share a
    // colour and block 5 uses index 1.
    out.push_back(record({kBlockColour[b.number & 3]}));
  }
  out.push_back(record({b.x, b.y}));
  // A toe block writes only the first three entries of values, and any other block writes all six.
  const int values = b.toe ? 3 : 6;
  for (int k = 0; k < values; ++k) out.push_back(record({b.values[static_cast<size_t>(k)]}));
  // Worked cases: a toe block in version 3300 gets (6 - 3) + 7 = 10 zero lines, and a non-toe
  // block in version 3200 gets 0 + 4 = 4.
  const int zeros = (6 - values) + (v3300 ? 7 : 4);
  for (int k = 0; k < zeros; ++k) out.push_back("0.000000");
  out.push_back("-1");
  // The position is written a second time after the "-1" line, in every version.
  out.push_back(record({b.x, b.y}));
  // The right/left and top/bottom extents are written only outside version 3300, which offsets the
  // two extra header lines that version 3300 writes.
  if (!v3300) {
    out.push_back(record({b.right, b.left}));
    out.push_back(record({b.top, b.bottom}));
  }
  // A toe block ends with the two toe_closing values, which belong to the whole content, so every
  // toe block writes the same pair. Other blocks write 0, then 4 for block 0 or 3 for any other
  // number, then 0 and 1.
  if (b.toe) {
    out.push_back(record({1.0 * c.toe_closing[0]}));
    out.push_back(record({1.0 * c.toe_closing[1]}));
    out.push_back("0");
    out.push_back("0");
  } else {
    out.push_back("0");
    out.push_back(b.number == 0 ? "4" : "3");
    out.push_back("0");
    out.push_back("1");
  }
  // The trailing 1 is the last of the extra lines that give version 3300 records their 24-line
  // length.
  if (v3300) out.push_back("1");
}

// Blocks are written in the order of c.blocks, each as one contiguous record. An empty list leaves
// only the block heading.
void block_list(const TxwContent& c, Lines& out) {
  for (const TerrainBlock& b : c.blocks) block(c, b, out);
}

// clang-format off
const Row kRows[] = {
    // section 1: version line
    {When::V3200, "3200   $バージョン番号"},  // 1
    {When::V3300, "3300   $バージョン番号"},  // 2
    // section 2: conditions section
    {When::Always, "$   検討条件"},  // 1
    {When::Always, "1"},  // 2
    {When::Always, "$   データファイル(ファイルのみ)"},  // 3
    {When::Always, "", nullptr},  // 4
    {When::Always, "$   計算した   年/月/日"},  // 5
    {When::Always, nullptr, run_date},  // 6
    {When::Always, "$   計算した   時/分/秒"},  // 7
    {When::Always, nullptr, run_time},  // 8
    {When::Always, "$   業務名称"},  // 9
    {When::Always, nullptr, job_line},  // 10
    {When::Always, "$   検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)"},  // 11
    {When::Always, "2"},  // 12
    {When::Always, "$   水平震度  (常時なら0.000,ビショップなら常に0.000)"},  // 13
    {When::Always, "0.000000,1"},  // 14
    {When::Always, "$   上載荷重 Xmin(m) x 3"},  // 15
    {When::Always, nullptr, strip_xmin},  // 16
    {When::Always, "$   上載荷重 Xmax(m) x 3"},  // 17
    {When::Always, nullptr, strip_xmax},  // 18
    {When::Always, "$   上載荷重 荷重１(t/m2) x 3"},  // 19
    {When::Always, nullptr, strip_q},  // 20
    {When::Always, "$   上載荷重 荷重２(t/m2) x 3"},  // 21
    {When::Always, nullptr, strip_q},  // 22
    {When::V3300, "$   水平外力 X(m) x 3"},  // 23
    {When::V3300, nullptr, force_x},  // 24
    {When::Always, "$   水平外力,作用位置Y(m) x 3"},  // 25
    {When::Always, nullptr, force_level},  // 26
    {When::Always, "$   水平外力,外力H(t/m) x 3"},  // 27
    {When::Always, nullptr, force_h},  // 28
    {When::Always, "$   粘着力基準高(0)線(1)"},  // 29
    {When::Always, "0"},  // 30
    {When::Always, "$   粘着力基準高(m)"},  // 31
    {When::Always, "0.000000"},  // 32
    {When::Always, "$   粘着力基準線　点数"},  // 33
    {When::Always, "0"},  // 34
    {When::Always, "$   粘着力基準線　折れ点"},  // 35
    {When::V3200, "$   最大安全率(耐力作用比)"},  // 36
    {When::V3200, "10.000000"},  // 37
    {When::V3300, "$   安全率範囲(耐力作用比)"},  // 38
    {When::V3300, "0.5000000,10.000000"},  // 39
    {When::Always, "$   砂杭の計算タイプスイッチ"},  // 40
    {When::Always, "0"},  // 41
    {When::Always, "$   安全率(耐力作用比)一覧表 0:安全率(耐力作用比) 1:安全率(耐力作用比)＋半径"},  // 42
    {When::Always, "0"},  // 43
    {When::Always, "$   許容安全率(耐力作用比)"},  // 44
    {When::Always, "1.000000,0.100000"},  // 45
    {When::Always, "$   起動力 0:全重量 1:有効重量,丸めスイッチ 0:規則A 1:規則B"},  // 46
    {When::Always, nullptr, rounding_switch},  // 47
    {When::Always, "$   残留水位線　点数"},  // 48
    {When::Always, "0"},  // 49
    {When::Always, "$   残留水位線　折れ点"},  // 50
    {When::Always, "$   水重量"},  // 51
    {When::Always, nullptr, water_weight},  // 52
    // section 3: Fellenius section
    {When::Always, "$   検討条件-修正フェレニウス法、チェボタリオフ法"},  // 1
    {When::Always, "$   検討条件が入力された(1)入力されてない(2)"},  // 2
    {When::Always, "2"},  // 3
    {When::Always, "$   円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ"},  // 4
    {When::Always, "0.000000,0.000000,1.000000"},  // 5
    {When::Always, "$   円弧中心 Yパラメータ(m) :同上"},  // 6
    {When::Always, "0.000000,0.000000,1.000000"},  // 7
    {When::Always, "$   円弧半径 Rパラメータ(m) :同上"},  // 8
    {When::Always, "1.000000,100.000000,1.000000"},  // 9
    {When::Always, "$   1次格子; 拡張あり(1), 拡張なし(2)"},  // 10
    {When::Always, "2"},  // 11
    {When::Always, "$   N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)"},  // 12
    {When::Always, "1"},  // 13
    {When::Always, "$   すべり方向 自動(1), 左→右(2), 右→左(3)"},  // 14
    {When::Always, "1"},  // 15
    {When::Always, "$   通過点スイッチ　指定しない(0)する(1)"},  // 16
    {When::Always, "0,0.000000,0.000000"},  // 17
    {When::Always, "$   計算式スイッチ　一般式(1)個別式(2)"},  // 18
    {When::Always, "2"},  // 19
    {When::Always, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},  // 20
    {When::Always, "1"},  // 21
    // section 4: Bishop section
    {When::Always, "$   検討条件-ビショップ法"},  // 1
    {When::Always, "$   検討条件が入力された(1)入力されてない(2)"},  // 2
    {When::Always, "1"},  // 3
    {When::Always, "$   円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ"},  // 4
    {When::Always, nullptr, centre_x},  // 5
    {When::Always, "$   円弧中心 Yパラメータ(m) :同上"},  // 6
    {When::Always, nullptr, centre_y},  // 7
    {When::Always, "$   円弧半径 Rパラメータ(m) :同上"},  // 8
    {When::Always, "1.000000,100.000000,1.000000"},  // 9
    {When::Always, "$   1次格子; 拡張あり(1), 拡張なし(2)"},  // 10
    {When::Always, nullptr, grid_expansion},  // 11
    {When::Always, "$   N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)"},  // 12
    {When::Always, "1"},  // 13
    {When::Always, "$   すべり方向 自動(1), 左→右(2), 右→左(3)"},  // 14
    {When::Always, nullptr, slip_direction},  // 15
    {When::Always, "$   通過点スイッチ　指定しない(0)する(1)"},  // 16
    {When::Always, nullptr, pass_point},  // 17
    {When::Always, "$   計算式スイッチ　一般式(1)個別式(2)"},  // 18
    {When::Always, "2"},  // 19
    {When::Always, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},  // 20
    {When::Always, "2"},  // 21
    // section 5: straight-line section, form of version "3200"
    {When::V3200, "$   検討条件-直線すべり法"},  // 1
    {When::V3200, "$   検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ"},  // 2
    {When::V3200, "2,0"},  // 3
    {When::V3200, "$   すべり開始点 X(m)"},  // 4
    {When::V3200, "0.000000,0.000000,0.000000,0.000000"},  // 5
    {When::V3200, "$   すべり開始点 Y(m)"},  // 6
    {When::V3200, "0.000000,0.000000,0.000000,0.000000"},  // 7
    {When::V3200, "$   すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ"},  // 8
    {When::V3200, "1.000000,90.000000,1.000000"},  // 9
    {When::V3200, "$   水平外力 作用位置 X(m)"},  // 10
    {When::V3200, "0.000000"},  // 11
    {When::V3200, "$   すべり方向, 下(1),上(2),上下(3)"},  // 12
    {When::V3200, "2"},  // 13
    {When::V3200, "$   すべり角の2次分割    行う(1), 行わない(2)"},  // 14
    {When::V3200, "1"},  // 15
    {When::V3200, "$   計算式スイッチ　一般式(1)個別式(2)"},  // 16
    {When::V3200, "2"},  // 17
    {When::V3200, "$   重量計算スイッチ　全重量基本(1)水中重量基本(2)"},  // 18
    {When::V3200, "2"},  // 19
    // section 5: straight-line section, form of version "3300"
    {When::V3300, "$   検討条件-直線すべり法"},  // 1
    {When::V3300, "$   検討条件が入力(1)された(2)されていない, すべり線指定SW"},  // 2
    {When::V3300, "2,0"},  // 3
    {When::V3300, "$   1点固定　(0)しない,(1)する :(0)開始点,(1)終了点"},  // 4
    {When::V3300, "0,0"},  // 5
    {When::V3300, "$   すべり開始(終了)点 X(m)"},  // 6
    {When::V3300, "0,0,0,0"},  // 7
    {When::V3300, "$   すべり開始(終了)点 Y(m)"},  // 8
    {When::V3300, "0,0,0,0"},  // 9
    {When::V3300, "$   すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点"},  // 10
    {When::V3300, "1,90"},  // 11
    {When::V3300, "$   2次分割    (1)行わない, (2)行う"},  // 12
    {When::V3300, "1"},  // 13
    {When::V3300, "$   計算式スイッチ　(1)一般式(2)個別式"},  // 14
    {When::V3300, "2"},  // 15
    {When::V3300, "$   重量計算スイッチ　(1)全重量基本(2)水中重量基本"},  // 16
    {When::V3300, "2"},  // 17
    // section 6: sheet-pile section
    {When::Always, "$   矢板の計算方法 無視(0)不切り(1)受動土圧(2)せん断耐力(3)"},  // 1
    {When::Always, "0"},  // 2
    {When::Always, "$   矢板位置Ｘ座標値,矢板天端高,矢板根入れ高"},  // 3
    {When::Always, "0.000000,0.000000,0.000000"},  // 4
    {When::Always, "$   矢板受動土圧　データ数"},  // 5
    {When::Always, "0"},  // 6
    {When::Always, "$   矢板受動土圧　変化高さ、土圧強度、土圧強度配置位置、作図スイッチ"},  // 7
    {When::Always, "$   矢板　せん断許容応力度,断面積"},  // 8
    {When::Always, "0.000000,0.000000"},  // 9
    {When::Always, "$   矢板　Dummy、ｌｍ１"},  // 10
    {When::Always, "0,0.000000"},  // 11
    // section 7: partial-factor section
    {When::Always, "$   部分安全係数"},  // 1
    {When::Safety, "0"},  // 2
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Safety, "1.000000"},  // 3–34
    {When::Partial, "1"},  // 2
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, "1.000000"},  // 3–9
    {When::Partial, nullptr, factor_tan_phi},  // 10
    {When::Partial, nullptr, factor_cohesion},  // 11
    {When::Partial, nullptr, factor_structure},  // 12
    {When::Partial, "1.000000"},  // 13–14
    {When::Partial, "1.000000"},  // 13–14
    {When::Partial, nullptr, factor_slice_weight},  // 15–18
    {When::Partial, nullptr, factor_slice_weight},  // 15–18
    {When::Partial, nullptr, factor_slice_weight},  // 15–18
    {When::Partial, nullptr, factor_slice_weight},  // 15–18
    {When::Partial, "1.000000"},  // 19
    {When::Partial, nullptr, factor_cohesion},  // 20
    {When::Partial, nullptr, factor_slice_weight},  // 21
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    {When::Partial, "1.000000"},  // 22–34
    // section 8: drawing section
    {When::Always, "$   作図条件"},  // 1
    {When::Always, "$   用紙   (1)A4横、(2)B4横、(3)A3横"},  // 2
    {When::Always, "3"},  // 3
    {When::V3300, "$   余白　上、下、右、左"},  // 4
    {When::V3300, "20,17,20,20"},  // 5
    {When::V3300, "$   用紙サイズ(mm)"},  // 6
    {When::V3300, "240,370"},  // 7
    {When::Always, "$   作図スケール分母"},  // 8
    {When::Always, "200.000000"},  // 9
    {When::Always, "$   文字サイズ(mm) 業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール"},  // 10
    {When::Always, nullptr, text_sizes},  // 11
    {When::Always, nullptr, text_scales},  // 12
    {When::Always, "$   枠中心の配置位置(m)"},  // 13
    {When::Always, "0.000000,0.000000"},  // 14
    {When::V3200, "$   表示範囲のXmin,Ymin"},  // 15
    {When::V3200, "0.000000,0.000000"},  // 16
    {When::V3200, "$   表示範囲のXmax,Yman"},  // 17
    {When::V3200, "0.000000,0.000000"},  // 18
    {When::V3300, "$   作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない"},  // 19
    {When::V3300, "1,0,1,1"},  // 20
    {When::Always, "$   業務名称を作図 (1)する、(-1)しない"},  // 21
    {When::Always, "1"},  // 22
    {When::Always, "$   業務名称の配置位置(m)"},  // 23
    {When::V3200, "-20.000000,22.000000"},  // 24
    {When::V3300, "-36.000000,23.000000"},  // 25
    {When::Always, "$   上載荷重の作図方法"},  // 26
    {When::Always, "1,1,1"},  // 27
    {When::Always, "1,1,1"},  // 28
    {When::Always, "$   上載荷重の配置位置(m)"},  // 29
    {When::Always, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},  // 30
    {When::Always, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},  // 31
    {When::Always, "$   水平外力の作図方法"},  // 32
    {When::Always, "1,1,1"},  // 33
    {When::Always, "$   水平外力の配置位置(m)"},  // 34
    {When::Always, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},  // 35
    {When::Always, "$   円弧次別作図スイッチ"},  // 36
    {When::Always, "1,-1,-1,-1"},  // 37
    {When::Always, "$   小数点以下桁数"},  // 38
    {When::Safety, "3,3,3,0,3,3,3,3"},  // 39
    {When::Partial, "3,3,3,2,3,3,3,3"},  // 40
    {When::Always, "$   Ｃ、φ作図スイッチ"},  // 41
    {When::Always, "1"},  // 42
    // section 9: point list
    {When::Always, "$   地形構成座標"},  // 1
    {When::Always, "$   点番号、Ｘ座標、Ｙ座標"},  // 2
    {When::Always, nullptr, point_list},  // 3–21
    // section 10: segment list
    {When::Always, "$   地形構成線分"},  // 1
    {When::Always, "$   線分の種類、始点点番号、終点点番号"},  // 2
    {When::Always, nullptr, segment_list},  // 3…
    // section 11: block colour line, version "3300" only
    {When::V3300, "$   ブロック塗りつぶし色"},  // 1
    {When::V3300, "-2968436,-5383962,-4144960,-989556"},  // 2
    // section 12: block list
    {When::Always, "$   地形構成ブロック"},
    {When::Always, nullptr, block_list},
    // section 13: printer section, version "3300" only
    {When::V3300, "$   プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横"},  // 1
    {When::V3300, ",A3,True"},  // 2
    {When::V3300, "$   表示スイッチ (0)しない(1)する"},  // 3
    {When::V3300, "1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1"},  // 4
    {When::V3300, "$   部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)"},  // 5
    {When::V3300, "1,0,10"},  // 6
    // section 14: end line
    {When::Always, "$   データエンド"},  // 1
};
// clang-format on

}  // namespace

// Walks kRows in table order and appends every line to one vector. The fill functions therefore
// only push_back and never see or change earlier lines. The strings carry no line terminators.
std::vector<std::string> txw_lines(const TxwContent& c) {
  Lines out;
  for (const Row& row : kRows) {
    // Rows for the other version or the other partial mode are skipped, which gives each version
    // and mode its own layout from the same single table.
    if (!applies(row.when, c)) continue;
    // Fill takes precedence over text. A fill row may add several lines or none, as with the
    // point, segment and block lists.
    if (row.fill)
      row.fill(c, out);
    else
      out.emplace_back(row.text);
  }
  return out;
}

// Builds the full line list in memory before calling text::write_lines and returns that call's
// result unchanged. A false return can only come from the write step.
bool write_txw_file(const std::string& path, const TxwContent& c) { return text::write_lines(path, txw_lines(c)); }

}  // namespace qdx::eccentric
