/*
 * Shared helpers for the viewer's tests. One runs a program as a child process under a deadline
 * and keeps its standard error. Another runs the PDF command inside this process, in a given
 * folder, with its messages written to memory. Others find poppler's tools on PATH and read a
 * PDF's text through pdftotext. The last builds, once per process, a folder where the example
 * breakwater's data is written and the calculation program has run. Every run returns a ProgramRun
 * holding the exit code, whether the run ended, and the collected messages.
 */
#include "viewer/tests/viewer_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "examples/example_document.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/message_sink.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/process/child_process.h"
#include "platform/text/cp932.h"
#include "platform/text/tests/cp932_lines.h"
#include "viewer/pdf_command.h"

namespace qdx::view::testing {

namespace {

namespace fs = std::filesystem;

// Keeps each message the data writer shows as a "title: text" line, so a failed write can print
// all of them.
struct CollectedMessages : data::MessageSink {
  std::string all;
  void show(data::MessageIcon, const std::string& title, const std::string& text) override {
    all += title + ": " + text + "\n";
  }
};

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       int timeout_ms) {
  ProgramRun out;
  process::ChildProcess child;
  child.capture_stderr(true);
  // When the start fails, the start's error becomes the messages and nothing else is set.
  if (!child.start(program, args, folder)) {
    out.err = child.error();
    return out;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Standard error is read about every 5 ms while the child runs, so its output comes in as it is
  // written.
  while (child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
    out.err += child.read_stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A last read picks up what was written between the last poll and the exit.
  out.err += child.read_stderr();
  // A child still running at the deadline is terminated, and `exited` reports its state
  // afterwards.
  if (child.state() == process::ChildState::Running) child.terminate();
  out.exited = child.state() == process::ChildState::Exited;
  out.exit_code = child.exit_code();
  return out;
}

ProgramRun run_pdf_here(const std::string& folder, const std::string& out, const std::vector<std::string>& files,
                        std::shared_ptr<RunBudget> budget) {
  ProgramRun r;
  // The folder the process is in, by a descriptor: it may have been
  // removed by a test before, and it is where the process goes back to.
  const int before = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (before < 0) {
    r.err = std::string("the current folder cannot be opened: ") + std::strerror(errno);
    return r;
  }
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* messages = ::open_memstream(&text, &size);
  if (!messages) {
    ::close(before);
    r.err = "no stream for the messages";
    return r;
  }
  // In the folder the command would run in, for as long as it runs.
  if (::chdir(folder.c_str()) == 0) {
    // The command writes its messages to the memory stream, and the folder is changed back so
    // later tests run where they began.
    r.exit_code = run_pdf(PdfRun{out, files, {}, messages, std::move(budget)});
    r.exited = true;
    EXPECT_EQ(::fchdir(before), 0) << std::strerror(errno);
  } else {
    // A folder that cannot be entered is reported in the messages, and the exit code is left as it
    // was.
    std::fprintf(messages, "%s: %s", folder.c_str(), std::strerror(errno));
  }
  ::close(before);
  // The stream must be closed before reading: open_memstream sets `text` and `size` only on a
  // flush or close.
  std::fclose(messages);
  r.err.assign(text, size);
  std::free(text);
  return r;
}

ProgramRun run_unprivileged(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  // Under root, the program runs through setpriv as uid and gid 65534, with no groups and no
  // capabilities.
  if (::geteuid() != 0) return run_program(program, args, folder);
  const std::string setpriv = fs::exists("/usr/bin/setpriv") ? "/usr/bin/setpriv" : "";
  if (setpriv.empty()) return ProgramRun{-1, false, "setpriv is missing (util-linux)"};
  std::vector<std::string> all{"--reuid=65534", "--regid=65534", "--clear-groups", "--bounding-set=-all",
                               "--inh-caps=-all", program};
  all.insert(all.end(), args.begin(), args.end());
  return run_program(setpriv, all, folder);
}

std::string qdxview_path() { return fs::absolute(fs::path(QDX_PROGRAM_DIR) / "qdxview").string(); }

std::string poppler_tool(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin";
  std::size_t start = 0;
  // PATH is split at ':', and `<=` lets its last entry be read; an unset PATH means /usr/bin. The
  // first match wins, and no match returns an empty string.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (!candidate.empty() && fs::exists(candidate)) return fs::absolute(candidate).string();
    start = end + 1;
  }
  return {};
}

std::string pdf_text(const std::string& pdf, int first, int last) {
  const std::string tool = poppler_tool("pdftotext");
  if (tool.empty()) {
    ADD_FAILURE() << "pdftotext is missing (poppler-utils, installed by scripts/setup.sh)";
    return {};
  }
  const std::string out = pdf + ".txt";
  std::vector<std::string> args;
  // A page range is passed only when `first` is positive; the text file beside the PDF is removed
  // once it has been read.
  if (first > 0) args = {"-f", std::to_string(first), "-l", std::to_string(last)};
  args.push_back(pdf);
  args.push_back(out);
  ProgramRun r = run_program(tool, args, {});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::string text = read_all(out);
  fs::remove(out);
  return text;
}

std::string report_fixture(const std::string& title, const std::string& body) {
  return qdx::testing::cp932_lines(title + "\n  26  12  14  11  50  57        fixture\n" + body);
}

const std::string& example_run_folder() {
  // Static locals make the folder and run the setup once, on the first call. Failures are
  // recorded, but the folder is returned all the same.
  static qdx::testing::TempFolder dir;
  static const bool made = [] {
    const fs::path data = fs::path(qdx_source_dir) / "data";
    for (const char* name : {"PDT_NO.DAT", "SYSVER.DAT", "TIBULANK.DAT", "sj_keisu"})
      fs::copy_file(data / name, dir.file(name));
    fs::copy_file(fs::path(QDX_PROGRAM_DIR) / "NAMI", dir.file("NAMI"));
    auto design = std::make_unique<data::DesignData>();
    examples::make_caisson_breakwater(*design);
    CollectedMessages messages;
    EXPECT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, dir.path(), messages)) << messages.all;
    dir.write("DT_PATH", text::to_cp932(dir.path() + "/caisson_breakwater") + "\r\n");
    ProgramRun r = run_program(fs::absolute(fs::path(QDX_PROGRAM_DIR) / "qdxcal").string(), {}, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return true;
  }();
  (void)made;
  return dir.path();
}

}  // namespace qdx::view::testing
