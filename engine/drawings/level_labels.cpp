/*
 * Builds the level labels beside a section figure. Water levels, check-point levels, any extra
 * level and finally the plain levels are gathered into a capped list and sorted highest first. The
 * list is then walked so that each label line lies at least kLabelGap below the one before it.
 * Each label is joined to its true level by a leader line. draw_kento_marks places the labels
 * right of x0 and pads them to a common length. draw_suii_labels places them left of x0, each at
 * its own width, and can add one extra level from kExtraLevels.
 */
#include "engine/drawings/level_labels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawings/comb_sort.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj_format;

// Labels past this count are dropped without notice by LabelList::add.
constexpr int kMaxLabels = 128;
constexpr int kLabelSize = 60;
constexpr int kLabelGap = kLabelSize * 16 / 10;  // 96

enum LabelKind { kWaterLevel = 1, kCheckPointLevel = 2, kPlainLevel = 3, kExtraLevel = 4 };

struct LevelLabel {
  double level;
  int kind;
  std::string text;  // CP932
};

struct ExtraLevel {
  int code;
  const char* text;
  int kind;
};

// Each entry whose code equals the `extra` argument adds a label at `level`. The codes are
// distinct, so at most one entry matches.
const ExtraLevel kExtraLevels[] = {
    {1, "波圧作用高", kExtraLevel},       {-1, "前面水位", kExtraLevel},        {-2, "背面水位", kExtraLevel},
    {2, "滑動(波浪)用", kWaterLevel},     {3, "転倒(波浪)用 ", kWaterLevel},    {4, "平均値(波浪)用", kWaterLevel},
    {5, "支持力(波浪)用", kWaterLevel},   {6, "滑動(地震)用 ", kWaterLevel},    {7, "転倒(地震)用 ", kWaterLevel},
    {8, "平均値(地震)用", kWaterLevel},   {9, "支持力(地震)用", kWaterLevel},   {10, "滑動(引波)用 ", kWaterLevel},
    {11, "転倒(引波)用 ", kWaterLevel},   {12, "平均値(引波)用", kWaterLevel},  {13, "支持力(引波)用", kWaterLevel},
};

class LabelList {
 public:
  void add(double level, int kind, std::string text) {
    if (labels_.size() < kMaxLabels) labels_.push_back({level, kind, std::move(text)});
  }
  // Levels within 0.0001 m count as the same, the tolerance the dimension chains use too.
  bool has_level(double level) const {
    return std::any_of(labels_.begin(), labels_.end(),
                       [&](const LevelLabel& l) { return std::fabs(l.level - level) < 0.0001; });
  }
  // Needs both the same text and the same level. Two slots with equal names and levels give a
  // single label.
  bool has(const std::string& text, double level) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](const LevelLabel& l) {
      return l.text == text && std::fabs(l.level - level) < 0.0001;
    });
  }
  std::vector<LevelLabel>& entries() { return labels_; }

 private:
  std::vector<LevelLabel> labels_;
};


// `which` 0 selects check_level; any other value selects negative_level.
double point_level(const Run& run, int i, int which) {
  const CheckPoint& p = run.check_points[i];
  return which == 0 ? p.check_level : p.negative_level;
}

// " %c点 " or " %s%d " with `tail` blanks after it.
std::string point_text(const Run& run, int i, const char* tail) {
  // Style 0 labels point i with a letter counting from 'a', so point 2 gets 'c'. Other styles use
  // the prefix and the 1-based number, 3.
  if (run.design.point_label_style == 0) return sj_format(" %c点%s", 'a' + i, tail);
  return sj_format(" %s%d%s", run.point_label_prefix.c_str(), i + 1, tail);
}

void add_points(LabelList& list, const Run& run, int first, int end, int which, const char* tail) {
  for (int i = first; i < end; ++i) list.add(point_level(run, i, which), kCheckPointLevel, point_text(run, i, tail));
}

// Crest, bottom and the elevation points of the dimension lines, each only
// when no label stands at its level yet.
void add_plain_levels(LabelList& list, const Run& run) {
  std::vector<double> levels = {run.wave_crest_level, run.wall_bottom_level};
  const DimensionPointTable& dp = run.design.dimension_points;
  const int n = std::clamp(dp.count[4], 0, kDimensionPoints);
  for (int k = 0; k < n; ++k) levels.push_back(dp.y[4][k]);
  // has_level also sees levels added earlier in this loop, so equal crest, bottom or dimension
  // levels give one label.
  for (double level : levels)
    if (!list.has_level(level)) list.add(level, kPlainLevel, "");
}

void sort_from_top(std::vector<LevelLabel>& labels) {
  // Swapping when the earlier level is lower sorts the highest level first, which is the topmost
  // on the drawing.
  comb_sort(
      static_cast<int>(labels.size()), [&](int i, int j) { return labels[i].level < labels[j].level; },
      [&](int i, int j) { std::swap(labels[i], labels[j]); });
}

