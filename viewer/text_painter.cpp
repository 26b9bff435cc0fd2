#include "viewer/text_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <cmath>
#include <vector>

#include "platform/text/cp932.h"
#include "viewer/fonts.h"

namespace qdx::view {

namespace {

constexpr double kScriptSize = 0.7;
constexpr double kSuperRise = -0.38;

double rise_of(Script s) { return s == Script::Super ? kSuperRise : s == Script::Sub ? kSubscriptDrop : 0; }

// No CP932 character is U+FFFF, which Unicode keeps for no character.
constexpr char16_t kUnknown = 0xFFFF;

}  // namespace

QChar cp932_char(std::string_view bytes) {
  // Asked for every character drawn: a table by the character's bytes.
  static std::vector<char16_t> table(0x10000, kUnknown);
  quint16 key = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) key = static_cast<quint16>(key << 8 | static_cast<unsigned char>(bytes[1]));
  char16_t& known = table[key];
  if (known != kUnknown) return QChar(known);
  QChar c = u'?';
  if (!(bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x20)) {
    QString s = QString::fromStdString(text::from_cp932(bytes));
    if (s.size() == 1) c = s[0];
    else if (!s.isEmpty()) c = QChar(0xFFFD);
  }
  known = c.unicode();
  return c;
}

namespace {

// The fixed font at a pixel size as a raw font, which draws glyphs where it
// is told: made once for each size a page or drawing asks for.
QRawFont fixed_raw_font(int pixels) {
  static QHash<int, QRawFont> fonts;
  auto it = fonts.constFind(pixels);
  if (it != fonts.constEnd()) return *it;
  if (fonts.size() >= 64) fonts.clear();  // drawings of many text sizes
  const QRawFont font = QRawFont::fromFont(sized(viewer_fonts().fixed, pixels));
  fonts.insert(pixels, font);
  return font;
}

// The fixed font's glyph of a character, the same at every size; 0 when it
// has none, and the character is drawn from whichever face has it.
quint32 fixed_glyph(QChar c) {
  static std::vector<quint32> table(0x10000, ~0u);
  quint32& g = table[c.unicode()];
  if (g == ~0u) {
    const QList<quint32> found = fixed_raw_font(100).glyphIndexesForString(QString(c));
    g = found.size() == 1 ? found[0] : 0;
  }
  return g;
}

// The glyphs of a line handed to the painter: those of one size together
// for as long as nothing else comes between them.
class GridText {
 public:
  explicit GridText(QPainter& painter) : painter_(painter) {}
  ~GridText() { flush(); }
  GridText(const GridText&) = delete;
  GridText& operator=(const GridText&) = delete;

  void glyph(const QRawFont& font, int pixels, quint32 glyph, QPointF at) {
    if (pixels != pixels_) {
      flush();
      font_ = font;
      pixels_ = pixels;
    }
    glyphs_.push_back(glyph);
    at_.push_back(at);
  }
  void flush() {
    if (glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(at_);
    painter_.drawGlyphRun(QPointF(0, 0), run);
    glyphs_.clear();
    at_.clear();
  }

 private:
  QPainter& painter_;
  QRawFont font_;
  int pixels_ = -1;
  QList<quint32> glyphs_;
  QList<QPointF> at_;
};

// A line changes between the sizes at most this often in any report the
// system writes (a subscript or superscript now and then): its glyphs go
// out in their order, a call for each change. A line that changes more
// often goes out in one call for each size, so that it costs what its
// characters cost.
constexpr int kMostCallsInOrder = 24;

// What a line of the grid draws, in the order of its columns: glyphs of the
// fixed font at their places, in its size or in the size of scripts, and
// between them the few characters that go out on their own (a glyph made
// narrower to fit its columns, or text of characters the fixed font lacks,
// drawn from whichever face has them).
class GridLineDrawing {
 public:
  GridLineDrawing(const QFont& base, const QFont& small)
      : base_(base), small_(small), base_raw_(fixed_raw_font(base.pixelSize())),
        small_raw_(fixed_raw_font(small.pixelSize())) {}

