#include "main/loads/force_grid_layout.h"

namespace qdx::loads {

namespace {

const char* const kTipName = "全角文字を入力する場合、セルをダブルクリックして下さい。";
const char* const kTipV = "鉛直下向きに作用する場合(＋)で入力して下さい";
const char* const kTipH = "主働方向に作用する場合(＋)で入力して下さい";
const char* const kTipX = "荷重の作用位置を入力して下さい。各検討点からのアーム長は自動計算します。";
const char* const kTipY = "荷重の作用位置を標高で入力して下さい。各検討点からのアーム長は自動計算します。";
const char* const kTipSliding = "滑動照査用の部分係数を入力して下さい";
const char* const kTipOverturning = "転倒照査用の部分係数を入力して下さい";
const char* const kTipBias = "支持力(ビショップ)用の載荷重、載荷幅計算用の平均値の偏りを入力して下さい";
const char* const kTipBearing = "支持力(ビショップ)用の部分係数を入力して下さい";

// Columns 2..5 and 7..8, the same in every kind.
std::vector<ForceColumn> common_columns(double no_width, double name_width, const std::string& moment_header) {
  return {
      {"No.", no_width, "", ""},
      {"外力名称 (20文字まで)", name_width, "", kTipName},
      {"鉛直力(kN/m)", 990, "", kTipV},
      {"水平力(kN/m)", 990, "", kTipH},
      {" Ｘ座標    (m)", 840, "", kTipX},
      {" Ｙ座標    (m)", 840, "", kTipY},
      {moment_header, 900, "", ""},
      {"MV\n(kN・m/m)", 1020, "", ""},
      {"MH\n(kN・m/m)", 1020, "", ""},
  };
}

ForceGridSpec screen_spec() {
  ForceGridSpec s{"GAIRYOKU", 20, true, 3, false, 450, common_columns(495, 2490, "M計算\nSW")};
  s.columns.push_back({"部分係数\n滑動用", 900, "0.00", kTipSliding});
  s.columns.push_back({"部分係数\n転倒用", 900, "0.00", kTipOverturning});
  s.columns.push_back({"平均値の\n偏り", 900, "0.000", kTipBias});
  s.columns.push_back({"部分係数\n支持力用", 900, "0.00", kTipBearing});
  return s;
}

ForceGridSpec limit_state_spec() {
  return {"GAIRYOKU_Gen", 10, false, 3, true, 480, common_columns(480, 2175, "M計算SW")};
}

ForceGridSpec trial_spec() {
  ForceGridSpec s{"GAIRYOKU", 10, true, 2, true, 480, common_columns(495, 2175, "M計算\nSW")};
  s.columns.push_back({" 部分係数  滑動用", 900, "0.00", kTipSliding});
  s.columns.push_back({" 部分係数  転倒用", 900, "0.00", kTipOverturning});
  s.columns.push_back({"平均値の  偏り", 900, "0.000", kTipBias});
  s.columns.push_back({"部分係数 支持力用", 900, "0.00", kTipBearing});
  return s;
}

}  // namespace

const ForceGridSpec& force_grid_spec(ForceGrid kind) {
  static const ForceGridSpec screen = screen_spec();
  static const ForceGridSpec limit_state = limit_state_spec();
  static const ForceGridSpec trial = trial_spec();
  switch (kind) {
    case ForceGrid::Screen: return screen;
    case ForceGrid::LimitState: return limit_state;
    default: return trial;
  }
}

std::string point_label(int k, int point_label_style) {
  if (point_label_style == 0) return std::string(1, static_cast<char>('a' + k));
  return std::to_string(k + 1);
}

}  // namespace qdx::loads
