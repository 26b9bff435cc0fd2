// The formwork (shuttering) of caissons and cellular blocks: the faces of a
// construction lift as items of seven area formulas, and the bottom
// formwork of a caisson. Item names are UTF-8 (our own texts); they become
// CP932 where they are written.
#pragma once

#include <string>
#include <vector>

#include "engine/input/blocks.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Lengths, areas and volumes of the quantities closer than this are the same.
constexpr double kQuantityTolerance = 0.0001;

constexpr int kLiftHeights = 8;

// One face group: area by the formula of `kind` (1 to 7) from a, b, c and
// the multiplier n.
struct FormworkItem {
  std::string name;
  int kind = 1;
  double a = 0, b = 0, c = 0;
  int n = 1;
  double area = 0;
};
using FormworkList = std::vector<FormworkItem>;

// One construction lift of a caisson, levels up from its underside.
struct CaissonLift {
  double z0 = 0, z1 = 0;
  double height() const { return z1 - z0; }
};

// What a lift holds: footing kind fk (5: none), slab haunch s, rim band r
// (1 the band's bottom and haunch, 2 only band), and the face heights.
struct LiftStates {
  int fk = 5, s = 0, r = 0;
  double hk = 0, ho = 0, hi = 0, hr = 0;
};

// Clear lengths between the haunches along and across, and the same inside
// the rim band.
double clear_length(const CaissonPart& c);
double clear_width(const CaissonPart& c);

// The lifts bottom up: the stored heights when there are two or more, else
// one lift of the block height. More heights than the record holds end the run.
std::vector<CaissonLift> caisson_lifts(const CaissonPart& c);
LiftStates lift_states(const CaissonPart& c, const CaissonLift& lift);

// Unrounded area by the item's formula.
double formwork_area(const FormworkItem& item);

// Adds the item's n to the first entry of the same kind whose a, b and c
// match within 0.0001 (names are not compared), else appends it.
void merge_katawaku_item(FormworkList& list, const FormworkItem& item);

// The items of one lift of a caisson, and of a cellular block; areas not yet set.
FormworkList caisson_lift_items(const CaissonPart& c, const CaissonLift& lift);
FormworkList cellular_items(const CaissonPart& c);
// "底面積": the base with the footing's projection; its area is not rounded.
FormworkItem bottom_formwork(const CaissonPart& c);

// Rounds every item's area to the document's unit and returns the total.
// A negative area (dimensions that do not fit) is left out of the total.
double round_formwork_areas(const Run& run, FormworkList& items);

// Strips leading and trailing half-width blanks; returns how many went.
int trim_blanks(std::string& text);

}  // namespace qdx::engine
