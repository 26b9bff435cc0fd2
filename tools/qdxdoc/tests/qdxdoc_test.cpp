#include "tools/qdxdoc/qdxdoc_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::tools {
namespace {

using data::testing::RecordingSink;
using qdx::testing::TempFolder;

const char* const kSetFiles[] = {"QBTJKN", "QBTBLK", "QBTKNT", "QBTHAP", "QBTTSU"};
const char* const kExtensions[] = {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"};

int lines_of(const std::string& bytes) {
  int n = 0;
  for (char c : bytes) n += c == '\n';
  return n;
}

TEST(Qdxdoc, NewWritesTheEditSet) {
  TempFolder folder;
  RecordingSink sink;
  EXPECT_EQ(run_qdxdoc({"new", folder.path()}, sink), 0);
  for (const char* f : kSetFiles) EXPECT_TRUE(folder.exists(std::string(f) + ".EDT")) << f;
  EXPECT_EQ(lines_of(folder.read("QBTKNT.EDT")), 287);
  EXPECT_TRUE(sink.messages.empty());
}

// The new set, given document names, reads back and is written again byte
// for byte, both as a document and as the exchange set.
TEST(Qdxdoc, RoundtripAndExchangeReproduceTheDocument) {
  TempFolder folder;
  RecordingSink sink;
  ASSERT_EQ(run_qdxdoc({"new", folder.path()}, sink), 0);
  for (int i = 0; i < 5; ++i)
    std::filesystem::rename(folder.file(std::string(kSetFiles[i]) + ".EDT"), folder.file(std::string("doc") + kExtensions[i]));
  ASSERT_EQ(run_qdxdoc({"roundtrip", folder.file("doc.MJ2"), folder.file("copy")}, sink), 0);
  ASSERT_EQ(run_qdxdoc({"exchange", folder.file("doc.MJ2"), folder.path()}, sink), 0);
  EXPECT_TRUE(sink.messages.empty());
  for (int i = 0; i < 5; ++i) {
    std::string original = folder.read(std::string("doc") + kExtensions[i]);
    EXPECT_EQ(folder.read(std::string("copy") + kExtensions[i]), original) << i;
    EXPECT_EQ(folder.read(std::string(kSetFiles[i]) + ".CAL"), original) << i;
  }
}

// The fully populated current-format document comes back byte for byte.
TEST(Qdxdoc, RoundtripOfTheFullDocumentIsByteIdentical) {
  const std::string fixtures = std::string(QDX_SOURCE_DIR) + "/main/datastore/tests/fixtures/";
  TempFolder folder;
  RecordingSink sink;
  ASSERT_EQ(run_qdxdoc({"roundtrip", fixtures + "full4004.MJ2", folder.file("copy")}, sink), 0);
  EXPECT_TRUE(sink.messages.empty());
  for (const char* ext : kExtensions) {
    std::ifstream in(fixtures + "full4004" + ext, std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::string(ext) == ".MJ2" && original.empty());
    EXPECT_EQ(folder.read(std::string("copy") + ext), original) << ext;
  }
}

TEST(Qdxdoc, FailuresExitNonZeroWithTheMessage) {
  TempFolder folder;
  RecordingSink sink;
  EXPECT_EQ(run_qdxdoc({"roundtrip", folder.file("none.MJ2"), folder.file("out")}, sink), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "OpenError");
  EXPECT_FALSE(folder.exists("out.MJ2"));
  EXPECT_EQ(run_qdxdoc({"new", folder.file("missing/dir")}, sink), 1);
  EXPECT_EQ(run_qdxdoc({"exchange", folder.file("none.MJ2")}, sink), 2);
}

// A quay-wall block file of the older edition (version 1000): a rectangle
// in slot 0, the other slots empty, each a polygon record of that product.
std::string quay_polygon_record(int type, const std::string& name, int x) {
  std::string s = std::to_string(type) + "\r\n0,0\r\n" + name + "\r\n" + std::to_string(x) +
                  ",-3,0\r\n22.6,12.5,22.6,0,0,0\r\n1,2\r\n3,4\r\n0,0\r\n";
  for (int list = 0; list < 2; ++list)
    for (int i = 0; i < 118; ++i) s += std::string(i == 0 ? "4" : "0") + (i % 10 == 9 || i == 117 ? "\r\n" : ",");
  return s + "0,0,0\r\n";
}

TEST(Qdxdoc, ImportWritesANewDocumentWithTheQuayWallBlocks) {
  TempFolder folder;
  RecordingSink sink;
  std::string file = "0\r\n1\r\n" + quay_polygon_record(1, "wall", 6);
  for (int slot = 1; slot < 20; ++slot) file += quay_polygon_record(-1, "", 0);
  folder.write("quay.rbk", file);
  EXPECT_EQ(run_qdxdoc({"import", folder.file("quay.rbk"), folder.file("doc")}, sink), 1);  // no ".RJK" yet
  EXPECT_FALSE(folder.exists("doc.MJ2"));
  ASSERT_EQ(sink.messages.size(), 1u);
  folder.write("quay.RJK", "");
  ASSERT_EQ(run_qdxdoc({"import", folder.file("quay.rbk"), folder.file("doc")}, sink), 0);
  EXPECT_EQ(sink.messages.size(), 1u);
  for (const char* ext : kExtensions) EXPECT_TRUE(folder.exists(std::string("doc") + ext)) << ext;
  // Slot 0 of the document: the type, the layout's copy, 0, the weight class
  // (-1: never set by the import), the name and the reference point.
  std::string blocks = folder.read("doc.MB2");
  EXPECT_EQ(blocks.substr(0, 32), "0\r\n1\r\n1\r\n1\r\n0\r\n-1\r\nwall\r\n6\r\n-3\r\n");
  ASSERT_EQ(run_qdxdoc({"roundtrip", folder.file("doc.MJ2"), folder.file("copy")}, sink), 0);
  EXPECT_EQ(folder.read("copy.MB2"), blocks);
}

}  // namespace
}  // namespace qdx::tools
