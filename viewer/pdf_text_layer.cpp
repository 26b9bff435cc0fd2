#include "viewer/pdf_text_layer.h"

#include <QRawFont>
#include <QSet>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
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

// Mends the map in the text of its object (from "N 0 obj" through its
// "endcmap"); false when there is nothing to mend (no map, or a compressed
// one).
bool mend_map(QByteArray& object, bool fixed) {
  const qsizetype stream = object.indexOf("stream\n"), end = object.indexOf("endcmap");
  if (stream < 0 || end < 0 || object.left(stream).contains("/Filter")) return false;
  for (auto [open, close, ranges] : {std::tuple{"beginbfrange", "endbfrange", true}, {"beginbfchar", "endbfchar", false}}) {
    qsizetype s = stream;
    while ((s = object.indexOf(open, s)) >= 0 && s < end) {
      const qsizetype e = object.indexOf(close, s);
      if (e < 0 || e > end) break;
      mend_section(object, s, e, ranges, map_for(fixed));
      s = e;
    }
  }
  return true;
}

// A font dictionary's map: the number of its object, and whether the face
// is the fixed one.
struct MapOfFont {
  quint64 object;
  bool fixed;
};

// How far before its "/ToUnicode" a font dictionary may begin: the chunks
// are read overlapping by this much, so that each dictionary is whole in
// one of them.
constexpr std::size_t kDictionaryReach = 4096;

// Every "/ToUnicode N 0 R" of the PDF, read `chunk` bytes at a time, with
// the face of the dictionary it stands in ("Mono" in its "/BaseFont").
std::vector<MapOfFont> maps_of_fonts(fs::ReplacementFile& file, std::size_t chunk) {
  static constexpr std::string_view kKey = "/ToUnicode ";
  std::vector<MapOfFont> maps;
  chunk = std::max(chunk, std::size_t{1});
  quint64 looked = 0;  // the key is looked for from here on
  for (quint64 from = 0; from < file.size(); from += chunk) {
    const quint64 start = from > kDictionaryReach ? from - kDictionaryReach : 0;
    const std::string text = file.read(start, static_cast<std::size_t>(from - start) + chunk);
    const std::string_view window(text);
    const bool last = start + window.size() >= file.size();
    for (std::size_t at = window.find(kKey, looked - std::min(looked, start)); at != std::string_view::npos;
         at = window.find(kKey, at + 1)) {
      std::size_t digits = at + kKey.size();
      while (digits < window.size() && window[digits] >= '0' && window[digits] <= '9') ++digits;
      // A number cut at the window's end is read whole from the next one.
      if (digits == window.size() && !last) break;
      looked = start + at + 1;
      if (digits == at + kKey.size() || digits - at - kKey.size() > 18) continue;
      const std::size_t dict = window.rfind("<<", at);
      const std::size_t face = window.find("/BaseFont /", dict == std::string_view::npos ? 0 : dict);
      const bool fixed = face < at && window.substr(face, at - face).find("Mono") != std::string_view::npos;
      maps.push_back({std::stoull(std::string(window.substr(at + kKey.size(), digits - at - kKey.size()))), fixed});
    }
    if (window.empty()) break;
  }
  return maps;
}

// The first number in `text` from `at` (after blanks and line ends); -1
// when there is none.
qint64 number_at(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
  const std::size_t first = at;
  while (at < text.size() && at - first < 18 && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == first) return -1;
  return std::stoll(std::string(text.substr(first, at - first)));
}

// The objects' places, from the PDF's cross-reference table: one section
// of entries of 20 bytes, as Qt writes it, found through "startxref" at the
// end.
class ObjectPlaces {
 public:
  explicit ObjectPlaces(fs::ReplacementFile& file) : file_(file) {
    const quint64 size = file.size();
    const quint64 tail_at = size > 1024 ? size - 1024 : 0;
    const std::string tail = file.read(tail_at, 1024);
    const std::size_t key = tail.rfind("startxref");
    if (key == std::string::npos) return;
    std::size_t at = key + 9;
    const qint64 table = number_at(tail, at);
    if (table < 0) return;
    const std::string head = file.read(static_cast<quint64>(table), 64);
    if (head.rfind("xref", 0) != 0) return;
    at = 4;
    first_ = number_at(head, at);
    count_ = number_at(head, at);
    while (at < head.size() && (head[at] == ' ' || head[at] == '\r' || head[at] == '\n')) ++at;
    if (first_ < 0 || count_ < 0 || at >= head.size()) count_ = 0;
    entries_ = static_cast<quint64>(table) + at;
  }

  // Where object `n` begins; -1 when the table does not say.
  qint64 offset(quint64 n) const {
    if (first_ < 0 || n < static_cast<quint64>(first_) || n - static_cast<quint64>(first_) >= static_cast<quint64>(count_))
      return -1;
    const std::string entry = file_.read(entries_ + (n - static_cast<quint64>(first_)) * 20, 20);
    if (entry.size() < 18 || entry[17] != 'n') return -1;
    std::size_t at = 0;
    return number_at(entry.substr(0, 10), at);
  }

 private:
  fs::ReplacementFile& file_;
  qint64 first_ = -1, count_ = 0;
  quint64 entries_ = 0;
};

// Object `n` at `offset`, from "n 0 obj" through its map's "endcmap";
// empty when it holds no map.
QByteArray map_object(fs::ReplacementFile& file, quint64 n, quint64 offset) {
  const std::string head = std::to_string(n) + " 0 obj";
  std::string text;
  for (;;) {
    const std::size_t looked = text.size() > 7 ? text.size() - 7 : 0;
    const std::string more = file.read(offset + text.size(), 64 * 1024);
    text += more;
    if (text.rfind(head, 0) != 0 && text.size() >= head.size()) return {};
    const std::size_t end = text.find("endcmap", looked), object_end = text.find("endobj", looked);
    if (end != std::string::npos && (object_end == std::string::npos || end < object_end))
      return QByteArray(text.data(), static_cast<qsizetype>(end + 7));
    if (object_end != std::string::npos || more.empty()) return {};
  }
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

void mend_text_layer(fs::ReplacementFile& file, std::size_t chunk) {
  if (file.failed()) return;
  const std::vector<MapOfFont> maps = maps_of_fonts(file, chunk);
  if (maps.empty()) return;
  const ObjectPlaces places(file);
  for (const MapOfFont& m : maps) {
    const qint64 offset = places.offset(m.object);
    if (offset < 0) continue;
    QByteArray object = map_object(file, m.object, static_cast<quint64>(offset));
    if (object.isEmpty() || !mend_map(object, m.fixed)) continue;
    file.overwrite(static_cast<quint64>(offset), std::string_view(object.constData(), static_cast<std::size_t>(object.size())));
  }
}

}  // namespace qdx::view
