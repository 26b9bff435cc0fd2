/*
 * Tests read_control, which reads the five lines of a control file (base x, base y, font, plot
 * path and target path) into a ConversionJob. Japanese text is turned into CP932 with to_cp932
 * first, as the writers store it. A bad job must throw InputError carrying the faulty line and a
 * message that contains a given fragment.
 */
#include "tools/qdxdxf/control_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp932.h"
#include "tools/qdxdxf/input_error.h"

namespace qdx::dxfconv {
namespace {

using text::to_cp932;

// The engine's job: a bare plot name, the last line without a line end;
// "表" ends in the byte of "\" in CP932.
TEST(ControlFile, TheEnginesJob) {
  // CR LF line ends, with no line end after the fifth line, still give the whole target path.
  const ConversionJob job =
      read_control(to_cp932("0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n/data/試験表-寸法図2.DXF"));
  // "0.000000" reads as exactly 0.
  EXPECT_EQ(job.base_x, 0);
  EXPECT_EQ(job.base_y, 0);
  EXPECT_EQ(job.font, to_cp932("ＭＳ ゴシック"));
  EXPECT_EQ(job.plot_path, "寸法図.PLT");
  EXPECT_EQ(job.dxf_path, "/data/試験表-寸法図2.DXF");
}

// The main program's job: full paths, every line ended, and an untitled
// document's bare DXF name.
TEST(ControlFile, TheSectionExportsJob) {
  const ConversionJob job = read_control(
      to_cp932("0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n/opt/qdx/重力式防波堤断面図.PLT\r\n-断面図.DXF\r\n"));
  EXPECT_EQ(job.plot_path, "/opt/qdx/重力式防波堤断面図.PLT");
  EXPECT_EQ(job.dxf_path, "-断面図.DXF");
}

TEST(ControlFile, BaseNumbersAndLinesAfterTheFifth) {
  // Bare LF line ends are taken, and a sixth line is ignored.
  const ConversionJob job = read_control("12.5\n-3\nA\nx.PLT\ny.dxf\nmore\n");
  EXPECT_EQ(job.base_x, 12.5);
  EXPECT_EQ(job.base_y, -3);
  EXPECT_EQ(job.dxf_path, "y.dxf");
}

// The longest the file system takes: names of 255 bytes, paths of 4095.
TEST(ControlFile, TheLongestNamesAndPathsAreTaken) {
  std::string long_path;
  // Fifteen components of "/" plus 255 bytes make 3840 bytes. The last one is "/", 250 'n' and
  // ".DXF", so the path is 4095 bytes and its name 254.
  for (int i = 0; i < 15; ++i) long_path += "/" + std::string(255, 'd');
  long_path += "/" + std::string(4095 - long_path.size() - 5, 'n') + ".DXF";
  // "/tmp/" plus 251 bytes and ".DXF" gives a 255-byte name.
  const std::string long_name = "/tmp/" + std::string(251, 'n') + ".DXF";
  ASSERT_EQ(long_path.size(), 4095u);
  for (const std::string& target : {long_path, long_name}) {
    const ConversionJob job = read_control("0\n0\nF\na.PLT\n" + target);
    EXPECT_EQ(job.dxf_path, target);
  }
}

TEST(ControlFile, BadJobsAreRefusedWithTheirLine) {
  // Three valid lines, so each case can fault on the fourth or fifth.
  const std::string good_start = "0.000000\r\n0.000000\r\n" + to_cp932("ＭＳ ゴシック") + "\r\n";
  std::string kanji_86, long_path;
  // 86 kanji take 172 bytes in CP932 and 258 in UTF-8, so only the UTF-8 length passes the
  // 255-byte name limit.
  for (int i = 0; i < 86; ++i) kanji_86 += "設";
  for (int i = 0; i < 40; ++i) long_path += "/" + std::string(99, 'd');
  // Forty components of 100 bytes make 4000. Adding "/" and 91 'n' gives 4092, and the ".DXF"
  // appended in the case brings it to 4096.
  long_path += "/" + std::string(4096 - long_path.size() - 5, 'n');  // 4096 bytes with ".DXF"
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", 1, "0 行"},
      {"one line", "0.000000\r\n", 2, "1 行"},
      {"four lines", good_start + "a.PLT\r\n", 5, "4 行"},
      {"four lines and an empty fifth", good_start + "a.PLT\r\n\r\n", 5, "ファイル名がありません"},
      {"a word for a number", "x\r\n0\r\nF\r\na.PLT\r\nb.DXF", 1, "数値"},
      {"a base beyond a kilometre", "0\r\n2E+6\r\nF\r\na.PLT\r\nb.DXF", 2, "範囲"},
      {"a font with a control character", "0\r\n0\r\nF\x01\r\na.PLT\r\nb.DXF", 3, "フォント名"},
      {"no plot file", good_start + "\r\nb.DXF", 4, "ファイル名がありません"},
      {"a plot name not CP932", good_start + "a\x82.PLT\r\nb.DXF", 4, "CP932"},
      {"a target that is no drawing", good_start + "a.PLT\r\n/home/u/.profile", 5, ".DXF"},
      {"a target named only by its extension", good_start + "a.PLT\r\n.DXF", 5, ".DXF"},
      {"a target name of 256 bytes", good_start + "a.PLT\r\n/tmp/" + std::string(252, 'n') + ".DXF", 5,
       "ファイル名またはフォルダ名が 256 バイト"},
      {"a folder name of 256 bytes", good_start + "a.PLT\r\n" + std::string(256, 'f') + "/n.DXF", 5,
       "ファイル名またはフォルダ名が 256 バイト"},
      {"a plot name of 172 bytes in CP932, 258 in UTF-8", good_start + to_cp932(kanji_86) + "\r\nb.DXF", 4,
       "258 バイト"},
      {"a path of 4096 bytes", good_start + "a.PLT\r\n" + long_path + ".DXF", 5, "パスが 4096 バイト"},
  };
  for (const Case& k : cases) {
    try {
      read_control(k.bytes);
      // A return without an exception counts as a failure of that case.
      ADD_FAILURE() << k.what << ": read";
    } catch (const InputError& e) {
      EXPECT_EQ(e.line(), k.line) << k.what << ": " << e.what();
      // Matches only a fragment of the message, so the rest of its wording may change.
      EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << k.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace qdx::dxfconv