  const QRawFont& base_raw() const { return base_raw_; }
  // Blanks before the first character a line shows and after its last
  // draw nothing and read as nothing: they are left out.
  void glyph(quint32 glyph, bool small, QPointF at, bool blank = false) {
    if (blank && glyphs_.empty() && alone_.empty()) return;
    glyphs_.push_back(Placed{glyph, small, blank, at});
  }
  void text(const QString& text, bool small, QPointF at) {
    alone_.push_back(Alone{glyphs_.size(), small, at, text, 0});
  }
  void narrowed(QChar c, bool small, QPointF at, double squeeze) {
    alone_.push_back(Alone{glyphs_.size(), small, at, QString(c), squeeze});
  }

  // Hands the line to `out`, in order or, past kMostCallsInOrder, one size
  // after the other.
  void draw(GridText& out, QPainter& painter) {
    while (!glyphs_.empty() && glyphs_.back().blank && (alone_.empty() || alone_.back().before < glyphs_.size()))
      glyphs_.pop_back();
    if (calls() > kMostCallsInOrder) {
      for (const Alone& a : alone_) draw_alone(out, painter, a);
      for (bool small : {false, true})
        for (const Placed& g : glyphs_)
          if (g.small == small) place(out, g);
      return;
    }
    std::size_t next_alone = 0;
    for (std::size_t k = 0; k <= glyphs_.size(); ++k) {
      while (next_alone < alone_.size() && alone_[next_alone].before <= k)
        draw_alone(out, painter, alone_[next_alone++]);
      if (k < glyphs_.size()) place(out, glyphs_[k]);
    }
  }

 private:
  struct Placed {
    quint32 glyph;
    bool small;
    bool blank;
    QPointF at;
  };
  struct Alone {
    std::size_t before;  // the glyphs placed before it
    bool small;
    QPointF at;
    QString text;
    double squeeze;  // narrowed: the width it is drawn at, as a share of its own; 0 text
  };

  // The calls the line takes in order.
  int calls() const {
    int n = static_cast<int>(alone_.size());
    std::size_t next_alone = 0;
    for (std::size_t k = 0; k < glyphs_.size(); ++k) {
      bool after_alone = false;
      for (; next_alone < alone_.size() && alone_[next_alone].before <= k; ++next_alone) after_alone = true;
      if (k == 0 || after_alone || glyphs_[k].small != glyphs_[k - 1].small) ++n;
    }
    return n;
  }

  void place(GridText& out, const Placed& g) const {
    out.glyph(g.small ? small_raw_ : base_raw_, g.small ? small_.pixelSize() : base_.pixelSize(), g.glyph, g.at);
  }

  void draw_alone(GridText& out, QPainter& painter, const Alone& a) const {
    out.flush();
    painter.setFont(a.small ? small_ : base_);
    if (a.squeeze <= 0) {
      painter.drawText(a.at, a.text);
      return;
    }
    painter.save();
    painter.translate(a.at);
    painter.scale(a.squeeze, 1);
    painter.drawText(QPointF(0, 0), a.text);
    painter.restore();
  }

