// qdxview, the system's report viewer. "/PDTOPEN" (as the main program
// starts it, in the program folder) opens the window on the report
// documents of the current folder; "--pdf OUT.pdf [FILE.PDT …]" writes them
// into one PDF without a window; "--help" says so.
#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/file_size_signal.h"
#include "viewer/pdf_command.h"
#include "viewer/viewer_window.h"

namespace {

bool is_pdtopen(const char* arg) {
  std::string a(arg);
  for (char& c : a)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return a == "/PDTOPEN";
}

// Qt's remark that the offscreen platform has no runtime folder says
// nothing about the PDF and would only crowd the warnings.
void quiet_platform_notes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains(QStringLiteral("XDG_RUNTIME_DIR"))) return;
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "qdxview: %s\n", message.toLocal8Bit().constData());
}

const char kUsage[] =
    "使い方: qdxview /PDTOPEN\n"
    "        qdxview --pdf 出力.pdf [帳票.PDT ...]\n"
    "        qdxview --help\n";

const char kHelp[] =
    "\n"
    "  /PDTOPEN  このフォルダの帳票（.PDT）を帳票番号順に一覧する窓を開き、\n"
    "            選んだ帳票を表示、印刷、PDF保存します。\n"
    "  --pdf     挙げた帳票を、挙げなければこのフォルダの帳票をすべて帳票番号順に、\n"
    "            一つの PDF にします。出力先は名前が .pdf で終わるファイルです。\n"
    "            出力先がリンクのときは、リンクをたどった先のファイルに書き、\n"
    "            その名前も .pdf で終わることとします。\n"
    "            PDF のために読むファイル（帳票、図面、様式、絵、DT_PATH）と\n"
    "            フォントのファイルには、別の名前やリンクを通してでも書きません。\n"
    "            既にあるときは、書き込みの許された通常のファイルに限ります\n"
    "            （装置、パイプ、読み取り専用のファイルはそのまま残します）。\n"
    "  --help    この説明を表示します。\n"
    "\n"
    "終了コード: 0 成功、1 帳票を読めないか PDF を書けない、2 使い方の誤り\n";

// Qt compresses each page of a PDF through buffers of megabytes, made and
// freed again page after page. Given back to the system each time, that
// memory is asked for again at the next page, which costs more than the
// page itself: it is kept instead, up to a bound, and large buffers come
// from the heap like the others.
void keep_freed_memory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int help() {
  std::fputs(kUsage, stdout);
  std::fputs(kHelp, stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a write fail, which is reported like any other
  // failed write, rather than end the viewer without a word.
  qdx::process::ignore_file_size_signal();
  keep_freed_memory();
  if (argc >= 2 && std::string(argv[1]) == "--help") return help();
  if (argc >= 2 && std::string(argv[1]) == "--pdf") {
    if (argc < 3) return usage();
    // No display is needed to write a PDF.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quiet_platform_notes);
    QGuiApplication app(argc, argv);
    return qdx::view::run_pdf_command(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  }
  if (argc > 2 || (argc == 2 && !is_pdtopen(argv[1]))) return usage();
  QApplication app(argc, argv);
  return qdx::view::run_viewer_window(".");
}
