/*
 * Writes the .KSN export: the first caisson block standing above a check point supplies the
 * dimensions, and the records of one or two case tables follow, each under an 80-byte label line.
 * write_ksn_file and write_ksn_limit_file only choose the variant line, the label set, the tables
 * and their clamped counts. write_export finds the block and the file name and refuses over-long
 * point lists of both tables before opening the file. It then writes the header, the caisson and
 * the cases in that order. When no caisson qualifies, no file is opened, so any earlier export
 * stays as it was.
 */
#include "engine/caisson/ksn_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/checks/case_scope.h"
#include "engine/input/data_path.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// The label pieces. Each piece has a fixed width in CP932 bytes, so that
// the pieces and the dashes make 80 bytes.
const char* const kNormalTide[] = {"---- H.W.L.  ／", "---- L.W.L.  ／", "---- H.H.W.L.／", "---- 任意潮位／"};
const char* const kNormalCase[] = {" 波圧時 ／ 波の山", " 波圧時 ／ 波の谷", " 地震時 ／ 港外側", " 地震時 ／ 港内側"};
const char* const kLimitState[] = {"---- 終局限界 ／", "---- 使用限界 ／", "---- 終局&使用／"};
const char* const kLimitTide[] = {" H.W.L. ／", " L.W.L. ／"};
const char* const kFatigueState = "---- 疲労限界 ／";
const char* const kSide[] = {" 波の山作用時 ", " 波の谷作用時 "};
const char* const kCalmSea = " 静穏時       ";

// Clamps into 0..last, so an out-of-range group, subgroup or side picks the first or last label
// text; it also bounds the room and fill-layer counts.
int clamp_index(int value, int last) { return std::clamp(value, 0, last); }

// Which lines differ between the two exports.
struct Export {
  const char* variant;  // line 3
  KsnLabels first_labels;
  // first_count records from first are written under first_labels, then fatigue_count records from
  // fatigue always under the fatigue labels.
  const KsnCase* first;
  int first_count;
  const KsnCase* fatigue;
  int fatigue_count;
};

// Reports the file name and ends the calculation through end_calc(-1).
void open_failed(const std::string& name) {
  show_message("error", "Cordane用ファイル (" + name + ") がオープンできません。");
  end_calc(-1);
}

// A record whose front distribution has more points than the file has room
// for is refused before the file is created, so no half export remains.
void refuse_overlong(const std::string& name, const KsnCase* records, int count) {
  // Example: a record with 17 points is refused, while 16 passes; 16 is the room write_case relies
  // on.
  for (int i = 0; i < count; ++i) {
    if (records[i].point_count <= kKsnFilePoints) continue;
    show_message("error", "Cordane用ファイル (" + name + ") を作成できません。\n前面の波圧分布の点が " +
                              std::to_string(records[i].point_count) + " 個あり、16 を超えています。");
    end_calc(-1);
  }
}

