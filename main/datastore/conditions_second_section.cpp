// Second section of the conditions file: records B1 to B33 that versions
// 2203 to 3038 appended. Older files number their other-force rows
// differently; the writer writes the current rows as they stand and the
// reader files them under their LoadCase.
#include "main/datastore/case_conversion.h"
#include "main/datastore/conditions_records.h"
#include "main/datastore/record_lines.h"

namespace qdx::data {
namespace {

using Io = RecordIo;
using Record = ConditionsRecord;

// B1 to B24 store eight rows of other forces, which the reader renumbers through funConvCaseNo8.
constexpr int kStoredRows8 = 8;
// B33 stores sixteen rows, which the reader renumbers through funConvCaseNo16.
constexpr int kStoredRows16 = 16;
constexpr int kFirstEntries = 10;  // entries 0..9 of B2; B24 holds the rest

// The table row of stored row k: the reader renumbers, the writer does not.
int row8(const Io& io, int k) { return io.reading() ? funConvCaseNo8(static_cast<int16_t>(k)) : k; }
int row16(const Io& io, int k) { return io.reading() ? funConvCaseNo16(static_cast<int16_t>(k)) : k; }

// Every record that touches the other-force table goes through this one accessor, so they all
// address the same table.
OtherForceTable& table(DesignData& d) { return d.forces.other_forces; }

// B1 or B2 missing: the first ten entries of LoadCases 0..7 carry nothing.
void clear_first_rows(DesignData& d, int&) {
  OtherForceTable& t = table(d);
  for (int c = 0; c < kStoredRows8; ++c) {
    t.entry_counts[c] = 0;
    for (int j = 0; j < kFirstEntries; ++j) {
      OtherForce& f = t.entries[c][j];
      f.force_name.clear();
      f.vertical_force = f.horizontal_force = f.action_x = f.action_y = 0;
    }
  }
}

// Files before the check-point switches: every force acts at every check
// point in use.
void switch_on_points_in_use(DesignData& d, int&) {
  // Stored row k is renumbered the same way the B21 reader renumbers it, so this fills exactly the
  // rows that B21 would have filled. Only counted entries and only points below check_point_count
  // are switched on.
  OtherForceTable& t = table(d);
  for (int k = 0; k < kStoredRows8; ++k) {
    int c = funConvCaseNo8(static_cast<int16_t>(k));
    for (int j = 0; j < t.entry_counts[c]; ++j)
      for (int p = 0; p < d.conditions.check_point_count; ++p) t.entries[c][j].point_switches[p] = 1;
  }
}

// The gate is 3002 and `below` keeps its default, so this form and the second form (gate 3012) are
// both carried from 3012 on. The reader reads both, so where the two forms share an item, the
// second form's value is the one that stays.
void partial_factors_first_form(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  PartialFactorTable& pf = c.partial_factors;
  io.line(c.rounding_rule);
  io.line(c.partial_factor_method);
  io.line(pf.pf_friction[0]);
  io.line(pf.pf_wave_horizontal, 2);
  io.line(pf.pf_wave_vertical, 2);
  io.line(pf.pf_uplift, 2);
  for (int r = 0; r < 4; ++r) io.line(pf.pf_tide[r], 2);
  for (int r = 0; r < 3; ++r) io.line(pf.pf_unit_weight[r], 2);
  // From here the record carries single items (index 0) of rows that the lines above gave as whole
  // items.
  io.line(pf.pf_slip_legacy[0]);
  for (SituationFactors* f :
       {&pf.pf_slip_surcharge, &pf.pf_slip_slice_weight, &pf.pf_slip_tan_phi, &pf.pf_slip_cohesion, &pf.pf_slip_structure})
    io.line((*f)[0]);
  // The third item (index 2) of rows that the lines above wrote with two items goes here on its
  // own lines.
  io.line(pf.pf_wave_horizontal[2]);
  io.line(pf.pf_wave_vertical[2]);
  io.line(pf.pf_uplift[2]);
  io.line(pf.pf_tide[0][2]);
  for (int r = 0; r < 3; ++r) io.line(pf.pf_unit_weight[r][2]);
}

void partial_factors_second_form(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  PartialFactorTable& pf = c.partial_factors;
  // Every factor row, including all four tide and all four unit-weight rows, takes the same nine
  // items.
  constexpr int kColumns = 9;  // columns 0..8: characteristic, wave, earthquake
  io.line(c.partial_factor_method);
  for (FactorRow* row : {&pf.pf_friction, &pf.pf_wave_horizontal, &pf.pf_wave_vertical, &pf.pf_uplift})
    io.line(*row, kColumns);
  for (int r = 0; r < 4; ++r) io.line(pf.pf_tide[r], kColumns);
  for (int r = 0; r < 4; ++r) io.line(pf.pf_unit_weight[r], kColumns);
  for (FactorRow* row : {&pf.pf_structure, &pf.pf_seismic, &pf.pf_dynamic_pressure}) io.line(*row, kColumns);
  for (SituationFactors* f :
       {&pf.pf_slip_surcharge, &pf.pf_slip_slice_weight, &pf.pf_slip_tan_phi, &pf.pf_slip_cohesion, &pf.pf_slip_structure})
    io.line(*f, 2);
  io.real(pf.pf_backfill_resistance);
  io.real(pf.pf_backfill_structure);
  io.line(pf.pf_cellular_structure);
}

// Writes one value per tide row, then the limit-state rows, then the fatigue waves, for the
// impulsive-pressure inputs and the lambda mode. Only the ordinary tide rows carry the three
// lambda value rows.
void wave_settings(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  io.line(c.impulsive_hl_mode, kTideRows);
  io.line(c.impulsive_depth, kTideRows);
  io.line(c.impulsive_wavelength, kTideRows);
  io.line(c.lambda_mode, kTideRows);
  for (int r = 0; r < 3; ++r) io.line(c.lambda_values[r], kTideRows);
  io.line(c.ls_impulsive_hl_mode, kLimitStateRows);
  io.line(c.ls_impulsive_depth, kLimitStateRows);
  io.line(c.ls_impulsive_wavelength, kLimitStateRows);
  io.line(c.ls_lambda_mode, kLimitStateRows);
  io.line(c.fatigue_impulsive_hl_mode, kFatigueWaves);
  io.line(c.fatigue_impulsive_depth, kFatigueWaves);
  io.line(c.fatigue_impulsive_wavelength, kFatigueWaves);
  io.line(c.fatigue_lambda_mode, kFatigueWaves);
}

void cellular_lines(Io& io, DesignData& d) {
  ConditionsData& c = d.conditions;
  io.real(c.cellular_earth_pressure_k);
  io.real(c.cellular_friction_f);
  // The count is read before the layers, and the loop below uses it directly as its bound.
  io.count(c.cellular_load_count, kCellularLayers - 1);
  io.end_line();
  for (int k = 0; k < c.cellular_load_count; ++k) {
    io.real(c.cellular_load_top[k]);
    io.real(c.cellular_load_bottom[k]);
    io.real(c.cellular_load_weight[k]);
    io.line(c.cellular_load_weight_submerged[k]);
  }
  // A short count would otherwise leave layers from earlier data behind the count. For example, a
  // count of 2 zeroes layers 2 up to kCellularLayers - 2, and the writer never writes them.
  if (io.reading()) {
    for (int k = c.cellular_load_count; k < kCellularLayers - 1; ++k)
      c.cellular_load_top[k] = c.cellular_load_bottom[k] = c.cellular_load_weight[k] =
          c.cellular_load_weight_submerged[k] = 0;
  }
  io.line(c.cellular_surcharge);
}

// Writes the counted rows of one ground section's profile, each on its own line, then the
// profile's summary values.
void n_value_lines(Io& io, NValueProfile& p) {
  io.count(p.row_count, kNValueRows);
  io.end_line();
  for (int k = 0; k < p.row_count; ++k) {
    io.real(p.row_level[k]);
    io.real(p.row_n_value[k]);
    io.real(p.row_thickness[k]);
    io.real(p.row_unit_weight[k]);
    io.real(p.row_overburden[k]);
    io.line(p.row_friction_angle[k]);
  }
  io.integer(p.weight_input_mode);
  io.real(p.common_unit_weight);
  io.real(p.n_value_sum);
  io.line(p.profile_mean_n);
  io.real(p.friction_angle_sum);
  io.real(p.profile_mean_friction_angle);
  io.line(p.adopted_friction_angle);
}

// Gives the five per-slot push-wave rows, then two code/value pairs. B32 carries it in full, so
// the formula and front factor read by B28 are read again there.
void tsunami_push_lines(Io& io, ConditionsData& c) {
  io.line(c.tsunami_push_formula, kTideSlots);
  io.line(c.tsunami_alpha_front, kTideSlots);
  io.line(c.tsunami_alpha_rear, kTideSlots);
  io.line(c.tsunami_eta_front, kTideSlots);
  io.line(c.tsunami_eta_rear, kTideSlots);
  io.integer(c.tsunami_option_a_code);
  io.line(c.tsunami_option_a_value);
  io.integer(c.tsunami_option_b_code);
  io.line(c.tsunami_option_b_value);
}

// The order of this table is the order of the file, and the reader and writer both walk it top to
// bottom. Records that loop over entry counts depend on the counts that B1 (or B33) has already
// filled earlier in the same walk.
const Record kSecondSectionRecords[] = {
    // B1, B2: counts and entries 0..9 of rows 0..7.
    {2203, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // The writer puts the count of row k at position k, and the reader files the value under
       // the row that row8 returns.
       for (int k = 0; k < kStoredRows8; ++k) io.count(table(d).entry_counts[row8(io, k)], kOtherForcesPerCase);
       io.end_line();
     },
     clear_first_rows},
    {2203, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // All ten entries of each row are written whatever the count, so B2 has the same length for
       // every file.
       for (int k = 0; k < kStoredRows8; ++k)
         for (int j = 0; j < kFirstEntries; ++j) {
           OtherForce& f = table(d).entries[row8(io, k)][j];
           io.text(f.force_name, TextForm::ForceName);
           force_values(io, f);
           io.end_line();
         }
     },
     clear_first_rows},
    // B3 to B6.
    {2206, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.fishing_trough_mode); }},
    {2300, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Covers every element of sections, not only the first ground_section_count of them.
       for (GroundSection& g : d.ground.sections) {
         io.integer(g.fishing_bearing_method);
         io.real(g.mound_shoulder_sea);
         io.real(g.mound_slope_sea);
         io.real(g.mound_shoulder_harbour);
         io.line(g.mound_slope_harbour);
         // 2 was the finite/infinite decision of an earlier screen.
         if (io.reading() && g.fishing_bearing_method == 2) g.fishing_bearing_method = 1;
       }
     }},
    {2301, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Also covers every element of sections.
       for (GroundSection& g : d.ground.sections) {
         io.real(g.trench_shoulder_sea);
         io.real(g.trench_slope_sea);
         io.real(g.trench_shoulder_land);
         io.real(g.trench_slope_land);
         io.line(g.nq_unit_weight_rule);
       }
     }},
    {2312, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.dynamic_ground_level_harbour); },
     [](DesignData& d, int&) { d.conditions.dynamic_ground_level_harbour = d.conditions.dynamic_ground_level_sea; }},
    // B7 to B11.
    {3002, AtEnd::Missing, partial_factors_first_form},
    {3003, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // One integer per ground section, and all of them on a single line.
       for (GroundSection& g : d.ground.sections) io.integer(g.bearing_factor_mode);
       io.end_line();
     }},
    {3004, AtEnd::Missing, wave_settings,
     [](DesignData& d, int&) {
       // Files before 3004 kept one lambda factor per row, so that common value is spread to every
       // tide row.
       ConditionsData& c = d.conditions;
       for (int r = 0; r < 3; ++r)
         for (int slot = 0; slot < kTideRows; ++slot) c.lambda_values[r][slot] = c.common_lambda_factors[r];
     }},
    {3005, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.tanimoto_kojima); }},
    {3006, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       io.integer(d.conditions.chamber_absorber_formula);
       io.line(d.conditions.submerged_breakwater_formula);
     }},
    // B12 to B16.
    {3008, AtEnd::Missing, cellular_lines},
    {3010, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Unlike B4 and B5, this record loops only over the ground sections in use.
       for (int s = 0; s < d.ground.ground_section_count; ++s) n_value_lines(io, d.ground.sections[s].n_value_profile);
     }},
    {3012, AtEnd::Missing, partial_factors_second_form},
    {3014, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.overtopping_d_origin); }},
    {3016, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       SafetyFactorTable& sf = d.conditions.safety_factors;
       // io.items followed by io.line puts both two-item rows on a single line.
       io.items(sf.sf_backfill_sliding, 2);
       io.line(sf.sf_backfill_overturning, 2);
     }},
    // B17 to B21.
    {3017, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Gives one spare flag per counted entry, and only for entries within the count. Those
       // entries are the ones filled by B1 and B2, plus the ones B24 adds later.
       for (int k = 0; k < kStoredRows8; ++k) {
         int c = row8(io, k);
         for (int j = 0; j < table(d).entry_counts[c]; ++j) io.line(table(d).entries[c][j].spare_flag);
       }
     }},
    {3018, AtEnd::Missing, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_bearing_scp_clay); },
     [](DesignData& d, int&) {
       // Without this record, the clay factors take the first two sand factors.
       SafetyFactorTable& sf = d.conditions.safety_factors;
       sf.sf_bearing_scp_clay[0] = sf.sf_bearing_scp_sand[0];
       sf.sf_bearing_scp_clay[1] = sf.sf_bearing_scp_sand[1];
     }},
    {3019, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       PartialFactorTable& pf = d.conditions.partial_factors;
       io.items(pf.pf_bearing_sand, 2);
       io.line(pf.pf_bearing_clay, 2);
     }},
    {3020, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.safety_factor_report); }},
    {3021, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Gives one line of kCheckPoints switches per counted entry, in the same row and entry
       // order as B17.
       for (int k = 0; k < kStoredRows8; ++k) {
         int c = row8(io, k);
         for (int j = 0; j < table(d).entry_counts[c]; ++j) io.line(table(d).entries[c][j].point_switches, kCheckPoints);
       }
     },
     switch_on_points_in_use},
    // B22 to B27.
    {3022, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.line(c.max_wave_height_5h, kTideRows);
       io.line(c.ls_max_wave_height_5h, kLimitStateRows);
       io.line(c.fatigue_max_wave_height_5h, kFatigueWaves);
     },
     [](DesignData& d, int&) {
       // Without this record, each wave's maximum height starts as its H1/3 value, for tide,
       // limit-state and fatigue rows alike.
       ConditionsData& c = d.conditions;
       for (int i = 0; i < kTideRows; ++i) c.max_wave_height_5h[i] = c.wave_h13[i];
       for (int i = 0; i < kLimitStateRows; ++i) c.ls_max_wave_height_5h[i] = c.ls_wave_h13[i];
       for (int i = 0; i < kFatigueWaves; ++i) c.fatigue_max_wave_height_5h[i] = c.fatigue_h13[i];
     }},
    {3023, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.cellular_check); },
     [](DesignData& d, int&) { d.conditions.cellular_check = 1; }},
    {3024, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       for (int k = 0; k < kStoredRows8; ++k) {
         int c = row8(io, k);
         // Entries from the eleventh up to the count. Each carries the spare flag and switches
         // that B17 and B21 only gave to the first ten, because the loops there stop at the count.
         for (int j = kFirstEntries; j < table(d).entry_counts[c]; ++j) {
           OtherForce& f = table(d).entries[c][j];
           io.text(f.force_name, TextForm::ForceName);
           force_values(io, f);
           io.line(f.spare_flag);
           io.line(f.point_switches, kCheckPoints);
         }
       }
     }},
    {3025, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.line(c.ground_h, kTideRows);
       io.line(c.ls_ground_h, kLimitStateRows);
       io.line(c.fatigue_ground_h, kFatigueWaves);
     },
     [](DesignData& d, int&) {
       // Older files kept one B-position level for every wave.
       ConditionsData& c = d.conditions;
       // Row 0 holds the older file's single value, which is copied to every other row.
       for (int i = 1; i < kTideRows; ++i) c.ground_h[i] = c.ground_h[0];
       for (int i = 1; i < kLimitStateRows; ++i) c.ls_ground_h[i] = c.ls_ground_h[0];
       for (int i = 1; i < kFatigueWaves; ++i) c.fatigue_ground_h[i] = c.fatigue_ground_h[0];
     }},
    {3026, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.integer(c.uplift_reduction);
       io.real(c.uplift_reduction_n);
       io.line(c.uplift_reduction_points);
     }},
    {3027, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.polygon_cut_direction); },
     [](DesignData& d, int&) { d.conditions.polygon_cut_direction = 0; }},
    // B28 to B32: tsunami push wave.
    {3032, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       // Tide names are written as they are stored, without the force-name text form.
       ConditionsData& c = d.conditions;
       io.line(c.tsunami_push_formula, kTideSlots);
       io.line(c.tsunami_alpha_front, kTideSlots);
       for (std::string& title : c.tsunami_case_titles) io.text(title, TextForm::AsStored);
       for (std::string& name : c.tide_name) io.text(name, TextForm::AsStored);
     }},
    {3034, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.overtopping_at_crest); }},
    {3035, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.d_lower_limit); }},
    {3036, AtEnd::Missing, [](Io& io, DesignData& d) { io.line(d.conditions.tsunami_eta_rear, kTideSlots); }},
    // Files up to 3036 kept the front rise where the front factor stands now.
    {3037, AtEnd::Fails, nullptr,
     [](DesignData& d, int&) {
       // This rule has no lines, so the writer skips it and the reader never finds it present. For
       // files before 3037 it turns the stored rise into the front level. For example, alpha_front
       // 1.5 and eta_rear 2.0 give eta_work 1.5 and eta_front 3.5. It runs after B31 has read
       // eta_rear.
       ConditionsData& c = d.conditions;
       for (int k = 0; k < kTideSlots; ++k) {
         c.tsunami_eta_work[k] = c.tsunami_alpha_front[k];
         c.tsunami_eta_front[k] = c.tsunami_eta_rear[k] + c.tsunami_eta_work[k];
       }
     }},
    {3037, AtEnd::Missing, [](Io& io, DesignData& d) { tsunami_push_lines(io, d.conditions); }},
    // B33: rows 0..15 whole; they replace what B1 to B24 brought.
    {3038, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       OtherForceTable& t = table(d);
       // Only the reader passes the table through subInitGairyoku, and it does so before any of
       // the sixteen rows is filled.
       if (io.reading()) subInitGairyoku(t);
       for (int k = 0; k < kStoredRows16; ++k) {
         // Each row's count is read just before that row's entries, so the loop bound below is
         // already the value from the file.
         int c = row16(io, k);
         io.count(t.entry_counts[c], kOtherForcesPerCase);
         io.end_line();
         for (int j = 0; j < t.entry_counts[c]; ++j) force_entry_lines(io, t.entries[c][j], TextForm::ForceName);
       }
     }},
};

}  // namespace

// The span views a static array, so it stays valid after this call returns.
RecordTable second_section_records() { return kSecondSectionRecords; }

}  // namespace qdx::data
