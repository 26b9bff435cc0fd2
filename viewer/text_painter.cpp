#include "viewer/text_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "viewer/fonts.h"
#include "viewer/reader/work_meter.h"
#include "viewer/screen_painting.h"

namespace qdx::view {

namespace {

constexpr double kScriptSize = 0.7;
constexpr double kSuperRise = -0.38;

double rise_of(Script s) { return s == Script::Super ? kSuperRise : s == Script::Sub ? kSubscriptDrop : 0; }

// The pixel size of a font of `pixels`, as sized() makes it.
double whole_pixels(double pixels) { return pixels < 1 ? 1 : static_cast<int>(pixels + 0.5); }

// A face at a size.
struct FontKey {
  int face = 0;
  double pixels = 0;
  auto operator<=>(const FontKey&) const = default;
};

// The fonts of grid glyphs, by face and size, each made from the face's own
// font when a page first asks for it and kept for the whole run, of every
// document, within kKeptFonts and kKeptScreenBytes: a drawing's texts come
// in any number of sizes, and the window paints them again and again. A
// page pays for each font it uses at its first painting, whether it was
// made then or kept from before; a later painting finds it kept, or makes
// it again once others took its place, which costs no more than the page
// paid.
static_assert(kKeptFonts > kMaxPageWork / work_weight(Work::Font));

// What a screen keeps of a font, as measured of Qt 6.4's raster engine with
// FreeType fonts (the offscreen platform's windows and X11's alike, the
// heap's growth within a tenth of it): for each transformation it is drawn
// in, some 3.5 KB once
// anything is, and for each glyph about 100 bytes and a byte (eight-bit
// coverage) for each pixel of the glyph's box; for at most ten
// transformations, the least lately used given up for another.
constexpr std::size_t kTransformationBytes = 3584;
constexpr double kGlyphBytes = 100;
constexpr std::size_t kScreenTransformations = 10;

// The glyphs of a font a screen keeps drawn in one transformation.
struct ScreenGlyphs {
  double m11 = 0, m12 = 0, m21 = 0, m22 = 0;
  std::unordered_set<quint32> glyphs;
  std::size_t bytes = kTransformationBytes;
};

struct KeptFont {
  FontKey key;
  QRawFont font;
  std::vector<ScreenGlyphs> screen;  // the latest used last
  std::size_t screen_bytes = 0;
  std::size_t painting = 0;  // paintings_begun() when it was last used
};

class SizedFonts {
 public:
  KeptFont& font(const FontKey& key) {
    if (auto it = index_.find(key); it != index_.end()) {
      kept_.splice(kept_.begin(), kept_, it->second);
      kept_.front().painting = paintings_begun();
      return kept_.front();
    }
    QRawFont made = grid_face(key.face);
    made.setPixelSize(key.pixels);
    ++made_;
    kept_.push_front(KeptFont{key, std::move(made), {}, 0, paintings_begun()});
    index_[key] = kept_.begin();
    keep_within_bounds();
    return kept_.front();
  }

  // `glyphs` of `font` drawn on a screen by a painter in `t`, which keeps
  // them.
  void drawn_on_screen(KeptFont& font, const QList<quint32>& glyphs, const QTransform& t) {
    std::vector<ScreenGlyphs>& all = font.screen;
    auto same = [&](const ScreenGlyphs& s) {
      return s.m11 == t.m11() && s.m12 == t.m12() && s.m21 == t.m21() && s.m22 == t.m22();
    };
    auto it = std::find_if(all.begin(), all.end(), same);
    if (it == all.end()) {
      if (all.size() == kScreenTransformations) {
        font.screen_bytes -= all.front().bytes;
        screen_bytes_ -= all.front().bytes;
        all.erase(all.begin());
      }
      all.push_back(ScreenGlyphs{t.m11(), t.m12(), t.m21(), t.m22(), {}, kTransformationBytes});
      font.screen_bytes += kTransformationBytes;
      screen_bytes_ += kTransformationBytes;
    } else {
      std::rotate(it, it + 1, all.end());
    }
    ScreenGlyphs& kept = all.back();
    // The pixels the screen keeps of an em square drawn so, a pixel more
    // each way for its edges: turned or sheared, the image of a glyph is
    // the box round its turned outline, which the box round the turned em
    // square overstates about as much as the square's own area understates
    // it; the mean of the two.
    const double pixels = font.key.pixels;
    const double area = (pixels * std::sqrt(std::fabs(t.determinant())) + 1) * (pixels * std::sqrt(std::fabs(t.determinant())) + 1);
    const double box = (pixels * (std::fabs(t.m11()) + std::fabs(t.m21())) + 1) *
                       (pixels * (std::fabs(t.m12()) + std::fabs(t.m22())) + 1);
    const double em_square = (area + box) / 2;
    std::size_t added = 0;
    for (quint32 glyph : glyphs)
      if (kept.glyphs.insert(glyph).second)
        added += static_cast<std::size_t>(kGlyphBytes + grid_glyph_box(font.key.face, glyph) * em_square);
    kept.bytes += added;
    font.screen_bytes += added;
    screen_bytes_ += added;
    keep_within_bounds();
  }

