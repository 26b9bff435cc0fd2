// The boxes of the partial-factor editor as texts: what a new document
// shows, which boxes can be edited, and the store with its check and its
// derived cells. Box numbers: Txt_Psf(12·r + c) 0 .. 179, then Txt_PsfS
// 180 .. 194, then Txt_PsfZ 195 .. 203.
#include "main/conditions/partial_factor_boxes.h"

#include <gtest/gtest.h>

namespace qdx::conditions {
namespace {

constexpr int S(int i) { return kPsfTableBoxes + i; }
constexpr int Z(int i) { return kPsfTableBoxes + kPsfBearingBoxes + i; }

TEST(PartialFactorBoxes, ANewDocumentShowsItsDefaults) {
  data::PartialFactorTable t;
  const PsfTexts texts = psf_box_texts(t);
  struct Case {
    int box;
    const char* text;
  };
  for (const Case& c : {Case{0, "0.79"},              // friction, wave sliding
                        Case{12 + 2, "0.740"},        // horizontal wave force, bias
                        Case{24 + 2, "0.740"},        // vertical wave force, bias
                        Case{12 + 3, "1.12"},         // horizontal wave force, bearing
                        Case{12 * 14 + 4, "1.20"},    // structural analysis, earthquake sliding
                        Case{12 * 14 + 5, "1.10"},    //   and overturning
                        Case{12 * 10 + 2, "1.020"},   // sand, bias
                        Case{12 * 12 + 6, "1.000"},   // seismic, earthquake bias
                        Case{S(0), "0.91"}, Case{S(6), "0.96"}, Case{S(9), "0.99"}, Case{S(10), "1.00"},
                        Case{Z(0), "1.00"}, Case{Z(1), "1.20"}, Case{Z(2), "1.00"},
                        Case{Z(3), "0.40"}, Case{Z(5), "0.40"}, Case{Z(6), "0.66"}, Case{Z(8), "0.66"}})
    EXPECT_EQ(texts[static_cast<size_t>(c.box)], c.text) << c.box;
}

TEST(PartialFactorBoxes, EditableColumnsByRow) {
  // FactorColumn − 1 of the editable boxes of some rows.
  struct Case {
    int row;
    std::vector<int> editable;
  };
  for (const Case& c : {Case{0, {0, 4, 8}}, Case{1, {0, 1, 2, 3, 8, 9, 10, 11}}, Case{3, {0, 1, 2, 8, 9, 10}},
                        Case{7, {0, 1, 2, 4, 5, 8, 9, 10}}, Case{12, {4, 5, 7}}, Case{13, {8}},
                        Case{14, {0, 1, 4, 5, 8, 9}}}) {
    std::vector<int> got;
    for (int col = 0; col < kPsfColumns; ++col)
      if (psf_table_box_editable(c.row, col)) got.push_back(col);
    EXPECT_EQ(got, c.editable) << c.row;
  }
}

TEST(PartialFactorBoxes, AZeroOrNonNumericBoxStoresNothing) {
  for (const char* bad : {"0", "0.00", "", "abc", "0.00004", "-0.00009"}) {
    for (int box : {0, 5, 179, S(7), Z(8)}) {
      data::PartialFactorTable t;
      t.pf_friction[0] = 3;
      const data::PartialFactorTable before = t;
      PsfTexts texts = psf_box_texts(t);
      texts[0] = "2.5";
      texts[static_cast<size_t>(box)] = bad;
      EXPECT_FALSE(store_psf_boxes(texts, t)) << bad << " in " << box;
      EXPECT_EQ(t, before) << bad << " in " << box;
    }
  }
}

TEST(PartialFactorBoxes, StoringTakesTheTextsAndSetsTheDerivedCells) {
  data::PartialFactorTable t;
  t.pf_wave_horizontal[0] = 7;
  t.pf_dynamic_pressure[0] = 7;
  t.pf_sliding_resistance[0] = 7;
  t.pf_dynamic_pressure[10] = 4;  // beyond the seismic copy: kept
  t.pf_seismic[5] = 1.0049;       // shown 1.00: stored as shown
  t.pf_tide[2][3] = 0.7456;       // a bias column: shown 0.746
  PsfTexts texts = psf_box_texts(t);
  EXPECT_EQ(texts[12 * 6 + 2], "0.746");
  texts[0] = "1.234";  // stored as typed until the box is left
  texts[12 * 12 + 4] = "-1.5";
  texts[static_cast<size_t>(Z(1))] = "1.3abc";
  ASSERT_TRUE(store_psf_boxes(texts, t));
  EXPECT_EQ(t.pf_friction[1], 1.234);
  EXPECT_EQ(t.pf_seismic[5], -1.5);
  EXPECT_EQ(t.pf_tide[2][3], 0.746);
  EXPECT_EQ(t.pf_backfill_structure, 1.3);
  EXPECT_EQ(t.pf_friction[0], 1.0);
  EXPECT_EQ(t.pf_wave_horizontal[0], 1.0);
  EXPECT_EQ(t.pf_dynamic_pressure[0], 1.0);
  EXPECT_EQ(t.pf_sliding_resistance[0], 1.0);
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.pf_dynamic_pressure[static_cast<size_t>(c)], t.pf_seismic[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(t.pf_dynamic_pressure[10], 4);
}

}  // namespace
}  // namespace qdx::conditions
