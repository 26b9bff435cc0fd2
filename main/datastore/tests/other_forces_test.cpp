/*
 * Tests the force-name field and the table reset. write_force_name trims the caller's string in
 * place before storing it. An empty name is stored as 22 blanks plus CRLF and reads back empty,
 * and a comma stays part of the name. subInitGairyoku resets entry counts, names, point switches
 * and partial factors.
 */
#include "main/datastore/other_forces.h"

#include <gtest/gtest.h>

#include <memory>

namespace qdx::data {
namespace {

TEST(ForceName, TrimmedOnWriteAndStoredBack) {
  std::string name = "  側方からの力";
  text::FieldWriter w;
  write_force_name(w, name);
  EXPECT_EQ(name, "側方からの力");
  text::FieldReader r;
  r.assign(w.bytes());
  EXPECT_EQ(read_force_name(r), "側方からの力");
}

TEST(ForceName, EmptyNameIsTwentyTwoBlanksAndReadsBackEmpty) {
  std::string name;
  text::FieldWriter w;
  write_force_name(w, name);
  EXPECT_EQ(w.bytes(), std::string(22, ' ') + "\r\n");
  text::FieldReader r;
  r.assign(w.bytes());
  EXPECT_EQ(read_force_name(r), "");
}

TEST(ForceName, CommasStayInTheName) {
  std::string name = "a, b";
  text::FieldWriter w;
  write_force_name(w, name);
  text::FieldReader r;
  r.assign(w.bytes());
  EXPECT_EQ(read_force_name(r), "a, b");
}

TEST(InitGairyoku, ClearsCountsAndEntries) {
  auto t = std::make_unique<OtherForceTable>();
  // Non-default values in slot [23][19] show that the reset reaches that slot.
  t->entry_counts[23] = 20;
  t->entries[23][19].force_name = "x";
  t->entries[23][19].point_switches[14] = 1;
  t->entries[23][19].partial_factors[4] = 2.0;
  subInitGairyoku(*t);
  EXPECT_EQ(t->entry_counts[23], 0);
  EXPECT_EQ(t->entries[23][19].force_name, "");
  EXPECT_EQ(t->entries[23][19].point_switches[14], 0);
  // Partial factors go back to 1.0, not to 0.
  EXPECT_EQ(t->entries[23][19].partial_factors[4], 1.0);
  EXPECT_EQ(t->entries[23][19].partial_factors[0], 1.0);
}

}  // namespace
}  // namespace qdx::data