  std::size_t made() const { return made_; }
  std::size_t kept() const { return kept_.size(); }
  std::size_t screen_bytes() const { return screen_bytes_; }
  void bound_screen_bytes(std::size_t bytes) {
    screen_bound_ = bytes;
    keep_within_bounds();
  }
  void clear() {
    index_.clear();
    kept_.clear();
    screen_bytes_ = 0;
  }

 private:
  // The least lately used first, past the bound of fonts, and past the
  // bound of a screen's glyphs as long as one is kept that the painting
  // under way has not used.
  void keep_within_bounds() {
    while (kept_.size() > kKeptFonts ||
           (screen_bytes_ > screen_bound_ && !kept_.empty() && kept_.back().painting != paintings_begun())) {
      screen_bytes_ -= kept_.back().screen_bytes;
      index_.erase(kept_.back().key);
      kept_.pop_back();
    }
  }

  std::list<KeptFont> kept_;  // the latest used first
  std::map<FontKey, std::list<KeptFont>::iterator> index_;
  std::size_t made_ = 0;
  std::size_t screen_bytes_ = 0;
  std::size_t screen_bound_ = kKeptScreenBytes;
};

SizedFonts& sized_fonts() {
  static SizedFonts fonts;
  return fonts;
}

// The fonts the page being charged has used, each paid for once.
void charge_font(const FontKey& key) {
  static std::set<FontKey> used;
  static std::size_t page = 0;
  if (!charging()) return;
  if (first_paintings() != page) {
    used.clear();
    page = first_paintings();
  }
  if (used.insert(key).second) charge_work(Work::Font, 1);
}

KeptFont& font_of(const FontKey& key) {
  charge_font(key);
  return sized_fonts().font(key);
}

// The glyphs of a line handed to the painter: those of one font together
// for as long as nothing else comes between them. On a screen glyphs drawn
// as filled outlines go one at a time: filled together, many such glyphs
// cost far more than each on its own. What the window does not expose is
// not drawn.
class GridText {
 public:
  explicit GridText(QPainter& painter) : painter_(painter) {}
  ~GridText() { flush(); }
  GridText(const GridText&) = delete;
  GridText& operator=(const GridText&) = delete;

  void glyph(const FontKey& key, quint32 glyph, QPointF at) {
    if (key != key_) {
      flush();
      key_ = key;
    }
    glyphs_.push_back(glyph);
    at_.push_back(at);
  }
  void flush() {
    if (glyphs_.isEmpty()) return;
    charge_work(Work::Call, 1);
    KeptFont& font = font_of(key_);
    if (exposed(painter_, bounds())) {
      if (outline_glyphs(painter_, key_.pixels)) {
        for (qsizetype k = 0; k < glyphs_.size(); ++k) draw(font.font, glyphs_.mid(k, 1), at_.mid(k, 1));
      } else {
        draw(font.font, glyphs_, at_);
        if (screen_keeps_glyphs(painter_, key_.pixels))
          sized_fonts().drawn_on_screen(font, glyphs_, painter_.deviceTransform());
      }
    }
    glyphs_.clear();
    at_.clear();
  }

