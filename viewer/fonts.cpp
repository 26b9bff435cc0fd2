#include "viewer/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cstdio>

#include "platform/text/cp932.h"

namespace qdx::view {

namespace {

QFont find_face(const char* family, QFont::StyleHint hint) {
  QFont f(QString::fromUtf8(family));
  f.setStyleHint(hint);
  if (!QFontDatabase::families().contains(QString::fromUtf8(family)))
    std::fprintf(stderr, "qdxview: 警告: フォント \"%s\" がありません（fonts-noto-cjk を入れてください）\n", family);
  return f;
}

}  // namespace

const ViewerFonts& viewer_fonts() {
  static const ViewerFonts fonts{find_face("Noto Sans CJK JP", QFont::SansSerif),
                                 find_face("Noto Sans Mono CJK JP", QFont::TypeWriter)};
  return fonts;
}

const std::vector<std::string>& font_files() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = any && file ? FcFontList(nullptr, any, file) : nullptr;
    for (int i = 0; faces && i < faces->nfont; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &path) == FcResultMatch && path)
        out.emplace_back(reinterpret_cast<const char*>(path));
    }
    if (faces) FcFontSetDestroy(faces);
    if (file) FcObjectSetDestroy(file);
    if (any) FcPatternDestroy(any);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return files;
}

QFont sized(const QFont& font, double pixels, bool bold) {
  QFont f(font);
  f.setPixelSize(pixels < 1 ? 1 : static_cast<int>(pixels + 0.5));
  f.setBold(bold);
  // Outlines scale exactly with the painter; hinting would shift glyphs by
  // whole device pixels and break the columns at small zoom.
  f.setHintingPreference(QFont::PreferNoHinting);
  // No shaping: a glyph that a font feature puts in place of a character's
  // own is not named by the character in a PDF's text layer.
  f.setStyleStrategy(QFont::PreferNoShaping);
  f.setKerning(false);
  return f;
}

QString display_text(std::string_view cp932) {
  std::string bytes(cp932);
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return QString::fromStdString(text::from_cp932(bytes));
}

double fixed_advance(const QString& grapheme) {
  static QHash<QString, double> cache;
  auto it = cache.constFind(grapheme);
  if (it != cache.constEnd()) return *it;
  static const QFontMetricsF metrics(sized(viewer_fonts().fixed, 1000));
  double a = metrics.horizontalAdvance(grapheme) / 1000.0;
  cache.insert(grapheme, a);
  return a;
}

double fixed_advance(QChar c) {
  // Asked for every character of every line drawn: a table, not a hash of
  // strings.
  static std::vector<double> table(0x10000, -1.0);
  double& a = table[c.unicode()];
  if (a < 0) a = fixed_advance(QString(c));
  return a;
}

}  // namespace qdx::view
