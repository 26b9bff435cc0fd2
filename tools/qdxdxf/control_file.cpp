/*
 * Turns the bytes of the converter's control file into a ConversionJob by checking each of the
 * five lines in order, and throws InputError with the number of the first faulty line. The two
 * base coordinates go through parse_real and a range check. The font is kept as CP932 bytes. Both
 * paths are converted to UTF-8 and measured against the file system's limits before the extension
 * of the DXF path is checked.
 */
#include "tools/qdxdxf/control_file.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "tools/qdxdxf/input_error.h"
#include "tools/qdxdxf/plot_fields.h"
#include "tools/qdxdxf/plot_reader.h"

namespace qdx::dxfconv {
namespace {

constexpr int kLines = 5;

double base_coordinate(std::string_view line, int number) {
  double v = 0;
  if (!parse_real(line, v) || v < -kCoordinateMax || v > kCoordinateMax)
    throw InputError(number, "基点の座標が範囲 -1000000～1000000 の数値ではありません。");
  return v;
}

// The lengths the file system takes, in bytes of UTF-8: a name is refused
// here, saying so, rather than by the system with a reason about the folder.
void check_lengths(const std::string& path, int number) {
  constexpr size_t kPathMax = PATH_MAX - 1;  // without the closing NUL
  if (path.size() > kPathMax)
    throw InputError(number, "パスが " + std::to_string(path.size()) + " バイトあり、" + std::to_string(kPathMax) +
                                 " バイトを超えます。");
  // Walks each part between slashes, the last one included: for "ab/c" the parts are 2 and 1 bytes
  // long, after which from passes the end; a trailing slash gives a last part of 0 bytes.
  for (size_t from = 0; from <= path.size();) {
    const size_t slash = std::min(path.find('/', from), path.size());
    if (slash - from > NAME_MAX)
      throw InputError(number, "ファイル名またはフォルダ名が " + std::to_string(slash - from) + " バイトあり、" +
                                   std::to_string(NAME_MAX) + " バイトを超えます。");
    from = slash + 1;
  }
}

std::string path_of(std::string_view line, int number) {
  if (line.empty()) throw InputError(number, "ファイル名がありません。");
  if (!is_plain_cp932(line)) throw InputError(number, "ファイル名が CP932 の文字列ではありません。");
  std::string path = text::from_cp932(line);
  check_lengths(path, number);
  return path;
}

bool ends_with_dxf(const std::string& path) {
  constexpr std::string_view kExtension = ".DXF";
  // The name must be longer than the extension, so a path that is only ".dxf" is refused.
  return path.size() > kExtension.size() &&
         fs::same_name(path.substr(path.size() - kExtension.size()), std::string(kExtension));
}

}  // namespace

ConversionJob read_control(std::string_view bytes) {
  if (bytes.size() > kControlBytesMax) throw InputError(0, "ファイルが 64 KiB を超えます。");
  const std::vector<std::string_view> lines = split_lines(bytes);
  if (lines.size() < kLines)
    throw InputError(static_cast<int>(lines.size()) + 1,
                     "行がありません: " + std::to_string(kLines) + " 行のうち " + std::to_string(lines.size()) +
                         " 行しかありません。");
  ConversionJob job;
  job.base_x = base_coordinate(lines[0], 1);
  job.base_y = base_coordinate(lines[1], 2);
  // The font is checked but not converted, since the drawing carries its CP932 bytes as they are.
  if (lines[2].size() > kNameBytesMax || !is_plain_cp932(lines[2]))
    throw InputError(3, "フォント名が CP932 の 255 バイト以下の文字列ではありません。");
  job.font = std::string(lines[2]);
  job.plot_path = path_of(lines[3], 4);
  job.dxf_path = path_of(lines[4], 5);
  // The converter writes drawings only: a job that names another kind of
  // file is not carried out.
  if (!ends_with_dxf(job.dxf_path)) throw InputError(5, "作成するファイルの拡張子が .DXF ではありません。");
  return job;
}

}  // namespace qdx::dxfconv
