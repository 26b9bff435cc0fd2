#include "main/section/water_levels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "platform/ui/picture_box.h"

namespace qdx::section {

namespace {

constexpr int kGap = 210;  // least distance between two labels, twips
constexpr int kLeaderColour = 12, kLevelColour = 10, kCrownColour = 11;

struct Place {
  double level = -999;
  std::string text;
};

std::string level_label(const std::string& name, double level, int w) {
  return data::funStrPad(name, static_cast<int16_t>(w), 1) + data::funStrNum(level, 7, 3, 1, 0);
}

// Slot 3 down to slot 0, each before the first place not above it.
std::array<Place, kUsedTides> sorted_levels(const data::ConditionsData& c, int w) {
  std::array<Place, kUsedTides> places{};
  for (int t = kUsedTides - 1; t >= 0; --t) {
    if (c.tide_used[t] != 1) continue;
    const double level = c.tide_level[t];
    for (int p = 0; p < kUsedTides; ++p) {
      if (places[p].level > level) continue;
      for (int q = kUsedTides - 1; q > p; --q) places[q] = places[q - 1];
      places[p] = {level, level_label(c.tide_name[t], level, w)};
      break;
    }
  }
  return places;
}

}  // namespace

Overlay water_level_overlay(const SectionView& view, const data::DesignData& data) {
  Overlay out;
  if (!data::any_block(data.blocks)) return out;
  const data::ConditionsData& c = data.conditions;
  const data::WallExtents wall = data::wall_extents(data.blocks);
  const int w = level_name_width(c);
  const double W = w * 90 + 645;
  const double X0 = std::trunc((wall.wall_left - view.view_x_min) * view.view_scale);
  auto Y = [&view](double level) { return std::trunc((view.view_y_max - level) * view.view_scale); };

  double last = 0;
  for (const Place& p : sorted_levels(c, w)) {
    if (p.text.empty()) continue;
    const double Y0 = Y(p.level);
    const double Y2 = Y0 - last >= kGap ? Y0 : last + kGap;
    last = Y2;
    if (Y2 == Y0) {
      out.lines.push_back({X0 - 420 - W, Y2, X0 - 240, Y0, kLeaderColour});
    } else {
      out.lines.push_back({X0 - 240, Y0, X0 - 330, Y0, kLeaderColour});
      out.lines.push_back({X0 - 330, Y0, X0 - 420, Y2, kLeaderColour});
      out.lines.push_back({X0 - 420, Y2, X0 - 420 - W, Y2, kLeaderColour});
    }
    out.texts.push_back({X0 - 420 - W + 15, Y2 - 180, p.text, kLevelColour});
  }

  auto level_line = [&](const char* name, double level) {
    const double Yc = Y(level);
    out.texts.push_back({X0 - W - 245, Yc - 170, level_label(name, level, w), kCrownColour});
    out.lines.push_back({X0 - W - 260, Yc, X0 - 245, Yc, kLeaderColour});
  };
  // The crown follows the crest while it is not typed in; the data store
  // keeps the stored level so, this only shows it.
  level_line("天端高", data::wave_top_level_of(c, data.blocks));
  level_line("設置高", wall.wall_base);
  return out;
}

void subDrawWl(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture) {
  const Overlay o = water_level_overlay(view, data);
  picture.set_line_style(ui::PictureBox::LineStyle::Solid);
  for (const OverlayLine& l : o.lines) picture.line(l.x1, l.y1, l.x2, l.y2, ui::qb_color(l.colour));
  for (const OverlayText& t : o.texts) {
    picture.set_fore_color(ui::qb_color(t.colour));
    picture.current_x = t.x;
    picture.current_y = t.y;
    picture.print(t.text);
  }
}

}  // namespace qdx::section
