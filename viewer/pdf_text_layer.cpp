#include "viewer/pdf_text_layer.h"

#include <QRawFont>
#include <QSet>
#include <QString>
#include <vector>

#include "platform/text/cp932.h"
#include "viewer/fonts.h"

namespace qdx::view {

namespace {

// Every character CP932 has, in code order.
const QString& cp932_repertoire() {
  static const QString all = [] {
    QString s;
    auto add = [&s](const std::string& bytes) {
      const QString c = QString::fromStdString(text::from_cp932(bytes));
      if (c.size() == 1 && c[0] != QChar(0xFFFD)) s += c;
    };
    for (int b = 0x20; b <= 0xDF; ++b)
      if (b < 0x7F || b >= 0xA1) add(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (lead > 0x9F && lead < 0xE0) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail)
        if (trail != 0x7F) add(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
    return s;
  }();
  return all;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The offsets of the "<XXXX>" tokens between `from` and `to`.
std::vector<qsizetype> hex4_tokens(const QByteArray& pdf, qsizetype from, qsizetype to) {
  std::vector<qsizetype> out;
  for (qsizetype i = from; i + 5 < to; ++i) {
    if (pdf[i] != '<' || pdf[i + 5] != '>') continue;
    bool hex = true;
    for (int k = 1; k <= 4; ++k) hex = hex && hex_value(pdf[i + k]) >= 0;
    if (hex) out.push_back(i);
  }
  return out;
}

char16_t read_hex4(const QByteArray& pdf, qsizetype at) {
  int v = 0;
  for (int k = 1; k <= 4; ++k) v = v * 16 + hex_value(pdf[at + k]);
  return static_cast<char16_t>(v);
}

void write_hex4(QByteArray& pdf, qsizetype at, char16_t v) {
  static const char digits[] = "0123456789ABCDEF";
  for (int k = 4; k >= 1; --k) {
    pdf[at + k] = digits[v & 0xF];
    v = static_cast<char16_t>(v >> 4);
  }
}

// One section of a ToUnicode map, line by line: "<cid> <uni>" (bfchar),
// "<a> <a> <uni>" and "<a> <b> [<uni> …]" (bfrange). A range "<a> <b>
// <uni>" with b > a counts on from its first value and is left as it is.
void mend_section(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges, const QHash<char16_t, char16_t>& map) {
  qsizetype line = from;
  while (line < to) {
    qsizetype end = pdf.indexOf('\n', line);
    if (end < 0 || end > to) end = to;
    const std::vector<qsizetype> tokens = hex4_tokens(pdf, line, end);
    const qsizetype bracket = pdf.indexOf('[', line);
    const bool array = ranges && bracket >= 0 && bracket < end;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      bool value = false;
      if (!ranges) value = t == 1;
      else if (array) value = tokens[t] > bracket;
      else value = t == 2 && read_hex4(pdf, tokens[0]) == read_hex4(pdf, tokens[1]);
      if (!value) continue;
      auto it = map.constFind(read_hex4(pdf, tokens[t]));
      if (it != map.constEnd()) write_hex4(pdf, tokens[t], it.value());
    }
    line = end + 1;
  }
}

const QHash<char16_t, char16_t>& map_for(bool fixed) {
  static const QHash<char16_t, char16_t> proportional = shared_glyph_characters(viewer_fonts().proportional);
  static const QHash<char16_t, char16_t> mono = shared_glyph_characters(viewer_fonts().fixed);
  return fixed ? mono : proportional;
}

}  // namespace

QHash<char16_t, char16_t> shared_glyph_characters(const QFont& font) {
  QHash<char16_t, char16_t> map;
  const QRawFont raw = QRawFont::fromFont(sized(font, 100));
  if (!raw.isValid()) return map;
  const QString& chars = cp932_repertoire();
  const QList<quint32> glyphs = raw.glyphIndexesForString(chars);
  QHash<quint32, char16_t> by_glyph;
  QSet<char16_t> in_cp932;
  for (qsizetype i = 0; i < chars.size() && i < glyphs.size(); ++i) {
    in_cp932.insert(chars[i].unicode());
    if (glyphs[i] != 0 && !by_glyph.contains(glyphs[i])) by_glyph.insert(glyphs[i], chars[i].unicode());
  }
  // Every other code point of the basic plane that the font draws with a
  // CP932 character's glyph.
  QString others;
  for (char32_t c = 0x01; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c >= 0x20 && in_cp932.contains(static_cast<char16_t>(c))) continue;
    others += QChar(static_cast<char16_t>(c));
  }
  const QList<quint32> other_glyphs = raw.glyphIndexesForString(others);
  for (qsizetype i = 0; i < others.size() && i < other_glyphs.size(); ++i) {
    auto it = by_glyph.constFind(other_glyphs[i]);
    if (other_glyphs[i] != 0 && it != by_glyph.constEnd()) map.insert(others[i].unicode(), it.value());
  }
  return map;
}

void mend_text_layer(QByteArray& pdf) {
  qsizetype at = 0;
  while ((at = pdf.indexOf("/ToUnicode ", at)) >= 0) {
    // The font dictionary names its face; the map's object follows.
    const qsizetype dict = pdf.lastIndexOf("<<", at);
    const qsizetype face = pdf.indexOf("/BaseFont /", dict);
    const bool fixed = face >= 0 && face < at && pdf.mid(face, at - face).contains("Mono");
    const QByteArray object = pdf.mid(at + 11, pdf.indexOf(' ', at + 11) - (at + 11)) + " 0 obj";
    at += 11;
    const qsizetype start = pdf.indexOf("\n" + object);
    if (start < 0) continue;
    const qsizetype stream = pdf.indexOf("stream\n", start), end = pdf.indexOf("endcmap", start);
    if (stream < 0 || end < 0 || pdf.mid(start, stream - start).contains("/Filter")) continue;
    for (auto [open, close, ranges] : {std::tuple{"beginbfrange", "endbfrange", true}, {"beginbfchar", "endbfchar", false}}) {
      qsizetype s = stream;
      while ((s = pdf.indexOf(open, s)) >= 0 && s < end) {
        const qsizetype e = pdf.indexOf(close, s);
        if (e < 0 || e > end) break;
        mend_section(pdf, s, e, ranges, map_for(fixed));
        s = e;
      }
    }
  }
}

}  // namespace qdx::view
