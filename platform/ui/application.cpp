/*
 * Starts the Qt side of the program. Application creates the QApplication first, then maps the
 * specified Japanese faces and the default font, then loads Qt's Japanese translation. Free
 * helpers reach the clipboard and move focus as a Tab key would.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "platform/ui/layer_style.h"
#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

void install_font_mapping() {
  // Each specified face name is substituted with the family font_family picks for it.
  for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"})
    QFont::insertSubstitution(QString::fromUtf8(face), font_family(face));
  // The default font of every widget is a default-constructed Font, 9-point ＭＳ Ｐゴシック.
  QApplication::setFont(to_qfont(Font{}));
  install_layer_style();
}

bool install_qt_translation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  auto* translator = new QTranslator(app);  // lives as long as the application
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // A translator that failed to load is never installed, so it is deleted here instead of
    // waiting for the application.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void set_clipboard_text(const std::string& text) {
  // Without a clipboard the text is dropped, and clipboard_text returns an empty string.
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(qs(text));
}
std::string clipboard_text() {
  QClipboard* c = QGuiApplication::clipboard();
  return c ? ss(c->text()) : std::string();
}

void focus_next_control() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return;
  // A synthetic Tab press sent to the focused widget lets Qt's own tab handling pick the next
  // control.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(w, &tab);
}

// app_ is built in the initializer list, so the font and translation calls below already have an
// application.
Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
  install_font_mapping();
  install_qt_translation();
  // Windows close and the program decides when it ends (after the unload
  // steps of the main window).
  app_->setQuitOnLastWindowClosed(true);
}
Application::~Application() = default;
int Application::run() { return app_->exec(); }
void Application::quit(int code) { QCoreApplication::exit(code); }
QApplication* Application::qt() const { return app_.get(); }

}  // namespace qdx::ui
