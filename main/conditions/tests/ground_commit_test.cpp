#include "main/conditions/ground_commit.h"

#include <gtest/gtest.h>

#include "main/conditions/tests/ground_sections_fixture.h"

namespace qdx::conditions {
namespace {

data::GroundSection section(double marker) {
  data::GroundSection s;
  s.shape_factor = marker;
  s.sand_friction_angle = marker + 0.5;
  return s;
}


TEST(GroundCommit, TypedSectionsMoveToTheFrontWhole) {
  data::GroundData g;
  for (int k = 0; k < 5; ++k) g.ground_edit_copy[static_cast<size_t>(k)] = section(k + 1);
  commit_ground_sections(g, 3, {"砂質土地盤", kUnset, "粘性土地盤", kUnset, kUnset});
  EXPECT_EQ(g.ground_section_count, 2);
  EXPECT_EQ(g.sections[0].ground_type, 1);
  EXPECT_EQ(g.sections[0].shape_factor, 1);
  EXPECT_EQ(g.sections[1], [] {
    data::GroundSection c = section(3);
    c.ground_type = 3;
    return c;
  }());
  // Slot C keeps its record without its type; D and E untouched but untyped.
  EXPECT_EQ(g.sections[2].ground_type, 0);
  EXPECT_EQ(g.sections[2].shape_factor, 3);
  EXPECT_EQ(g.sections[3].ground_type, 0);
  EXPECT_EQ(g.sections[4].shape_factor, 5);
  // The working copy is not touched by the commit itself.
  EXPECT_EQ(g.ground_edit_copy[1].shape_factor, 2);
}

TEST(GroundCommit, TheCountIsNeverRaised) {
  data::GroundData g;
  commit_ground_sections(g, 1, {"砂質土地盤", "ＳＣＰ改良地盤", kUnset, kUnset, kUnset});
  EXPECT_EQ(g.ground_section_count, 1);
  EXPECT_EQ(g.sections[0].ground_type, 1);
  EXPECT_EQ(g.sections[1].ground_type, 5);
}

TEST(GroundCommit, LabelTextsAndCodes) {
  const std::pair<const char*, int> cases[] = {
      {"未設定", 0}, {"砂質土地盤", 1}, {"砂質土地盤＋粘性土地盤", 2}, {"  粘性土地盤 ", 3},
      {"砂質土地盤＋ＳＣＰ改良地盤", 4}, {"ＳＣＰ改良地盤", 5}, {"検討断面数", -1}, {"", -1}};
  for (auto [text, code] : cases) EXPECT_EQ(ground_type_code(text), code) << text;
  // Another text keeps the code copied from the working copy.
  data::GroundData g;
  g.ground_edit_copy[0].ground_type = 2;
  commit_ground_sections(g, 1, {"?", kUnset, kUnset, kUnset, kUnset});
  EXPECT_EQ(g.sections[0].ground_type, 2);
}

}  // namespace
}  // namespace qdx::conditions