  const QFont& base_;
  const QFont& small_;
  QRawFont base_raw_, small_raw_;
  std::vector<Placed> glyphs_;
  std::vector<Alone> alone_;
};

}  // namespace

void draw_grid_text(QPainter& painter, const StyledText& text, double x, double baseline, double column, double em) {
  const QFont base = sized(viewer_fonts().fixed, em);
  const QFont small = sized(viewer_fonts().fixed, em * kScriptSize);
  GridLineDrawing line(base, small);
  QString run;
  std::vector<quint32> run_glyphs;
  std::vector<QPointF> advances;
  bool run_drawable = true;  // every character of the run has a glyph in the fixed font
  int run_column = 0;
  // A run of characters as wide as their columns stands where a text of
  // them would: each glyph after the one before it, as far as that one's
  // advance.
  auto flush = [&]() {
    if (run.isEmpty()) return;
    const QPointF start(x + run_column * column, baseline);
    if (!run_drawable) {
      line.text(run, false, start);
    } else {
      // The last glyph's advance places nothing.
      advances.assign(run_glyphs.size(), QPointF());
      if (run_glyphs.size() > 1)
        line.base_raw().advancesForGlyphIndexes(run_glyphs.data(), advances.data(),
                                                static_cast<int>(run_glyphs.size() - 1), QRawFont::SeparateAdvances);
      double along = 0;
      for (std::size_t k = 0; k < run_glyphs.size(); ++k) {
        line.glyph(run_glyphs[k], false, QPointF(start.x() + along, start.y()), run[static_cast<qsizetype>(k)] == u' ');
        along += advances[k].x();
      }
    }
    run.truncate(0);
    run_glyphs.clear();
    run_drawable = true;
  };
  int col = 0;
  for (const Run& r : text.runs()) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      const std::size_t n = cp932_char_length(r.text, i);
      const QChar c = cp932_char(r.text.substr(i, n));
      const double cells = static_cast<double>(n) * column;
      const double advance = fixed_advance(c) * em;
      const quint32 glyph = fixed_glyph(c);
      if (r.script == Script::Normal && std::fabs(advance - cells) < 0.02 * em) {
        if (run.isEmpty()) run_column = col;
        run += c;
        run_glyphs.push_back(glyph);
        run_drawable = run_drawable && glyph != 0;
      } else if (c != u' ') {
        flush();
        const bool script = r.script != Script::Normal;
        const double width = fixed_advance(c) * (script ? em * kScriptSize : em);
        const double left = x + col * column;
        const double y = baseline + rise_of(r.script) * em;
        if (width > cells && width > 0) {
          line.narrowed(c, script, QPointF(left, y), cells / width);
        } else {
          // A script character stands at the start of its columns, against
          // the character it belongs to; others are centred.
          const QPointF at(left + (script ? 0 : (cells - width) / 2), y);
          if (glyph != 0) line.glyph(glyph, script, at);
          else line.text(QString(c), script, at);
        }
      }
      col += static_cast<int>(n);
      i += n;
    }
  }
  flush();
  GridText out(painter);
  line.draw(out, painter);
}

namespace {

std::size_t texts_flowed = 0;

// The advances of a font's characters, each measured once: a long text of
// few characters (a heading of one character repeated) would otherwise
// measure the same glyph again and again, each time from the font file
// at the large sizes of headings.
class Advances {
 public:
  explicit Advances(const QFont& font) : metrics_(font) {}
  double of(QChar c) {
    auto it = known_.constFind(c.unicode());
    if (it != known_.constEnd()) return *it;
    const double a = metrics_.horizontalAdvance(c);
    known_.insert(c.unicode(), a);
    return a;
  }

 private:
  QFontMetricsF metrics_;
  QHash<char16_t, double> known_;
};

}  // namespace

std::size_t flowed_texts() { return texts_flowed; }

std::vector<FlowLine> flow_text(const StyledText& text, const QFont& font, double width) {
  ++texts_flowed;
  QFont small(font);
  small.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * kScriptSize + 0.5)));
  Advances base_advances(font), small_advances(small);
  std::vector<FlowLine> lines(1);
  for (const Run& r : text.runs()) {
    const bool script = r.script != Script::Normal;
    Advances& advances = script ? small_advances : base_advances;
    const QString s = display_text(r.text);
    FlowFragment frag;
    frag.font = script ? small : font;
    frag.rise = rise_of(r.script) * font.pixelSize();
    frag.x = lines.back().width;
    for (QChar c : s) {
      const double a = advances.of(c);
      if (lines.back().width + a > width && lines.back().width > 0) {
        if (!frag.text.isEmpty()) lines.back().fragments.push_back(frag);
        lines.emplace_back();
        frag.text.clear();
        frag.x = 0;
      }
      frag.text += c;
      lines.back().width += a;
    }
    if (!frag.text.isEmpty()) lines.back().fragments.push_back(frag);
  }
  return lines;
}

void draw_flow_line(QPainter& painter, const FlowLine& line, double x, double baseline) {
  for (const FlowFragment& f : line.fragments) {
    painter.setFont(f.font);
    painter.drawText(QPointF(x + f.x, baseline + f.rise), f.text);
  }
}

}  // namespace qdx::view
