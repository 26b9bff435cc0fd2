// qdxview, the system's report viewer. "/PDTOPEN" (as the main program
// starts it, in the program folder) opens the window on the report
// documents of the current folder; "--pdf OUT.pdf [FILE.PDT …]" writes them
// into one PDF without a window.
#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

int usage() {
  std::fprintf(stderr, "使い方: qdxview /PDTOPEN\n        qdxview --pdf 出力.pdf [帳票.PDT ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
