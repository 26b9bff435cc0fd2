// subKekka_in: the pages of the results summary from "QBTRES.DAT".
#include "main/results/result_file.h"
#include "main/summary/summary_load.h"
#include "platform/text/number_text.h"

namespace qdx::summary {
namespace {

using results::GroundGroup;
using results::ResultFile;
using results::ResultGround;
using results::ResultPoint;

constexpr const char* kWallBottom = "壁 体 底 面";
constexpr const char* kSandFace = "砂 質 土 面";
constexpr const char* kClayFace = "粘 性 土 面";
constexpr const char* kImprovedFace = "改良地盤面 ";

std::string level_caption(double level) { return " (" + text::format_fixed(level, 3) + "m)"; }

// The results of check point i of one case into column k of a page.
void fill_point(SummaryPage& pg, int k, int i, const ResultPoint& pt, int set) {
  const size_t c = static_cast<size_t>(k), n = static_cast<size_t>(i);
  pg.PointX[n] = pt.x;
  pg.PointY[n] = pt.y;
  FactorLine lines[2];
  for (int s = 0; s < 2; ++s)
    lines[s] = {pt.fs[s], pt.fs_allow[s], pt.fs_judge[s], pt.fo[s], pt.fo_allow[s], pt.fo_judge[s]};
  pg.LineSF[c][n] = lines[0];
  pg.LinePF[c][n] = lines[1];
  const FactorLine& shown = lines[set];
  pg.SlideValue[c][n] = shown.slide;
  pg.SlideRequired[c][n] = shown.slide_required;
  pg.SlideJudge[c][n] = shown.slide_judge;
  pg.OverturnValue[c][n] = shown.overturn;
  pg.OverturnRequired[c][n] = shown.overturn_required;
  pg.OverturnJudge[c][n] = shown.overturn_judge;
  pg.BackfillCode[c][n] = pt.backfill_code;
  pg.BackfillSlideValue[c][n] = pt.bf_fs[set];
  pg.BackfillSlideRequired[c][n] = pt.bf_fs_allow[set];
  pg.BackfillSlideJudge[c][n] = pt.bf_fs_judge[set];
  pg.BackfillOverturnValue[c][n] = pt.bf_fo[set];
  pg.BackfillOverturnRequired[c][n] = pt.bf_fo_allow[set];
  pg.BackfillOverturnJudge[c][n] = pt.bf_fo_judge[set];
  pg.CellularFlag[c][n] = pt.cellular_flag;
  pg.CellularValue[c][n] = pt.pullout[set];
  pg.CellularRequired[c][n] = pt.pullout_allow[set];
}

void fill_row(SummaryPage& pg, int k, int r, const GroundGroup& g, const char* caption) {
  const size_t c = static_cast<size_t>(k), row = static_cast<size_t>(r);
  pg.BearingLevel[row] = g.level;
  pg.BearingAllowable[c][row] = g.qa;
  pg.BearingP1[c][row] = g.p1;
  pg.BearingP2[c][row] = g.p2;
  pg.BearingWidth[c][row] = g.fifth;
  pg.BearingCaption[row] = caption;
  pg.BearingLevelCaption[row] = level_caption(g.level);
}

void clear_row(SummaryPage& pg, int k, int r) {
  fill_row(pg, k, r, GroundGroup{}, "");
  pg.BearingLevelCaption[static_cast<size_t>(r)].clear();
}

// Rows 1 and 2 of a section by its kind of ground.
void fill_ground(SummaryPage& pg, int k, const ResultGround& g) {
  switch (g.kind) {
    case 0:
      fill_row(pg, k, 1, g.sand, kSandFace);
      clear_row(pg, k, 2);
      break;
    case 1:
      fill_row(pg, k, 1, g.sand, kSandFace);
      fill_row(pg, k, 2, g.clay, kClayFace);
      break;
    case 2:
      fill_row(pg, k, 1, g.clay, kClayFace);
      clear_row(pg, k, 2);
      break;
    case 3:
      fill_row(pg, k, 1, g.sand, kSandFace);
      fill_row(pg, k, 2, g.improved, kImprovedFace);
      break;
    default:
      fill_row(pg, k, 1, g.improved, kImprovedFace);
      clear_row(pg, k, 2);
      break;
  }
  pg.ReactionKind[static_cast<size_t>(k)] = g.tail;
  pg.BearingRowCount = (g.kind == 1 || g.kind == 3) ? 3 : 2;
}

// Case block b into column k of page p, in every section.
void fill_column(Summary& sm, const ResultFile& rf, size_t b, int p, int k) {
  const int set = sm.PartialFactorMethod == 1 ? 1 : 0;
  const results::ResultBase& base = rf.bases[b];
  for (int s = 0; s < sm.SectionCount; ++s) {
    SummaryPage& pg = sm.page(p, s);
    pg.TideSlot = rf.cases[b].slot;
    pg.Pattern[static_cast<size_t>(k)] = rf.cases[b].pattern;
    pg.TideElevation = rf.cases[b].level;
    for (int i = 0; i < sm.PointCount; ++i) fill_point(pg, k, i, rf.points[b][static_cast<size_t>(i)], set);
    fill_row(pg, k, 0, {base.base_level, base.toe_allow, base.p1, base.p2, base.width_b}, kWallBottom);
    pg.BearingRowCount = 1;
    if (s < sm.GroundCount) fill_ground(pg, k, rf.grounds[b][static_cast<size_t>(s)]);
  }
}

// Pairs the blocks into pages; false when they need more pages than the
// table holds.
bool build_pages(Summary& sm, const ResultFile& rf) {
  int k = 0;
  for (size_t b = 0; b < rf.cases.size(); ++b) {
    if (b > 0 && k == 1 && rf.cases[b].slot != sm.page(sm.PageCount, 0).TideSlot) {
      ++sm.PageCount;
      k = 0;
    }
    if (sm.PageCount >= kSummaryPages) return false;
    fill_column(sm, rf, b, sm.PageCount, k);
    if (++k == kColumns) {
      ++sm.PageCount;
      k = 0;
    }
  }
  if (k == 1) ++sm.PageCount;
  return true;
}

}  // namespace

bool subKekka_in(Summary& sm, const std::string& program_folder, data::MessageSink& messages) {
  ResultFile rf;
  const ResultFile::Status status = rf.read(program_folder);
  if (status != ResultFile::Status::Read) {
    show_failure(messages, status == ResultFile::Status::Missing ? kResultsMissing : kResultsUnreadable);
    return false;
  }
  sm.PointCount = rf.point_count;
  sm.GroundCount = rf.section_count;
  sm.SectionCount = rf.section_count > 0 ? rf.section_count : int16_t{1};
  sm.RunFileName = rf.data_file_name;
  sm.PartialFactorMethod = rf.partial_factor_flag;
  if (!build_pages(sm, rf)) {
    const SummaryNames names = sm.names;
    clear_summary(sm);
    sm.names = names;
    show_failure(messages, kResultsUnreadable);
    return false;
  }
  return true;
}

}  // namespace qdx::summary
