// The friction angle of a sand layer from its mean N value, and its
// bearing-capacity factors Nγ and Nq from the friction angle: looked up in
// the installed table "sj_keisu" or by Meyerhof's formulas. No widgets.
#pragma once

#include <optional>
#include <string>

#include "main/datastore/rounding.h"

namespace qdx::conditions {

// φ (degrees) of formula `list_index` (the list of cbo_gm4) for the mean N:
// √(12N)+15, +20, +25, √(20N)+15, √(15N)+15; 0 for the formulas without an
// expression (5, 6) and for no formula (-1). Not rounded.
double friction_angle_of_n(int list_index, double mean_n);

struct BearingFactors {
  double n_gamma = 0;
  double n_q = 0;
};

// The name of the table file in the program folder.
inline constexpr const char* kFactorTableName = "sj_keisu";

// The factors of the record whose key is the whole part of φ (truncated
// toward zero) in "sj_keisu" of `folder`; 0 and 0 when no record has that
// key; 114 and 80 for 40 degrees and more, without reading the file. Empty
// when the file is missing or unreadable, ends inside a record or holds a
// field that is no finite number: a damaged table is never half trusted.
// The file is read anew at every call.
std::optional<BearingFactors> subReadSjKeisu(const std::string& folder, double phi);

// Meyerhof: Nq = (1 + sin φ)/(1 − sin φ)·exp(π tan φ), Nγ = (Nq − 1)·tan 1.4φ,
// each rounded to 0.01 by the document's rule. Empty when a factor is not
// finite (φ at or near 90 degrees).
std::optional<BearingFactors> subCalcSjKeisu(const data::RoundingSettings& rounding, double phi);

// The derived φ label: φ with one decimal followed by "0" ("26.00").
std::string phi_label_text(double phi);

}  // namespace qdx::conditions
