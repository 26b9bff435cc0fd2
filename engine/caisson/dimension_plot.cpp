#include "engine/caisson/dimension_plot.h"

#include <cmath>

#include "engine/caisson/block_view_lines.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

constexpr const char* kHeader[] = {
    "ブロック形状図",    "SC100,0,0",  "EM0,0,420,297",          "SZ420,297", "LT1,1,1,1,DOT10-10",
    "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10", "LY7,0,25,1,ブロック形状",
};

// The plot draws every part alike: layer 1, the rest left to the layer.
class PlotLines : public ViewLineSink {
 public:
  PlotLines(const BlockViews& views, const SunpouLayout& layout, std::FILE* f)
      : views_(views), layout_(layout), f_(f) {}
  void comment(const char* part_utf8) override { text_printf(f_, "#%s\n", sj(part_utf8)); }
  void line(View view, double x1, double y1, double x2, double y2, int) override {
    const ViewBox* box = &views_.extents.plan;
    double ox = layout_.plan_x, oy = layout_.plan_y;
    if (view == View::Section) box = &views_.extents.section, ox = layout_.section_x, oy = layout_.section_y;
    if (view == View::Side) box = &views_.extents.side, ox = layout_.side_x, oy = layout_.side_y;
    const double k = layout_.scale;
    text_printf(f_, "DL%d,%d,%d,%d,%d,%lf,%lf,%lf,%lf\n", 0, 1, -1, -1, -1, (x1 - box->xmin) * k + ox,
                (y1 - box->ymin) * k + oy, (x2 - box->xmin) * k + ox, (y2 - box->ymin) * k + oy);
  }

 private:
  const BlockViews& views_;
  const SunpouLayout& layout_;
  std::FILE* f_;
};

int millimetres(int slot, double value) {
  int out = 0;
  if (!to_drawing_int(std::trunc(value), out)) refuse_block_drawing(slot);
  return out;
}

}  // namespace

void write_sunpou_plt_header(std::FILE* f) {
  for (const char* line : kHeader) text_printf(f, "%s\n", sj(line));
}

SunpouLayout set_sunpou_view_origins(int slot, const ViewExtents& e) {
  SunpouLayout l;
  l.scale = 10.0;
  l.plan_x = 10, l.plan_y = 10;
  l.section_x = 10;
  l.section_y = millimetres(slot, e.plan.height * 10) + 30;
  l.side_x = 10 + millimetres(slot, e.section.width * 10) + 20;
  l.side_y = l.section_y;
  return l;
}

void write_sunpou_plt(const CaissonPart& c, const BlockViews& views, const SunpouLayout& layout, std::FILE* f) {
  PlotLines lines(views, layout, f);
  trace_block_views(c, views, lines);
}

}  // namespace qdx::engine