// Walks the sorted labels with the drawing level of each and the level of
// its label line, kept at least 96 units below the previous one.
template <typename Draw>
void spread(const std::vector<LevelLabel>& labels, const SectionMap& map, Draw draw) {
  int previous = 0;
  for (const LevelLabel& l : labels) {
    int Y = 0;
    if (!map.y(l.level, Y)) continue;
    // Walking from the top, Y grows. A label closer than 96 below the previous one is pushed down:
    // Y values of 500 and 540 give label lines at 500 and 596. Because previous starts at 0, a
    // first label with Y = 50 goes to 96.
    const int Y2 = Y - previous < kLabelGap ? previous + kLabelGap : Y;
    previous = Y2;
    draw(l, Y, Y2);
  }
}

// Counts bytes, so a CP932 double-byte character counts as two. The widths below take 30 units per
// byte.
int byte_length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

int draw_kento_marks(const Run& run, std::FILE* f, int x0, int y0, double s, double ymin, int point, int which,
                     int slot) {
  LabelList list;
  // Only a slot inside the table and in use adds its water level.
  if (slot >= 0 && slot < kTideSlots && run.design.tide_used[slot] != 2)
    list.add(run.design.tide_level[slot], kWaterLevel, run.design.tide_name[slot]);
  // Any negative point takes all check points in use, a valid index takes one, and a larger index
  // takes none.
  if (point < 0) add_points(list, run, 0, check_points_in_use(run), which, " ");
  else if (point < kCheckPoints) add_points(list, run, point, point + 1, which, " ");
  add_plain_levels(list, run);

  std::vector<LevelLabel>& labels = list.entries();
  int longest = 0;
  for (const LevelLabel& l : labels) longest = std::max(longest, byte_length(l.text));
  // Left-padding with blanks right-aligns every text to the longest.
  for (LevelLabel& l : labels) l.text = std::string(longest - byte_length(l.text), ' ') + l.text;
  sort_from_top(labels);

  // The line end leaves 30 units per byte of the longest text plus ten more. Example: a longest
  // text of 6 bytes gives x0 + 60 + 480 + 120 = x0 + 660.
  const int xe = x0 + 60 + 30 * (longest + 10) + 120;
  spread(labels, SectionMap{x0, y0, s, 0, ymin}, [&](const LevelLabel& l, int Y, int Y2) {
    // An unmoved label gets one straight line. A moved one gets a kinked leader: 30 units flat at
    // the true level, a slant down to Y2, then flat again.
    if (Y2 == Y) {
      put_line(f, x0, Y, xe, Y2, 0, 2);
    } else {
      put_line(f, x0, Y, x0 + 30, Y, 0, 2);
      put_line(f, x0 + 30, Y, x0 + 60, Y2, 0, 2);
      put_line(f, x0 + 60, Y2, xe, Y2, 0, 2);
    }
    put_text(f, x0 + 210, Y2 - 12, kLabelSize, kLabelSize, l.text + sj_format("%+8.3f", l.level));
    if (l.kind == kWaterLevel) draw_suii_mark(f, x0 + 120, Y2, 0);
  });
  return 0;
}

int draw_suii_labels(const Run& run, std::FILE* f, int x0, int y0, double s, double ymin, int point, int extra,
                     double level, int which) {
  LabelList list;
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.design.tide_used[t] == 2) continue;
    const std::string& name = run.design.tide_name[t];
    if (!list.has(name, run.design.tide_level[t])) list.add(run.design.tide_level[t], kWaterLevel, name);
  }
  // Here only −1 selects all check points; other negative values add none.
  if (point == -1) add_points(list, run, 0, check_points_in_use(run), which, "  ");
  else if (point >= 0 && point < kCheckPoints) add_points(list, run, point, point + 1, which, "  ");
  for (const ExtraLevel& e : kExtraLevels)
    if (e.code == extra) list.add(level, e.kind, text::sj(e.text));
  add_plain_levels(list, run);

  std::vector<LevelLabel>& labels = list.entries();
  sort_from_top(labels);
  spread(labels, SectionMap{x0, y0, s, 0, ymin}, [&](const LevelLabel& l, int Y, int Y2) {
    const std::string t = " " + l.text + sj_format("%+8.3f", l.level);
    const int n = byte_length(t);
    // Each text ends at x0 − 60 and runs left by 30 per byte. A water level's line runs 120
    // further so the mark at xe + 90 has room. Example: 16 bytes give xe = x0 − 540, or x0 − 660
    // with the mark at x0 − 570.
    const int xe = x0 - 60 - 30 * n - (l.kind == kWaterLevel ? 120 : 0);
    put_line(f, x0, Y, x0 - 30, Y, 0, 2);
    put_line(f, x0 - 30, Y, x0 - 60, Y2, 0, 2);
    put_line(f, x0 - 60, Y2, xe, Y2, 0, 2);
    put_text(f, x0 - 60 - 30 * n, Y2 - kLabelSize * 2 / 10, kLabelSize, kLabelSize, t);
    if (l.kind == kWaterLevel) draw_suii_mark(f, xe + 90, Y2, 0);
  });
  return 0;
}

}  // namespace qdx::engine
