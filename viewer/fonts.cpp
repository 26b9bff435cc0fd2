#include "viewer/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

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

namespace {

bool user_defined_or_unknown(QChar c) {
  return c == QChar(0xFFFD) || (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF);
}

// The faces of grid glyphs: the fixed font first, then each face found for
// a character it lacks.
std::vector<QRawFont>& faces() {
  static std::vector<QRawFont> all{QRawFont::fromFont(sized(viewer_fonts().fixed, 1000))};
  return all;
}

int face_index(const QRawFont& font) {
  std::vector<QRawFont>& all = faces();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].familyName() == font.familyName() && all[i].styleName() == font.styleName()) return static_cast<int>(i);
  all.push_back(font);
  return static_cast<int>(all.size()) - 1;
}

double advance_of(const QRawFont& font, quint32 glyph) {
  QPointF advance;
  font.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::SeparateAdvances);
  return advance.x() / font.pixelSize();
}

// The boxes of the glyphs measured, by face and glyph.
std::unordered_map<std::uint64_t, float>& glyph_boxes() {
  static std::unordered_map<std::uint64_t, float> boxes;
  return boxes;
}

std::uint64_t glyph_key(int face, quint32 glyph) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 32 | glyph;
}

// A glyph of a face at 1000 pixels, with what it covers in ems.
GridGlyph measured(int face, const QRawFont& font, quint32 glyph) {
  const QPainterPath path = font.pathForGlyph(glyph);
  double length = 0;
  for (int i = 1; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.type == QPainterPath::MoveToElement) continue;
    const QPainterPath::Element before = path.elementAt(i - 1);
    length += std::hypot(e.x - before.x, e.y - before.y);
  }
  const QRectF box = font.boundingRect(glyph);
  const double em = font.pixelSize();
  const GridGlyph g{face, glyph, advance_of(font, glyph), static_cast<float>(length / em),
                    static_cast<float>(box.width() * box.height() / (em * em))};
  glyph_boxes()[glyph_key(face, glyph)] = g.box;
  return g;
}

// The glyph of a character the fixed font lacks, from the face Qt's own
// fallback draws it with; glyph 0 when none has it.
GridGlyph fallback_glyph(QChar c) {
  QTextLayout layout(QString(c), sized(viewer_fonts().fixed, 1000));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    if (glyphs.size() != 1 || glyphs[0] == 0 || !run.rawFont().isValid()) continue;
    QRawFont font = run.rawFont();
    font.setPixelSize(1000);
    return measured(face_index(font), font, glyphs[0]);
  }
  return GridGlyph{};
}

// How CP932 bytes are shown, by the bytes of a character.
struct Shown {
  char16_t c = 0xFFFF;  // not yet known: no CP932 character is U+FFFF
  bool missing = false;
};

const Shown& shown(std::string_view bytes) {
  // Asked for every character drawn: a table by the character's bytes.
  static std::vector<Shown> table(0x10000);
  quint16 key = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) key = static_cast<quint16>(key << 8 | static_cast<unsigned char>(bytes[1]));
  Shown& known = table[key];
  if (known.c != 0xFFFF) return known;
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1 && (first < 0x20 || first == 0x7F)) {
    known = Shown{u'?', false};
    return known;
  }
  const QString s = QString::fromStdString(text::from_cp932(bytes));
  if (s.size() == 1 && !user_defined_or_unknown(s[0]) && grid_glyph(s[0]).glyph != 0) known = Shown{s[0].unicode(), false};
  else known = Shown{kMissingCharacter, true};
  return known;
}

}  // namespace

QChar cp932_char(std::string_view bytes) { return QChar(shown(bytes).c); }

bool shown_as_missing(std::string_view bytes) { return shown(bytes).missing; }

std::size_t missing_characters(std::string_view cp932) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < cp932.size();) {
    // Asked of every text a document shows: the printable ASCII bytes, most
    // of them, are passed over at once.
    const auto byte = static_cast<unsigned char>(cp932[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      ++i;
      continue;
    }
    const std::size_t length = cp932_char_length(cp932, i);
    n += shown(cp932.substr(i, length)).missing;
    i += length;
  }
  return n;
}

QString display_text(std::string_view cp932) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp932.size()));
  for (std::size_t i = 0; i < cp932.size();) {
    const std::size_t length = cp932_char_length(cp932, i);
    out += cp932_char(cp932.substr(i, length));
    i += length;
  }
  return out;
}

const GridGlyph& grid_glyph(QChar c) {
  // Asked for every character drawn: a table by the character.
  static std::vector<GridGlyph> table(0x10000, GridGlyph{-1, 0, 0});
  GridGlyph& g = table[c.unicode()];
  if (g.face >= 0) return g;
  const QRawFont& fixed = faces()[0];
  const QList<quint32> found = fixed.glyphIndexesForString(QString(c));
  if (found.size() == 1 && found[0] != 0) g = measured(0, fixed, found[0]);
  else g = fallback_glyph(c);
  return g;
}

float grid_glyph_box(int face, quint32 glyph) {
  const auto it = glyph_boxes().find(glyph_key(face, glyph));
  return it == glyph_boxes().end() ? 1.0f : it->second;
}

QRawFont grid_face(int face) { return faces()[static_cast<std::size_t>(face)]; }

}  // namespace qdx::view
