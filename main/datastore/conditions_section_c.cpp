// Section C of the conditions file (version 4000 on): the marker line, the
// tsunami switches and factor columns, the three other-force tables, the
// report names and options, the trial settings and the anchor method.
#include "main/datastore/conditions_records.h"
#include "main/datastore/record_lines.h"

namespace qdx::data {
namespace {

using Io = RecordIo;
using Record = ConditionsRecord;

void tsunami_columns(Io& io, FactorRow& row) { io.line(row, 4, kFirstTsunamiColumn); }

// Blocks 1 to 4: one end-of-file test before the marker covers them all.
void tsunami_factor_lines(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  PartialFactorTable& pf = c.partial_factors;
  io.marker("Ver2.0.0～");
  for (int t = 0; t < kTideSlots; ++t) {
    io.integer(c.case_switches[t][kTsunami][0]);
    io.integer(c.case_switches[t][kTsunami][1]);
  }
  io.end_line();
  for (FactorRow* row : {&pf.pf_friction, &pf.pf_wave_horizontal, &pf.pf_wave_vertical, &pf.pf_uplift})
    tsunami_columns(io, *row);
  for (int r = 0; r < 4; ++r) tsunami_columns(io, pf.pf_unit_weight[r]);
  for (int r = 0; r < 4; ++r) tsunami_columns(io, pf.pf_tide[r]);
  tsunami_columns(io, pf.pf_seismic);
  tsunami_columns(io, pf.pf_dynamic_pressure);
  tsunami_columns(io, pf.pf_structure);
  io.line(pf.pf_sliding_resistance, kFactorColumns);
  for (SituationFactors* f :
       {&pf.pf_slip_surcharge, &pf.pf_slip_slice_weight, &pf.pf_slip_tan_phi, &pf.pf_slip_cohesion, &pf.pf_slip_structure})
    io.real((*f)[kTsunami]);
  io.end_line();
  io.real(pf.pf_bearing_sand[kTsunami]);
  io.line(pf.pf_bearing_clay[kTsunami]);
  for (SafetyRow* row : c.safety_factors.rows()) io.real((*row)[kTsunami]);
  io.end_line();
  // The full table follows and replaces whatever the older sections held.
  if (io.reading()) subInitGairyoku(d.forces.other_forces);
}

// Blocks 5, 7 and 9: per row a count line, then three lines per entry.
template <int Rows, int Entries>
void force_table_lines(Io& io, ForceTable<Rows, Entries>& t, TextForm name_form) {
  for (int r = 0; r < Rows; ++r) {
    io.count(t.entry_counts[r], Entries);
    io.end_line();
    for (int j = 0; j < t.entry_counts[r]; ++j) force_entry_lines(io, t.entries[r][j], name_form);
  }
}

// Block 10: the moments, the counts written again.
template <int Rows, int Entries>
void moment_lines(Io& io, ForceTable<Rows, Entries>& t) {
  for (int r = 0; r < Rows; ++r) {
    io.count(t.entry_counts[r], Entries);
    io.end_line();
    for (int j = 0; j < t.entry_counts[r]; ++j) {
      OtherForce& f = t.entries[r][j];
      io.integer(f.moment_mode);
      io.real(f.vertical_moment);
      io.line(f.horizontal_moment);
    }
  }
}

void names_and_report_options(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  io.line(c.tsunami_amplitude, kTideSlots);
  for (SituationTexts* kind : c.load_case_names.kinds())
    for (std::string& name : *kind) io.text(name, TextForm::AsStored);
  io.integer(c.result_list_figure);
  io.integer(c.result_list_table);
  io.line(c.bishop_low_inclination);
}

void reduction_pull_and_trial(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  TrialSettings& t = c.trial;
  io.integer(c.pressure_reduction);
  io.real(c.reduction_rate);
  io.real(c.reduction_top);
  io.line(c.reduction_bottom);
  io.line(c.tsunami_pull_formula, kTideSlots);
  io.line(c.tsunami_pull_eta_front, kTideSlots);
  io.line(c.tsunami_pull_eta_rear, kTideSlots);
  io.line(c.tsunami_pull_alpha_front, kTideSlots);
  io.line(c.tsunami_pull_alpha_rear, kTideSlots);
  io.integer(t.trial_spare_a);
  io.integer(t.trial_spare_b);
  io.integer(t.trial_ai_mode);
  io.real(t.trial_still_level);
  io.real(t.trial_time_from);
  io.line(t.trial_time_to);
  io.real(t.trial_push_alpha_front);
  io.real(t.trial_push_alpha_rear);
  io.real(t.trial_pull_alpha_front);
  io.line(t.trial_pull_alpha_rear);
}

void anchor_lines(Io& io, DesignData& d) {
  AnchorMethod& a = d.conditions.anchor;
  io.line(a.anchor_study);
  io.real(a.anchor_angle);
  io.real(a.anchor_x);
  io.real(a.anchor_y);
  io.real(a.anchor_spacing);
  io.line(a.anchor_spare_a);
  io.real(a.anchor_bond_stress);
  io.real(a.anchor_skin_friction);
  io.items(a.anchor_safety, kSituations);
  io.real(a.anchor_length_unit);
  io.line(a.anchor_min_length);
  io.line(a.anchor_tension, kSituations);
  io.line(a.anchor_per_point);
  io.line(a.anchor_point_switches, kCheckPoints);
  io.line(a.anchor_tas_safety, kSituations);
  io.integer(a.anchor_spare_b);
  io.line(a.anchor_spare_c);
}

const Record kSectionCRecords[] = {
    {4000, AtEnd::Missing, tsunami_factor_lines},
    {4000, AtEnd::Missing,
     [](Io& io, DesignData& d) { force_table_lines(io, d.forces.other_forces, TextForm::ForceName); }},
    {4000, AtEnd::Missing, names_and_report_options},
    {4000, AtEnd::Missing,
     [](Io& io, DesignData& d) { force_table_lines(io, d.forces.limit_state_force_table, TextForm::AsStored); }},
    {4000, AtEnd::Missing, reduction_pull_and_trial},
    {4000, AtEnd::Missing,
     [](Io& io, DesignData& d) { force_table_lines(io, d.forces.trial_force_table, TextForm::AsStored); }},
    {4001, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       moment_lines(io, d.forces.other_forces);
       moment_lines(io, d.forces.limit_state_force_table);
       moment_lines(io, d.forces.trial_force_table);
     }},
    {4002, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       TrialSettings& t = d.conditions.trial;
       io.line(t.trial_formula, kWaterLevelPatterns);
       io.line(t.trial_alpha_front, kWaterLevelPatterns);
       io.line(t.trial_alpha_rear, kWaterLevelPatterns);
     }},
    {4004, AtEnd::Missing, anchor_lines},
};

}  // namespace

RecordTable section_c_records() { return kSectionCRecords; }

}  // namespace qdx::data
