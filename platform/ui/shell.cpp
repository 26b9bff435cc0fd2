/*
 * Hands documents and web addresses to the desktop through QDesktopServices behind a replaceable
 * Shell: shell() returns the one given to set_shell, or a function-local DesktopShell when none is
 * set.
 */
#include "platform/ui/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

bool is_web_address(const std::string& text) {
  // Blanks, control characters and DEL reject the text before it is parsed at all.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7F) return false;
  QUrl url(qs(text), QUrl::StrictMode);
  if (!url.isValid()) return false;
  QString scheme = url.scheme().toLower();
  return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

namespace {

class DesktopShell : public Shell {
 public:
  bool open_document(const std::string& path) override {
    QFileInfo f(qs(path));
    // Only an existing regular file is opened; folders and missing paths give false.
    if (!f.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(f.absoluteFilePath()));
  }
  bool open_web(const std::string& url) override {
    if (!is_web_address(url)) return false;
    return QDesktopServices::openUrl(QUrl(qs(url), QUrl::StrictMode));
  }
};

Shell* g_shell = nullptr;

}  // namespace

Shell& shell() {
  static DesktopShell desktop;
  return g_shell ? *g_shell : desktop;
}
void set_shell(Shell* s) { g_shell = s; }

}  // namespace qdx::ui
