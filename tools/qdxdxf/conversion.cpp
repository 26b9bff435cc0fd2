/*
 * Carries out one conversion in a fixed order: read and parse the control file, then read and
 * parse the plot file it names, then check and write the DXF target. Each step stops at its first
 * fault and returns a failure. The message starts with where(): the path and, for faults that
 * InputError places on a line, that line's number. One byte buffer serves both files, because
 * read_file clears it first and the job keeps its own strings.
 */
#include "tools/qdxdxf/conversion.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/fs/names.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/c_text.h"
#include "tools/qdxdxf/control_file.h"
#include "tools/qdxdxf/dxf_drawing.h"
#include "tools/qdxdxf/input_error.h"
#include "tools/qdxdxf/plot_reader.h"
#include "tools/qdxdxf/target_file.h"

namespace qdx::dxfconv {
namespace {

// A path of the job: in `folder` unless absolute, its last part matched
// without regard to case.
std::string locate(const std::string& folder, const std::string& path) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(folder) / p;
  // A bare name such as "x.DXF" joined to an empty folder has no parent, so it is looked up in the
  // current folder ".".
  const std::string parent = p.parent_path().string();
  return fs::resolve(parent.empty() ? "." : parent, p.filename().string());
}

// The whole of a regular file, at most `limit` bytes; false when it cannot
// be read or is larger.
enum class Read { Done, Unreadable, TooLarge };
Read read_file(const std::string& path, size_t limit, std::string& bytes) {
  struct stat st;
  // The stat size test turns away a large file without reading it, and anything other than a
  // regular file, such as a folder, counts as unreadable.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Read::Unreadable;
  if (static_cast<unsigned long long>(st.st_size) > limit) return Read::TooLarge;
  text::CFile f(std::fopen(path.c_str(), "rb"));
  if (!f) return Read::Unreadable;
  bytes.clear();
  char buf[1 << 16];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) {
    bytes.append(buf, n);
    // The size is checked again while reading, because the file may have grown since stat.
    if (bytes.size() > limit) return Read::TooLarge;
  }
  // The loop stops at end of file and on a read error alike, and ferror tells the two apart.
  return std::ferror(f.get()) ? Read::Unreadable : Read::Done;
}

std::string where(const std::string& path, int line) {
  return line > 0 ? path + ":" + std::to_string(line) + ": " : path + ": ";
}

ConversionOutcome failure(std::string message) { return {false, std::move(message)}; }

}  // namespace

ConversionOutcome convert_in(const std::string& folder) {
  const std::string control_path = fs::resolve(folder, kControlFileName);
  std::string bytes;
  switch (read_file(control_path, kControlBytesMax, bytes)) {
    case Read::Done: break;
    case Read::Unreadable: return failure(where(control_path, 0) + "ファイルが読めません。");
    case Read::TooLarge: return failure(where(control_path, 0) + "ファイルが 64 KiB を超えます。");
  }
  ConversionJob job;
  try {
    job = read_control(bytes);
  } catch (const InputError& e) {
    return failure(where(control_path, e.line()) + e.what());
  }

  const std::string plot_path = locate(folder, job.plot_path);
  switch (read_file(plot_path, kPlotBytesMax, bytes)) {
    case Read::Done: break;
    case Read::Unreadable: return failure(where(plot_path, 0) + "プロットファイルが読めません。");
    case Read::TooLarge:
      // The limit is shown in whole MiB, rounded down by the shift.
      return failure(where(plot_path, 0) + "プロットファイルが " + std::to_string(kPlotBytesMax >> 20) +
                     " MiB を超えます。");
  }
  Plot plot;
  try {
    plot = read_plot(bytes);
  } catch (const InputError& e) {
    return failure(where(plot_path, e.line()) + e.what());
  }

  const std::string dxf_path = locate(folder, job.dxf_path);
  // An empty refusal means the target may be written.
  const std::string refusal = target_refusal(dxf_path, plot_path, control_path);
  if (!refusal.empty()) return failure(where(dxf_path, 0) + refusal);
  if (!fs::replace_file(dxf_path, dxf_drawing(plot, job))) {
    // The system's reason, whichever it is: a missing folder, the rights, a
    // full disk, the file size limit.
    const std::string reason = std::strerror(errno);
    return failure(where(dxf_path, 0) + "DXF ファイルを書き込めません (" + reason + ")。");
  }
  // A success carries an empty message.
  return {true, {}};
}

}  // namespace qdx::dxfconv
