// Numbering and codes that both programs use: the tables of a document have
// fixed sizes and every file, screen and report indexes them the same way.
#pragma once

namespace qdx {

constexpr int kBlockSlots = 20;        // wall blocks A to T
constexpr int kCheckPoints = 15;
constexpr int kTideSlots = 4;          // water levels of the screens
constexpr int kTideRows = 8;           // rows by TideLevel slot hold 8 values
constexpr int kLoadPatterns = 6;
constexpr int kLoadCases = kTideSlots * kLoadPatterns;  // 24
constexpr int kGroundSections = 5;     // A to E
constexpr int kOtherForcesPerCase = 20;
constexpr int kReportNumbers = 64;
constexpr int kFactorColumns = 13;

// The six patterns of a water level, in this order.
enum class LoadPattern : int {
  WaveCrest = 0,    // 波の山
  WaveTrough = 1,   // 波の谷
  SeaSide = 2,      // 港外側
  HarbourSide = 3,  // 港内側
  Push = 4,         // 押し波
  Pull = 5,         // 引き波
};

// Design situation of a pattern: pattern / 2; the side is pattern % 2.
enum class LoadSituation : int { Wave = 0, Earthquake = 1, Tsunami = 2 };

constexpr LoadSituation situation_of(LoadPattern p) { return static_cast<LoadSituation>(static_cast<int>(p) / 2); }
constexpr int side_of(LoadPattern p) { return static_cast<int>(p) % 2; }

// A LoadCase is TideLevel slot × 6 + LoadPattern.
constexpr int load_case(int tide_slot, LoadPattern p) { return tide_slot * kLoadPatterns + static_cast<int>(p); }
constexpr int tide_slot_of_case(int load_case) { return load_case / kLoadPatterns; }
constexpr LoadPattern pattern_of_case(int load_case) { return static_cast<LoadPattern>(load_case % kLoadPatterns); }

// A LoadCase switch: 1 studied, 2 skipped. Only exactly 1 counts as studied.
constexpr int kCaseStudied = 1;
constexpr int kCaseSkipped = 2;
constexpr bool is_studied(int switch_value) { return switch_value == kCaseStudied; }

enum class BlockType : int {
  Empty = -1,
  Polygon = 0,        // 任意形状ブロック
  Rectangle = 1,      // 矩形形状ブロック
  Caisson = 2,        // ケーソン
  Cellular = 3,       // セルラー
  Absorber = 4,       // 直立消波ブロック
  CatalogueAbsorber = 8,  // 直立消波ブロック（層別体積）
};

// Value columns of design values: 0 characteristic, then
// 1 + 4 × situation + k for k = 0 sliding, 1 overturning, 2 mean, 3 bearing.
enum class FactorKind : int { Sliding = 0, Overturning = 1, Mean = 2, Bearing = 3 };
constexpr int kCharacteristicColumn = 0;
constexpr int factor_column(LoadSituation s, FactorKind k) {
  return 1 + 4 * static_cast<int>(s) + static_cast<int>(k);
}

// The composite flag that closes a ground line of "QBTRES.DAT" when the
// bearing check of the case was not made (its base reaction is negative):
// the values of the line are then zeros and no result. The result window
// shows such a section as not checked.
constexpr int kBearingNotMade = -1;

// Engine end state, written to "mode.flg".
enum class RunStatus : int { Normal = 0, Stopped = 1, Error = -1 };

}  // namespace qdx
