#include "platform/fs/names.h"

#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::fs {
namespace {

TEST(Names, ResolveFindsAnExistingFileWithoutRegardToCase) {
  testing::TempFolder dir;
  dir.write("QBTJKN.CAL", "x");
  EXPECT_EQ(resolve(dir.path(), "qbtjkn.cal"), dir.file("QBTJKN.CAL"));
  EXPECT_TRUE(exists_in(dir.path(), "QbtJkn.Cal"));
  // No match: the name to create, as given.
  EXPECT_EQ(resolve(dir.path(), "mode.flg"), dir.file("mode.flg"));
  EXPECT_FALSE(exists_in(dir.path(), "mode.flg"));
}

TEST(Names, WildcardMatchesLikeWindows) {
  struct Case { const char* pattern; const char* name; bool match; };
  const Case cases[] = {
      {"*.PDT", "01HAATSU.PDT", true}, {"*.PDT", "01haatsu.pdt", true},
      {"*.PDT", "01HAATSU.PZA", false}, {"??HAATSU.*", "06HAATSU.PZA", true},
      {"??HAATSU.*", "106HAATSU.PZA", false}, {"B_SH*.PZK", "B_SH03.PZK", true},
      {"*", "anything", true}, {"QBT*.CAL", "QBTJKN.ORG", false},
  };
  for (const auto& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Names, DeleteMatchingStaysInsideTheFolder) {
  testing::TempFolder outer;
  std::string inner = outer.file("prog");
  std::filesystem::create_directory(inner);
  outer.write("keep.PDT", "x");
  outer.write("prog/a.PDT", "x");
  outer.write("prog/b.pdt", "x");
  outer.write("prog/c.CSV", "x");
  EXPECT_EQ(delete_matching(inner, "*.PDT"), 2);
  EXPECT_EQ(delete_matching(inner, "../*.PDT"), 0);
  EXPECT_TRUE(outer.exists("keep.PDT"));
  EXPECT_TRUE(outer.exists("prog/c.CSV"));
  EXPECT_FALSE(delete_file(inner, "../keep.PDT"));
  EXPECT_TRUE(delete_file(inner, "C.csv"));
  EXPECT_FALSE(outer.exists("prog/c.CSV"));
}

TEST(ProgramFolder, QdxHomeOverridesTheExecutableFolder) {
  ::setenv("QDX_HOME", "/some/where", 1);
  EXPECT_EQ(program_folder(), "/some/where");
  ::unsetenv("QDX_HOME");
  EXPECT_EQ(program_folder(), executable_folder());
  EXPECT_EQ(join("/a/", "b"), "/a/b");
  EXPECT_EQ(slashes("C:\\DATA\\untitled"), "C:/DATA/untitled");
}

}  // namespace
}  // namespace qdx::fs
