// Pieces that several check reports print in the same form: the case title,
// the check-point label, the table of the external forces of one case at one
// check point and the section on the ground reaction under the wall base.
#pragma once

#include <cstdio>
#include <string>

#include "engine/checks/base_reaction.h"
#include "engine/checks/check_tables.h"
#include "engine/pressure/other_forces.h"
#include "engine/run/run.h"

namespace qdx::engine {

// "$<layout>  <form>": places a form (the name in UTF-8).
void put_form(std::FILE* f, int layout, const std::string& form_utf8);
// The form with its drawing, which starts at byte 21 of the line.
void put_form_with_drawing(std::FILE* f, const std::string& form_utf8, const std::string& drawing);

// A situation is present when at least one of its cases is studied.
bool situation_present(const Run& run, int situation);

// "<situation>－<direction>": the long situation name under the
// partial-factor method, the action text under the safety-factor method.
std::string case_title(const Run& run, int situation, int side, bool partial);

// The check point between `lead` and `tail`: the letter ("%c点") or the prefix
// and number ("%s%d"); `tail` holds the format of the check-plane level of
// the side.
void put_point_heading(std::FILE* f, const Run& run, int point, int side, const char* lead, const char* tail);

// The check point's label alone (CP932): "%c点", or the prefix and number.
std::string point_label(const Run& run, int point);

// Which case and check point the force table shows, and how.
struct ForceTableCall {
  int force_column = 0;   // ValueColumn of the forces
  int moment_column = 0;  // ValueColumn of the moments
  int slot = 0, situation = 0, side = 0, point = 0;
  int backfill_row = 0;   // 1: the provisional backfill row may be printed
  int buoyancy_rule = 0;  // 2..8 add their note
};

void put_gairyoku_table(std::FILE* f, const Run& run, const ForceTableCall& call, const ForceTotals& totals,
                        const BackfillResult& backfill, const OtherForcePoint& others);

// A pressure without bound (a force over a width of 0) in a field of
// `width` bytes: "∞" right-aligned (CP932).
std::string unbounded_value(int width);
// The toe pressure p1 in a field of `width` bytes with three decimals, or
// "∞" when no ground reaction carries the resultant.
std::string toe_pressure_text(const BaseReaction& b, int width);

// What a resultant outside the base means, after its lever arm (UTF-8).
inline constexpr const char kOutsideBaseNote[] =
    "    合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)";

// What a resultant at the loaded toe (or heel) means, after its lever arm
// of 0 (UTF-8).
inline constexpr const char kAtEdgeNote[] =
    "    合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)";

// What a lifted wall means, after its upward V (UTF-8).
inline constexpr const char kLiftedWallNote[] =
    "    壁体が浮き上がり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)";

// What a value that cannot be computed shows in its place (the lever arm,
// the eccentricity, the load inclination and the widths of a lifted wall,
// which divide by its upward V): the dashes of the sheets' not computed
// factors.
inline constexpr const char kNotComputed[] = "----";

// The statement of why a lifted wall's lever arm x = (MV − MH) / V and
// eccentricity e = B/2 − x show the dashes: they divide by its upward V
// and serve no check (UTF-8).
inline constexpr const char kLiftedResultantText[] = "壁体が浮き上がり、合力の作用位置と偏心量は求まらない";

// What follows the dashes of a lifted wall's load width 2b' = 2x, which
// divides by its upward ∑V (UTF-8).
inline constexpr const char kLiftedNoWidthText[] = "壁体が浮き上がり、載荷幅はとれない";

// What stands below the dashes of a lifted wall's load inclination
// i = H / V (UTF-8).
inline constexpr const char kLiftedInclinationText[] = "壁体が浮き上がり、荷重傾斜率は求まらない";

// The statement that stands in place of a load width and of the mean
// pressure over it when no ground reaction carries the resultant (UTF-8):
// V / 2b' over a width of 0; for a lifted wall, whose 2x divides by its
// upward V, no width at all, and 2b' and q show the dashes, as its CSV
// block says them.
const char* no_load_width_text(NoReaction kind);

// The ground reaction under the wall base; heading 1 writes its "$M3"
// heading first. A resultant at the toe or outside the base shows its lever
// arm (0, or below 0) and what it means in place of the triangle's
// formulas, which would divide by 0; a lifted wall keeps the lines of its
// moments, V, B and Rm, with dashes for the lever arm and the eccentricity,
// and its upward V and notes in place of any diagram.
void put_teimen_hanryoku(std::FILE* f, const BaseReaction& base, int heading);

}  // namespace qdx::engine
