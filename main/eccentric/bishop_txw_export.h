// The slope-stability exports of the Bishop results screen: one ".TXW" per
// load case of the case table (subMakeBishopTXW), and the push-wave and
// pull-wave ".TXW" and ".TXD" of the water-level trial from the engine's
// "_TUBSP.CSV" (subMakeBishopTXWTrl). No Qt: the window asks the questions
// and shows the messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/datastore/design_data.h"
#include "main/eccentric/bishop_cases.h"
#include "main/eccentric/bishop_names.h"
#include "main/eccentric/slope_model.h"

namespace qdx::eccentric {

inline constexpr const char* kMoundLevelsReversed = "捨石天端高と下端高が逆転しています。\n寸法を正しく入力して下さい。";
inline constexpr const char* kZeroBermQuestion = "法肩幅が0.0となっています。\nこのまま作成しますか？";
inline constexpr const char* kNameTooLong =
    "ファイル名(フォルダ名含む)が255文字を超えます。\nフォルダ階層が深いことが原因として考えられます。\n\n"
    "ファイル名として、データ名に検討状態の文字列を付加しますので、\nフォルダ階層は深くならない様にして下さい。";
inline constexpr const char* kNoWallBase =
    "壁体底面の検討点の座標が設定されていません。\n検討点の座標を入力してから作成して下さい。";
inline constexpr const char* kTrialDone = "水位トライアル時ビショップデータ(TXW) 作成終了";

// Both mound tops strictly above their bottoms.
bool mound_levels_increase(const MoundSoilData& m);
// A berm width of exactly 0 on either side.
bool has_zero_berm(const MoundSoilData& m);

// The ends of the wall base from the last active check point: X0, Y0 its
// check point, X1, Y1 its negative check point. Nothing when no check point
// is active or a coordinate is still unset.
struct WallBaseEnds {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
std::optional<WallBaseEnds> wall_base_ends(const data::DesignData& d);

// A name part without the characters a file name cannot hold.
std::string file_name_part(const std::string& text);

struct ExportOutcome {
  std::vector<std::string> written;  // the files, in the order written
  // Empty when the export ran to its end; else the message that stopped it
  // (earlier files stay).
  std::string failure;
  std::vector<std::string> notices;  // messages shown on the way, the export going on
  std::string done;  // the completion message
};

// One ".TXW" per case, version 3200 (index 0) or 3300 (index 1). The
// mound levels and the zero berm are the caller's (asked before).
ExportOutcome subMakeBishopTXW(int version_index, const MoundSoilData& m, const BishopCases& cases,
                               const BishopNames& names, const data::DesignData& d, const std::string& base);

// The four trial files of both directions from "<base>_TUBSP.CSV", checked
// whole before anything is written.
ExportOutcome subMakeBishopTrial(const MoundSoilData& m, const data::DesignData& d, const std::string& base);

}  // namespace qdx::eccentric
