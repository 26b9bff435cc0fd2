#include "main/results/straight_slip_file.h"

#include <gtest/gtest.h>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::results {
namespace {

using qdx::testing::TempFolder;

TEST(StraightSlipFile, WritesAndReadsTheFiveFieldsOfEachRecord) {
  TempFolder folder;
  StraightSlipFile f;
  f.records = {{0, 1, 1.45, 1.2, 1.08}, {3, 5, 0.95, 1.0, 1.2345678901}};
  ASSERT_TRUE(f.write(folder.path()));
  EXPECT_EQ(folder.read("QBTSBL.DAT").substr(0, 22), "0,1,1.45,1.2,1.08\r\n3,5");
  StraightSlipFile back;
  ASSERT_EQ(back.read(folder.path()), StraightSlipFile::Status::Read);
  EXPECT_EQ(back, f);
}

TEST(StraightSlipFile, AShortOrMalformedFileKeepsTheRecordsBefore) {
  for (const char* file : {"0,1,1.45,1.2,1.08\r\n0,2,1.6\r\n", "0,1,1.45,1.2,1.08\r\n0,2,1.6,x,1\r\n"}) {
    TempFolder folder;
    folder.write("QBTSBL.DAT", file);
    StraightSlipFile f;
    EXPECT_EQ(f.read(folder.path()), StraightSlipFile::Status::Unreadable);
    EXPECT_EQ(f.records, (std::vector<StraightSlipRecord>{{0, 1, 1.45, 1.2, 1.08}}));
  }
  TempFolder folder;
  StraightSlipFile f;
  EXPECT_EQ(f.read(folder.path()), StraightSlipFile::Status::Missing);
  EXPECT_FALSE(f.write(folder.file("no such folder")));
}

}  // namespace
}  // namespace qdx::results