 private:
  void draw(const QRawFont& font, const QList<quint32>& glyphs, const QList<QPointF>& at) {
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(at);
    painter_.drawGlyphRun(QPointF(0, 0), run);
  }
  // Where the glyphs stand: from their base lines up an em, and down by a
  // third of one, an em to the right of the last.
  QRectF bounds() const {
    double left = at_.front().x(), right = left, top = at_.front().y(), bottom = top;
    for (const QPointF& p : at_) {
      left = std::min(left, p.x());
      right = std::max(right, p.x());
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
    const double em = key_.pixels;
    return QRectF(QPointF(left, top - em), QPointF(right + em, bottom + em / 3));
  }

  QPainter& painter_;
  FontKey key_{-1, 0};
  QList<quint32> glyphs_;
  QList<QPointF> at_;
};

// A line changes between the fonts at most this often in any report the
// system writes (a subscript or superscript now and then): its glyphs go
// out in their order, a call for each change. A line that changes more
// often goes out in one call for each font, so that it costs what its
// characters cost.
constexpr int kMostCallsInOrder = 24;

// A text of more glyphs than this (a drawing's text may hold a file's
// length of them) goes out this many at a time, so that what it keeps of
// them while it is drawn stays small.
constexpr std::size_t kGlyphsAtOnce = 4096;

// What a line of the grid draws, in the order of its columns: glyphs at
// their places, each of a face at a size: the fixed font's in its size or
// in the size of scripts, a glyph made smaller to fit its columns, a
// character the fixed font lacks from the face that has it.
class GridLineDrawing {
 public:
  explicit GridLineDrawing(const FontKey& base) : base_(base) {}

  // Blanks before the first character a line shows and after its last
  // draw nothing and read as nothing: they are left out.
  void glyph(const FontKey& key, quint32 glyph, QPointF at, bool blank = false) {
    if (blank && glyphs_.empty() && !drawn_) return;
    glyphs_.push_back(Placed{key, glyph, blank, at});
  }
  std::size_t size() const { return glyphs_.size(); }

  // Hands the glyphs placed so far to `out`, in order or, past
  // kMostCallsInOrder, one font after the other (the fixed font's own size
  // first); `last`: the line's last glyphs, after which blanks are left out.
  void draw(GridText& out, bool last) {
    if (last)
      while (!glyphs_.empty() && glyphs_.back().blank) glyphs_.pop_back();
    drawn_ = drawn_ || !glyphs_.empty();
    if (calls() <= kMostCallsInOrder) {
      for (const Placed& g : glyphs_) out.glyph(g.key, g.glyph, g.at);
    } else {
      std::vector<FontKey> keys{base_};
      for (const Placed& g : glyphs_)
        if (std::find(keys.begin(), keys.end(), g.key) == keys.end()) keys.push_back(g.key);
      for (const FontKey& key : keys)
        for (const Placed& g : glyphs_)
          if (g.key == key) out.glyph(g.key, g.glyph, g.at);
    }
    glyphs_.clear();
  }

 private:
  struct Placed {
    FontKey key;
    quint32 glyph;
    bool blank;
    QPointF at;
  };

  // The calls the line takes in order.
  int calls() const {
    int n = 0;
    for (std::size_t k = 0; k < glyphs_.size(); ++k)
      if (k == 0 || glyphs_[k].key != glyphs_[k - 1].key) ++n;
    return n;
  }

