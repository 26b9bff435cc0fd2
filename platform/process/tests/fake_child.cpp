// Stand-in for an outside program in tests.
//   fake_child exit N      ends with code N
//   fake_child crash       ends by SIGSEGV
//   fake_child sleep MS    sleeps, then ends with 0
//   fake_child write FILE  writes its arguments and its folder into FILE
//   fake_child stderr TEXT writes TEXT to its standard error, then ends with 0
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "exit" && argc > 2) return std::atoi(argv[2]);
  if (what == "crash") {
    std::signal(SIGSEGV, SIG_DFL);  // past any sanitizer handler
    std::raise(SIGSEGV);
  }
  if (what == "sleep" && argc > 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    return 0;
  }
  if (what == "write" && argc > 2) {
    std::ofstream out(argv[2]);
    char cwd[4096];
    out << (::getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
    for (int i = 3; i < argc; ++i) out << argv[i] << "\n";
    return 0;
  }
  if (what == "stderr" && argc > 2) {
    std::fputs(argv[2], stderr);
    return 0;
  }
  return 99;
}
