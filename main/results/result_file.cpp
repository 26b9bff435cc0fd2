#include "main/results/result_file.h"

#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "shared/codes.h"

namespace qdx::results {
namespace {

constexpr int kGroundKinds = 5;    // ground type minus 1: 0..4

// A count or index that decides where the following fields go: one that the
// engine never writes ends the reading instead of filling the wrong table.
int16_t within(int16_t v, int lo, int hi, const char* what) {
  if (v < lo || v > hi) throw text::ReadFailure(std::string(what) + " out of range: " + std::to_string(v));
  return v;
}

void read_factor_line(text::FieldReader& f, ResultPoint& p, int set) {
  p.fs[set] = f.real();
  p.fs_allow[set] = f.real();
  p.fs_judge[set] = f.int16();
  p.fo[set] = f.real();
  p.fo_allow[set] = f.real();
  p.fo_judge[set] = f.int16();
}

void read_backfill(text::FieldReader& f, ResultPoint& p) {
  p.backfill_code = f.int16();
  for (int set = 0; set < kResultSets; ++set) {
    p.bf_fs[set] = f.real();
    p.bf_fs_allow[set] = f.real();
    p.bf_fs_judge[set] = f.int16();
  }
  for (int set = 0; set < kResultSets; ++set) {
    p.bf_fo[set] = f.real();
    p.bf_fo_allow[set] = f.real();
    p.bf_fo_judge[set] = f.int16();
  }
}

void read_cellular(text::FieldReader& f, ResultPoint& p) {
  p.cellular_flag = f.int16();
  for (int set = 0; set < kResultSets; ++set) {
    p.pullout[set] = f.real();
    p.pullout_allow[set] = f.real();
  }
}

void read_group(text::FieldReader& f, GroundGroup& g) {
  g.level = f.real();
  g.qa = f.real();
  g.p1 = f.real();
  g.p2 = f.real();
  g.fifth = f.real();
}

}  // namespace

ResultFile::Status ResultFile::read(const std::string& program_folder) {
  *this = ResultFile{};
  text::FieldReader file;
  if (!fs::exists_in(program_folder, kResultFileName) || !file.open(fs::resolve(program_folder, kResultFileName)))
    return Status::Missing;
  try {
    read(file);
  } catch (const text::ReadFailure&) {
    *this = ResultFile{};
    return Status::Unreadable;
  }
  return Status::Read;
}

void ResultFile::read(text::FieldReader& file) {
  point_count = within(file.int16(), 0, kCheckPoints, "check-point count");
  section_count = within(file.int16(), 0, kGroundSections, "ground-section count");
  partial_factor_flag = within(file.int16(), 0, 1, "method flag");
  data_file_name = file.text();
  while (!file.at_end()) {
    if (case_count() >= kLoadCases) throw text::ReadFailure("more case blocks than load cases");
    read_block(file);
  }
}

void ResultFile::read_block(text::FieldReader& f) {
  ResultCase c;
  c.slot = within(f.int16(), 0, kTideSlots - 1, "TideLevel slot");
  c.pattern = within(f.int16(), 0, kLoadPatterns - 1, "LoadPattern");
  c.formula = within(f.int16(), 0, kFormulaCodes - 1, "formula code");
  c.level = f.real();
  std::vector<ResultPoint> pts(static_cast<size_t>(point_count));
  for (ResultPoint& p : pts) {
    p.x = f.real();
    p.y = f.real();
  }
  for (ResultPoint& p : pts)
    for (int set = 0; set < kResultSets; ++set) read_factor_line(f, p, set);
  c.backfill_flag = f.int16();
  if (c.backfill_flag == 1)
    for (ResultPoint& p : pts) read_backfill(f, p);
  c.cellular_flag = f.int16();
  if (c.cellular_flag == 1)
    for (ResultPoint& p : pts) read_cellular(f, p);
  for (ResultPoint& p : pts) {
    p.fs_noanchor[0] = f.real();
    p.fs_noanchor_allow[0] = f.real();
    p.fo_noanchor[0] = f.real();
    p.fo_noanchor_allow[0] = f.real();
    p.anchor_flag = f.int16();
    if (p.anchor_flag == 1) c.anchor_flag = 1;
  }
  ResultBase b;
  b.base_level = f.real();
  b.p1 = f.real();
  b.p2 = f.real();
  b.toe_allow = f.real();
  b.width_b = f.real();
  std::vector<ResultGround> gs(static_cast<size_t>(section_count));
  for (ResultGround& g : gs) {
    g.kind = within(f.int16(), 0, kGroundKinds - 1, "ground kind");
    read_group(f, g.sand);
    read_group(f, g.clay);
    read_group(f, g.improved);
    g.tail = f.int16();
  }
  cases.push_back(c);
  points.push_back(std::move(pts));
  bases.push_back(b);
  grounds.push_back(std::move(gs));
}

}  // namespace qdx::results
