#include "main/conditions/psf_file.h"

#include <vector>

#include "platform/text/fields.h"

namespace qdx::conditions {

namespace {

struct Line {
  double* values;
  int count;
};

// The lines after the header, in file order; `older` for layout "QDX0001",
// whose rows hold FactorColumn 0 .. 8 and whose situation groups have no
// tsunami value.
std::vector<Line> psf_lines(data::PartialFactorTable& t, bool older) {
  const int row = older ? 9 : qdx::kFactorColumns;
  const int situations = older ? 2 : 3;
  std::vector<Line> lines = {{t.pf_friction.data(), row}, {t.pf_wave_horizontal.data(), row},
                             {t.pf_wave_vertical.data(), row}, {t.pf_uplift.data(), row}};
  for (int k = 0; k < 4; ++k) lines.push_back({t.pf_tide[static_cast<size_t>(k)].data(), row});
  for (int k = 0; k < 4; ++k) lines.push_back({t.pf_unit_weight[static_cast<size_t>(k)].data(), row});
  if (!older) lines.push_back({t.pf_sliding_resistance.data(), row});
  lines.push_back({t.pf_structure.data(), row});
  lines.push_back({t.pf_seismic.data(), row});
  lines.push_back({t.pf_dynamic_pressure.data(), row});
  for (data::SituationFactors* g :
       {&t.pf_slip_surcharge, &t.pf_slip_slice_weight, &t.pf_slip_tan_phi, &t.pf_slip_cohesion, &t.pf_slip_structure})
    lines.push_back({g->data(), situations});
  return lines;
}

// The last two lines: the three single factors, then sandy and clayey
// soil by situation.
std::vector<double*> psf_tail(data::PartialFactorTable& t, bool older) {
  std::vector<double*> v = {&t.pf_backfill_resistance, &t.pf_backfill_structure, &t.pf_cellular_structure};
  const int situations = older ? 2 : 3;
  for (data::SituationFactors* g : {&t.pf_bearing_sand, &t.pf_bearing_clay})
    for (int s = 0; s < situations; ++s) v.push_back(&(*g)[static_cast<size_t>(s)]);
  return v;
}

}  // namespace

PsfRead read_psf(const std::string& path, data::PartialFactorTable& t) {
  text::FieldReader in;
  if (!in.open(path)) return PsfRead::Unreadable;
  try {
    const std::string header = in.text();
    if (header.compare(0, 3, "QDX") != 0) return PsfRead::NotPsf;
    const bool older = header == "QDX0001";
    for (const Line& l : psf_lines(t, older))
      for (int i = 0; i < l.count; ++i) l.values[i] = in.real();
    for (double* v : psf_tail(t, older)) *v = in.real();
  } catch (const text::ReadFailure&) {
    return PsfRead::Unreadable;
  }
  return PsfRead::Read;
}

bool write_psf(const std::string& path, const data::PartialFactorTable& table) {
  data::PartialFactorTable t = table;  // the line lists address cells
  text::FieldWriter out;
  out.quoted("QDX0002");
  out.end_line();
  for (const Line& l : psf_lines(t, false)) {
    out.reals(l.values, l.count);
    out.end_line();
  }
  const std::vector<double*> tail = psf_tail(t, false);
  for (size_t i = 0; i < tail.size(); ++i) {
    out.real(*tail[i]);
    if (i == 2 || i + 1 == tail.size()) out.end_line();
  }
  return out.save(path);
}

}  // namespace qdx::conditions
