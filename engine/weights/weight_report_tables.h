// The two report sections that the self-weight and buoyancy reports share:
// the pieces of every divided block with their formulas, weights (or
// buoyancies), centroids and moments, and per check point the blocks counted
// above the check plane with their lever arms, moments and totals. They
// write field lines of the viewer's forms and compute nothing.
#pragma once

#include <cstdio>

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Values closer to zero than this count as none in the reports.
constexpr double kReportZero = 0.0001;

// The form line "$0  <form>" (form in UTF-8).
void put_report_form(std::FILE* f, const char* form);

// Whether a check point's sums carry shift moments on to the next point.
bool moments_carried(const KentotenWeight& w);

enum class ReportTableMode : int { Weight = 0, Buoyancy = 1 };

// Every piece of `list` whose weight is not zero, block by block.
int put_block_table(const Run& run, std::FILE* f, const PieceList& list, ReportTableMode mode);

// The per-check-point table of one column. sides: 1 side 0 only, 2 side 1
// only, 3 both. heading: 1, 2 weight (level 1 or 2); 3 buoyancy; 4
// rock-founded buoyancy; 5 buoyancy characteristic values; 6 + 4 s + k the
// design values of check k (sliding, overturning, mean, bearing) of design
// situation s. related_block_ok (of the self-weight results) says whether
// the sums carry over from one check point to the next.
int put_kentoten_table(const Run& run, const KentotenWeightSet& sums, int sides, ReportTableMode mode, int heading,
                       std::FILE* f, int related_block_ok);

// The same table of a tsunami-level list: its own heading, labels by value
// column (0 characteristic) and keep count.
int put_tsunami_kentoten_table(const Run& run, const KentotenWeightSet& sums, int sides, int column, std::FILE* f,
                               int related_block_ok);

// "01   a点(+1.000m)" or "01   Sec.1(+1.000m)" with the given level, the
// totals label of the report tables.
void put_point_total_label(const Run& run, std::FILE* f, int point, double level);

// The check points the tables list.
int report_point_count(const Run& run);

}  // namespace qdx::engine
