/*
 * Fills a Run's check points, its wave and tsunami pressure-intensity tables and its anchor
 * catalogue from three files. The two exchange files are read by strict LineReaders named after
 * them, so a cut or damaged line ends the run. The anchor catalogue uses a lenient reader, where a
 * field that does not parse keeps its previous value. Each count read here goes through
 * check_count before a loop indexes by it. read_tibulank needs the design conditions read first,
 * since it derives the allowable loads from the anchor safety factors.
 */
#include "engine/input/point_readers.h"

#include <cmath>

#include "engine/input/line_reader.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"

namespace qdx::engine {

// The layout runs check point by check point: one line per kept value, the 20 related blocks over
// two lines of ten, two pairs, the toes, the friction, the backfill kind and one line per backfill
// value. The mound lines of all points come only after every point's block.
int read_knt_cal(Run& run) {
  text::CFile f = open_input(run, "qbtknt.cal", missing_conditions_file_message("QBTKNT.CAL"));
  LineReader in(f.get(), "QBTKNT.CAL");
  for (CheckPoint& p : run.check_points) {
    for (int& k : p.kept) in.int1(k);
    in.ints(p.related_block, 10);
    in.ints(p.related_block + 10, 10);
    in.scan("%lf,%lf", &p.check_x, &p.negative_x);
    in.scan("%lf,%lf", &p.check_level, &p.negative_level);
    in.reals(p.front_toe, 2);
    in.reals(p.rear_toe, 2);
    in.real1(p.friction);
    in.int1(p.backfill_kind);
    for (double& v : p.backfill_values) in.real1(v);
  }
  for (CheckPoint& p : run.check_points) in.scan("%lf,%lf", &p.mound_width, &p.mound_thickness);
  // The arrays start from the points' current values, so copying them back writes nothing but what
  // was parsed or what was already held.
  int material[kCheckPoints];
  double seismic[kCheckPoints];
  for (int i = 0; i < kCheckPoints; ++i) {
    material[i] = run.check_points[i].backfill_material;
    seismic[i] = run.check_points[i].apparent_seismic_k;
  }
  in.ints(material, kCheckPoints);
  in.reals(seismic, kCheckPoints);
  for (int i = 0; i < kCheckPoints; ++i) {
    run.check_points[i].backfill_material = material[i];
    run.check_points[i].apparent_seismic_k = seismic[i];
  }
  return 0;
}

namespace {

void read_intensity_table(LineReader& in, PressureIntensity& table) {
  for (IntensityCase& c : table.cases) {
    for (int face = 0; face < 2; ++face) {
      in.int1(c.point_count[face]);
      // The count is checked before the segment loop below indexes segment[face][k] with it.
      check_count(c.point_count[face], kIntensitySegments, "QBTHAP.CAL", "波圧強度の点数");
      for (int k = 0; k < c.point_count[face]; ++k) {
        IntensitySegment& s = c.segment[face][k];
        in.scan("%lf,%lf,%lf,%lf", &s.upper_level, &s.lower_level, &s.upper_intensity, &s.lower_intensity);
      }
    }
    for (auto& u : c.uplift) in.reals(u, 4);
    in.scan("%d,%lf,%lf", &c.buoyancy_switch, &c.kept[0], &c.kept[1]);
  }
}

}  // namespace

int read_hap_cal(Run& run) {
  run.wave_intensity = PressureIntensity{};
  // The main program always writes this file with the others; a run without
  // it would silently use an empty diagram, so it is refused like the others.
  text::CFile f = open_input(run, "QBTHAP.CAL", missing_conditions_file_message("QBTHAP.CAL"));
  LineReader in(f.get(), "QBTHAP.CAL");
  read_intensity_table(in, run.wave_intensity);
  read_intensity_table(in, run.tsunami_intensity);
  return 0;
}

int read_tibulank(Run& run) {
  text::CFile f = open_input(run, "TIBULANK.DAT",
                             "タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。\n"
                             "インストールが正常に行われていない可能性があります。");
  LineReader in(f.get());
  // The catalogue opens with two lines that are not read.
  in.skip(2);
  int count = 0;
  in.int1(count);
  check_count(count, kMaxAnchors, "TIBULANK.DAT", "アンカーの数");
  // Entries start from AnchorEntry's defaults, so a field that the lenient scan leaves unparsed
  // keeps its default.
  run.anchors.entries.assign(count, AnchorEntry{});
  for (AnchorEntry& a : run.anchors.entries) {
    in.text(a.anchor_name, 23);
    in.scan("%lf,%lf,%lf,%lf,%lf,%lf", &a.tus, &a.tas[0], &a.tas[1], &a.tendon_size, &a.kept, &a.anchor_body_size);
  }
  // The allowable loads divide by the safety factors: without the anchor
  // study they are never used, and a zero factor leaves them 0; with the
  // study a zero factor is refused.
  const double* factor = run.design.anchor.tas_safety;
  // A factor below 0.0001 in magnitude counts as zero, both in this check and in the loop below.
  const bool study = run.design.anchor.anchor_method == 1;
  for (int k = 0; k < 3; ++k)
    if (study && std::fabs(factor[k]) < 0.0001) {
      show_message("error", "アンカーの許容荷重の安全率が0です。\nデータを確認して下さい。");
      end_calc(-1);
    }
  for (AnchorEntry& a : run.anchors.entries)
    for (int k = 0; k < 3; ++k) a.tas[k] = std::fabs(factor[k]) < 0.0001 ? 0 : run.marume(a.tus / factor[k], 0.1, 0);
  return 0;
}

}  // namespace qdx::engine