  FontKey base_;
  std::vector<Placed> glyphs_;
  bool drawn_ = false;  // some of the line was handed out already
};

}  // namespace

std::size_t grid_fonts_made() { return sized_fonts().made(); }
std::size_t grid_fonts_kept() { return sized_fonts().kept(); }
std::size_t grid_fonts_screen_bytes() { return sized_fonts().screen_bytes(); }
void give_up_grid_fonts() { sized_fonts().clear(); }
void bound_grid_fonts_screen_bytes(std::size_t bytes) { sized_fonts().bound_screen_bytes(bytes); }

void draw_grid_text(QPainter& painter, const StyledText& text, double x, double baseline, double column, double em) {
  const FontKey base{0, whole_pixels(em)};
  const double small_pixels = whole_pixels(em * kScriptSize);
  GridText out(painter);
  GridLineDrawing line(base);
  // A run of characters as wide as their columns stands where a text of
  // them would: each glyph after the one before it, as far as that one's
  // advance in its own face.
  std::vector<const GridGlyph*> run;
  std::vector<bool> run_blank;
  std::vector<quint32> run_glyphs;
  std::vector<QPointF> advances;
  int run_column = 0;
  auto flush = [&]() {
    if (run.empty()) return;
    const QPointF start(x + run_column * column, baseline);
    // The last glyph's advance places nothing.
    advances.assign(run.size(), QPointF());
    bool one_face = true;
    for (const GridGlyph* g : run) one_face = one_face && g->face == run.front()->face;
    if (one_face) {
      run_glyphs.clear();
      for (const GridGlyph* g : run) run_glyphs.push_back(g->glyph);
      if (run.size() > 1)
        font_of(FontKey{run.front()->face, base.pixels})
            .font.advancesForGlyphIndexes(run_glyphs.data(), advances.data(), static_cast<int>(run.size() - 1),
                                     QRawFont::SeparateAdvances);
    } else {
      for (std::size_t k = 0; k + 1 < run.size(); ++k)
        font_of(FontKey{run[k]->face, base.pixels})
            .font.advancesForGlyphIndexes(&run[k]->glyph, &advances[k], 1, QRawFont::SeparateAdvances);
    }
    double along = 0;
    for (std::size_t k = 0; k < run.size(); ++k) {
      line.glyph(FontKey{run[k]->face, base.pixels}, run[k]->glyph, QPointF(start.x() + along, start.y()), run_blank[k]);
      along += advances[k].x();
    }
    run.clear();
    run_blank.clear();
  };
  // A glyph laid out is charged then, so that the page's share is looked
  // at glyph by glyph (next_part); a blank before the first glyph is never
  // drawn.
  bool begun = false;
  auto charge_glyph = [&](const GridGlyph& g, double pixels, bool blank) {
    begun = begun || !blank;
    if (!begun) return;
    charge_work(Work::Glyph, 1);
    // What it covers on a screen, when one is charged.
    if (!blank) charge_screen_glyph(painter, g, g.face, pixels);
  };
  int col = 0;
  for (const Run& r : text.runs()) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      if (!next_part()) {
        // The page's share ran out in this text: what is laid out is drawn.
        flush();
        line.draw(out, true);
        return;
      }
      const std::size_t n = cp932_char_length(r.text, i);
      const QChar c = cp932_char(r.text.substr(i, n));
      const GridGlyph& g = grid_glyph(c);
      const double cells = static_cast<double>(n) * column;
      if (r.script == Script::Normal && std::fabs(g.advance * em - cells) < 0.02 * em) {
        if (run.empty()) run_column = col;
        run.push_back(&g);
        run_blank.push_back(c == u' ');
        charge_glyph(g, base.pixels, c == u' ');
      } else if (c != u' ') {
        flush();
        const bool script = r.script != Script::Normal;
        const double pixels = script ? small_pixels : base.pixels;
        const double width = g.advance * (script ? em * kScriptSize : em);
        const double left = x + col * column;
        const double y = baseline + rise_of(r.script) * em;
        if (width > cells && width > 0) {
          // Made smaller to fit its columns: a byte that is no character,
          // shown as 〓 in one column, among them.
          line.glyph(FontKey{g.face, pixels * cells / width}, g.glyph, QPointF(left, y));
          charge_glyph(g, pixels * cells / width, false);
        } else {
          // A script character stands at the start of its columns, against
          // the character it belongs to; others are centred.
          line.glyph(FontKey{g.face, pixels}, g.glyph, QPointF(left + (script ? 0 : (cells - width) / 2), y));
          charge_glyph(g, pixels, false);
        }
      }
      col += static_cast<int>(n);
      i += n;
      if (run.size() + line.size() >= kGlyphsAtOnce) {
        flush();
        line.draw(out, false);
      }
    }
  }
  flush();
  line.draw(out, true);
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
    const double em = f.font.pixelSize();
    const QPointF at(x + f.x, baseline + f.rise);
    if (exposed(painter, QRectF(at.x(), at.y() - em, line.width - f.x + em, em * 4 / 3))) {
      painter.setFont(f.font);
      painter.drawText(at, f.text);
    }
    charge_work(Work::Call, 1);
    charge_work(Work::Glyph, static_cast<std::size_t>(f.text.size()));
    charge_screen_text(painter, f.text, em);
  }
}

}  // namespace qdx::view
