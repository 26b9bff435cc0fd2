// "QBTHSK.DAT": the engine's fixed columns, the record form of the rewrite,
// and the file the real engine writes for the bundled example.
#include "main/results/eccentric_load_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace qdx::results {
namespace {

namespace sfs = std::filesystem;
using qdx::testing::TempFolder;

const char* const kNames = "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'";

// Two records as the engine lays them out, every value distinct.
const char* const kEngineFile =
    "   1,   2,   1,  26,   3,   4,  15,  16,  17,\"防波堤.MJ2\"\r\n"
    "0,1,0,1.500,812.345,210.500,16.000,13.250,6.6250,1.375,95.100,12.200,1.200,0.000,0.000,0.000,45.000,"
    "0.259,60.125,210.500,13.250,0,0.000,0.000\r\n"
    "2,4,0,-0.750,700.000,150.000,16.000,16.000,8.0000,-0.125,50.000,37.500,1.000,1.350,0.000,0.000,45.000,"
    "0.214,48.300,160.250,15.750,1,690.500,140.250\r\n";

TEST(EccentricLoadFile, ReadsTheEnginesColumnsInOrder) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", text::to_cp932(std::string(kNames) + "\r\n" + kEngineFile));
  EccentricLoadFile f;
  ASSERT_EQ(f.read(folder.path()), EccentricLoadFile::Status::Read);
  EXPECT_EQ(f.header, (EccentricLoadHeader{1, 2, 1, {26, 3, 4}, {15, 16, 17}, "防波堤.MJ2"}));
  ASSERT_EQ(f.records.size(), 2u);
  const EccentricLoadRecord& a = f.records[0];
  EXPECT_EQ(a[tide_slot], 0);
  EXPECT_EQ(a[load_pattern], 1);
  EXPECT_EQ(a[tide_level], 1.5);
  EXPECT_EQ(a[v_char], 812.345);
  EXPECT_EQ(a[resultant_x], 6.625);
  EXPECT_EQ(a[allowable_f], 1.2);
  EXPECT_EQ(a[chart_phi], 45.0);
  EXPECT_EQ(a[width_2bd], 13.25);
  const EccentricLoadRecord& b = f.records[1];
  EXPECT_EQ(b[tide_slot], 2);
  EXPECT_EQ(b[eccentricity], -0.125);
  EXPECT_EQ(b[f_bishop], 1.35);
  EXPECT_EQ(b[width_case], 1);
  EXPECT_EQ(b[v_mean], 690.5);
  EXPECT_EQ(b[h_mean], 140.25);
}

TEST(EccentricLoadFile, ARewriteReadsBackToTheSameValues) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", text::to_cp932(std::string(kNames) + "\r\n" + kEngineFile));
  EccentricLoadFile f;
  ASSERT_EQ(f.read(folder.path()), EccentricLoadFile::Status::Read);
  f.header.sections_per_case = 3;  // written as 1 whatever it was
  f.records[1][f_bishop] = 1.2345678901;
  ASSERT_TRUE(f.write(folder.path(), "Bishop"));
  std::vector<std::string> lines;
  ASSERT_TRUE(text::read_lines(folder.file("QBTHSK.DAT"), lines));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bishop");
  EXPECT_EQ(lines[1], "1,2,1,26,3,4,15,16,17,\"防波堤.MJ2\"");
  EXPECT_EQ(lines[2].substr(0, 18), "0,1,0,1.5,812.345,");
  EccentricLoadFile back;
  ASSERT_EQ(back.read(folder.path()), EccentricLoadFile::Status::Read);
  f.header.sections_per_case = 1;
  EXPECT_EQ(back, f);
}

TEST(EccentricLoadFile, AShortOrMalformedFileKeepsTheRecordsBefore) {
  const std::string two = std::string(kNames) + "\r\n" + kEngineFile;
  const std::string table[] = {
      two.substr(0, two.size() - 30),                     // ends inside the second record
      two.substr(0, two.find("2,4,0")) + "2,4,x\r\n",     // a text for a number
  };
  for (const std::string& file : table) {
    TempFolder folder;
    folder.write("QBTHSK.DAT", text::to_cp932(file));
    EccentricLoadFile f;
    EXPECT_EQ(f.read(folder.path()), EccentricLoadFile::Status::Unreadable);
    ASSERT_EQ(f.records.size(), 1u);
    EXPECT_EQ(f.records[0][v_char], 812.345);
  }
  TempFolder empty;
  EccentricLoadFile f;
  EXPECT_EQ(f.read(empty.path()), EccentricLoadFile::Status::Missing);
  EXPECT_FALSE(f.write(empty.file("no such folder"), "x"));
}

// The fields of a line, split at the commas without the reader.
std::vector<double> split_numbers(const std::string& line) {
  std::vector<double> v;
  std::stringstream s(line);
  for (std::string x; std::getline(s, x, ',');) v.push_back(std::stod(x));
  return v;
}

TEST(EccentricLoadFile, ReadsWhatTheEngineWritesForTheExample) {
  TempFolder folder;
  const sfs::path source = sfs::path(QDX_SOURCE_DIR);
  for (const auto& e : sfs::directory_iterator(source / "data"))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      sfs::copy_file(e.path(), folder.file(e.path().filename().string()));
  sfs::copy_file(sfs::path(QDX_PROGRAM_DIR) / "qdxcal", folder.file("qdxcal"));
  struct Kept : data::MessageSink {
    std::string all;
    void show(data::MessageIcon, const std::string&, const std::string& t) override { all += t + "\n"; }
  } sink;
  auto design = std::make_unique<data::DesignData>();
  data::subInitData(*design);
  const std::string base = (source / "examples/caisson_breakwater").string();
  ASSERT_TRUE(data::subReadDataFiles(*design, base + ".MJ2", base, sink)) << sink.all;
  ASSERT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, folder.path(), sink)) << sink.all;
  folder.write("DT_PATH", text::to_cp932(folder.file("caisson_breakwater")) + "\r\n");
  ASSERT_EQ(std::system(("cd '" + folder.path() + "' && ./qdxcal >/dev/null 2>&1").c_str()), 0);

  EccentricLoadFile f;
  ASSERT_EQ(f.read(folder.path()), EccentricLoadFile::Status::Read);
  std::vector<std::string> lines;
  ASSERT_TRUE(text::read_lines(folder.file("QBTHSK.DAT"), lines));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(f.header.record_count, static_cast<int16_t>(lines.size() - 2));
  EXPECT_EQ(f.header.sections_per_case, 1);
  ASSERT_EQ(f.records.size(), lines.size() - 2);
  for (size_t r = 0; r < f.records.size(); ++r) {
    std::vector<double> v = split_numbers(lines[r + 2]);
    ASSERT_EQ(v.size(), size_t{kEccentricColumns});
    for (int c = 0; c < kEccentricColumns; ++c) EXPECT_EQ(f.records[r].values[size_t(c)], v[size_t(c)]) << r << "," << c;
    EXPECT_EQ(f.records[r][f_bishop], 0.0);
    EXPECT_EQ(f.records[r][chart_phi], 45.0);
  }

  ASSERT_TRUE(f.write(folder.path(), lines[0]));
  EccentricLoadFile back;
  ASSERT_EQ(back.read(folder.path()), EccentricLoadFile::Status::Read);
  EXPECT_EQ(back, f);
}

}  // namespace
}  // namespace qdx::results