void write_caisson(std::FILE* f, const Run& run, const CaissonPart& c) {
  text_printf(f, "%d,%1.3f,%1.3f\n", c.footing_kind, c.gamma_wet, c.gamma_sub);
  text_printf(f, "%1.3f,%1.3f,%1.3f\n", c.width, c.side_wall_thickness, c.partition_thickness_x);
  text_printf(f, "%1.3f,%1.3f,%1.3f\n", c.length, c.end_wall_thickness, c.partition_thickness_y);
  // The crest level comes from the run, not from the caisson part.
  text_printf(f, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", run.wave_crest_level, c.height, c.ref_y, c.slab_thickness, c.haunch);
  text_printf(f, "%1.3f,%1.3f,%1.3f\n", c.footing_length, c.footing_height, c.footing_haunch);
  // Room counts are clamped into 0..kRooms, and the count written equals the number of widths or
  // lengths that follow it on the line.
  const int rooms_x = clamp_index(c.rooms_x, kRooms), rooms_y = clamp_index(c.rooms_y, kRooms);
  text_printf(f, "%d", rooms_x);
  for (int i = 0; i < rooms_x; ++i) text_printf(f, ",%1.3f", c.room_width[i]);
  text_printf(f, "\n%d", rooms_y);
  for (int i = 0; i < rooms_y; ++i) text_printf(f, ",%1.3f", c.room_length[i]);
  const int layers = clamp_index(c.fill_layers, kFillLayers);
  text_printf(f, "\n%d\n", layers);
  for (int l = 0; l < layers; ++l) {
    text_printf(f, "%s\n", c.fill_name[l].c_str());
    // Only the first thickness entry of each layer is written.
    text_printf(f, "%1.3f,%1.3f,%1.3f,%1.3f\n", c.fill_thickness[l][0], c.fill_gamma_sat[l], c.fill_gamma_wet[l],
                c.fill_gamma_sub[l]);
  }
}

void write_case(std::FILE* f, KsnLabels labels, const KsnCase& k) {
  text_printf(f, "%s\n", ksn_case_label(labels, k).c_str());
  // The normal export writes subgroup before group; the limit-state exports write group before
  // subgroup. For example, a normal record with group 1, subgroup 0, side 1 writes 0,1,1.
  if (labels == KsnLabels::Normal)
    text_printf(f, "%d,%d,%d,", k.subgroup, k.group, k.side);
  else
    text_printf(f, "%d,%d,%d,", k.group, k.subgroup, k.side);
  text_printf(f, "%1.3f,%1.3f,%1.3f,%1.3f\n", k.tide_level, k.wave_hd, k.wave_h13, k.wave_hmax);
  text_printf(f, "%1.3f,%1.3f,%1.3f,%d\n", k.q1, k.q2, k.action_width, k.reaction_state);
  text_printf(f, "%d\n", k.point_count);
  // point_count was checked against the file's 16 places by refuse_overlong before the file was
  // opened.
  for (int p = 0; p < k.point_count; ++p) text_printf(f, "%1.3f,%1.3f\n", k.point_level[p], k.point_pressure[p]);
  text_printf(f, "%1.3f,%1.3f,%1.3f\n", k.pu_toe, k.front_toe_x, k.rear_toe_x);
}

void write_export(const Run& run, const Export& e) {
  const int block = exported_caisson(run);
  // No qualifying caisson: return before reading the data path or opening any file.
  if (block < 0) return;
  const DataPath path = read_data_path(run, "データパスファイル (DT_PATH) がオープンできません。");
  const std::string name = path.base + ".KSN";
  // Both tables are checked before fopen, so a refused export creates no new file.
  refuse_overlong(name, e.first, e.first_count);
  refuse_overlong(name, e.fatigue, e.fatigue_count);
  text::CFile out = text::CFile::output(std::fopen(name.c_str(), "wb"), name);
  if (!out) open_failed(name);
  std::FILE* f = out.get();
  // The variant line is "1" for the normal export and "0" for the limit-state one; the project
  // name and design standard follow it.
  text_printf(f, "#1\n1\n%s\n", e.variant);
  text_printf(f, "%s\n", run.design.project_name.c_str());
  text_printf(f, "%d\n", run.design.design_standard);
  text_printf(f, "%1.3f,%1.3f,%1.3f\n", 0.0, 0.0, 0.0);
  write_caisson(f, run, run.blocks.block[block].caisson);
  text_printf(f, "%1.3f\n%1.3f,%1.3f\n", 0.0, 0.0, 0.0);
  // Both counts precede all case blocks; the normal export writes 0 fatigue records.
  text_printf(f, "%d\n", e.first_count);
  text_printf(f, "%d\n", e.fatigue_count);
  for (int i = 0; i < e.first_count; ++i) write_case(f, e.first_labels, e.first[i]);
  for (int i = 0; i < e.fatigue_count; ++i) write_case(f, KsnLabels::Fatigue, e.fatigue[i]);
}

}  // namespace

int exported_caisson(const Run& run) {
  // Blocks are searched in slot order and check points in index order; related_block[b] must equal
  // exactly 1.
  for (int b = 0; b < kBlockSlots; ++b) {
    if (run.blocks.block[b].block_type != static_cast<int>(BlockType::Caisson)) continue;
    for (int i = 0; i < point_count(run); ++i)
      if (run.check_points[i].related_block[b] == 1) return b;
  }
  return -1;
}

// Example: a normal record with group 1, subgroup 1, side 0 takes kNormalTide[1] and
// kNormalCase[2]. The dash counts 48, 40 and 50 pad each kind's fixed-width pieces to 80 bytes.
std::string ksn_case_label(KsnLabels labels, const KsnCase& k) {
  std::string label;
  int dashes = 0;
  const int side = clamp_index(k.side, 1);
  switch (labels) {
    case KsnLabels::Normal:
      label = std::string(sj(kNormalTide[clamp_index(k.group, 3)])) + sj(kNormalCase[clamp_index(2 * k.subgroup + side, 3)]);
      dashes = 48;
      break;
    case KsnLabels::Limit:
      // Group 2 replaces the side text with the calm-sea text, as group 4 does in the fatigue
      // kind.
      label = std::string(sj(kLimitState[clamp_index(k.group, 2)])) + sj(kLimitTide[clamp_index(k.subgroup, 1)]) +
              sj(k.group == 2 ? kCalmSea : kSide[side]);
      dashes = 40;
      break;
    case KsnLabels::Fatigue:
      label = std::string(sj(kFatigueState)) + sj(k.group == 4 ? kCalmSea : kSide[side]);
      dashes = 50;
      break;
  }
  return label + std::string(dashes, '-');
}

void write_ksn_file(const Run& run, const KsnCaseTables& t) {
  // Counts are clamped to the table sizes before they bound the loops in write_export.
  const int count = std::clamp(run.normal_case_count, 0, kNormalKsnCases);
  write_export(run, {"1", KsnLabels::Normal, t.normal, count, t.fatigue, 0});
}

void write_ksn_limit_file(const Run& run, const KsnCaseTables& t) {
  const int limit = std::clamp(run.limit_case_count, 0, kLimitKsnCases);
  const int fatigue = std::clamp(run.fatigue_case_count, 0, kFatigueKsnCases);
  write_export(run, {"0", KsnLabels::Limit, t.limit, limit, t.fatigue, fatigue});
}

}  // namespace qdx::engine
