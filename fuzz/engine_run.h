// Runs the engine's whole calculation, or its water-level trial, in a
// scratch program folder: the installed files, then an exchange set from
// the input (its files separated by NUL bytes, in the order given), then the
// run as qdxcal makes it, ending in run_to_end. The run's own refusals
// (end_calc, a number no output may print) are passes; any other exception
// is a finding, as are a crash, a sanitizer report and a hang.
//
// The oracle: a run that ends with exit code 0 has "0" in "mode.flg" and no
// "inf" or "nan" in any file it wrote (checked only when the input itself
// holds neither word, since names are copied into the reports); a run that
// does not has no "0" there.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "fuzz/fuzz_folder.h"
#include "platform/text/c_text.h"

namespace qdx::fuzz {

inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "inf" or "nan" in any case, not as the second byte of a CP932 character
// (whose trail bytes include the ASCII letters).
inline bool holds_non_number_word(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"inf", "nan"})
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      if (at == 0 || static_cast<unsigned char>(text[at - 1]) < 0x80) return true;
  return false;
}

// The scratch program folder with the installed files: the data files of the
// source tree and the impulse chart the build generates, copied once (a copy
// can be cut short by libFuzzer's timer signal; a file it lacks is copied
// again before the next run). Returns their names.
inline const std::vector<std::string>& installed_files(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& entry : fs::directory_iterator(QDX_FUZZ_DATA_DIR))
      if (entry.is_regular_file() && entry.path().filename() != "CMakeLists.txt")
        n.push_back(entry.path().filename().string());
    n.push_back("NAMI");
    return n;
  }();
  for (const std::string& name : names) {
    if (fs::exists(folder / name)) continue;
    const fs::path from = name == "NAMI" ? fs::path(QDX_FUZZ_NAMI) : fs::path(QDX_FUZZ_DATA_DIR) / name;
    std::ofstream(folder / name, std::ios::binary) << file_bytes(from);
  }
  return names;
}

inline void run_body(void* context) {
  try {
    engine::calc_main(*static_cast<engine::Run*>(context));
  } catch (const engine::EndOfRun&) {
    throw;
  } catch (const text::NonFiniteNumber&) {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unexpected exception: %s\n", e.what());
    __builtin_trap();
  }
}

// Returns the exit code; `files` names the exchange files in input order.
inline int run_engine_on(const uint8_t* data, size_t size, const std::vector<const char*>& files, bool trial) {
  namespace fs = std::filesystem;
  static const bool quiet = [] {
    engine::set_message_sink([](const std::string&, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  const fs::path folder = fs::path(fuzz_folder()) / "run";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::vector<std::string>& installed = installed_files(folder);
  // Everything but the installed files goes: the inputs and outputs of the
  // run before.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(installed.begin(), installed.end(), name) == installed.end()) fs::remove_all(entry.path(), ec);
  }
  const std::vector<std::string> parts = input_parts(data, size, files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::ofstream out(folder / files[i], std::ios::binary);
    if (i < parts.size()) out << parts[i];
  }
  std::ofstream(folder / "DT_PATH", std::ios::binary) << (folder / "doc").string() << "\r\n";
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(folder)) before.push_back(entry.path());

  auto run = std::make_unique<engine::Run>();
  run->folder = folder.string();
  run->trial_mode = trial ? 1 : 0;
  const int code = engine::run_to_end(run->folder, &run_body, run.get());

  const std::string flag = file_bytes(folder / "mode.flg");
  if ((code == 0) != (flag == "0\r\n")) __builtin_trap();
  if (code == 0 && !holds_non_number_word(std::string(reinterpret_cast<const char*>(data), size))) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (std::find(before.begin(), before.end(), entry.path()) != before.end()) continue;
      if (holds_non_number_word(file_bytes(entry.path()))) {
        std::fprintf(stderr, "not a number in %s\n", entry.path().filename().c_str());
        __builtin_trap();
      }
    }
  }
  return code;
}

}  // namespace qdx::fuzz
