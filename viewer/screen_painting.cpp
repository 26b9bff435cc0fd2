#include "viewer/screen_painting.h"

#include <QPaintEngine>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "viewer/reader/work_meter.h"

namespace qdx::view {

namespace {

// Tens of nanoseconds. A glyph costs its call's share and a little more on
// its own. A screen draws a glyph of a font in a transformation (its zoom,
// turn and stretch) once, at some 45 ns a pixel of its outline, and keeps
// it, for eight transformations of a font at most; a glyph it keeps costs
// about 10 ns a pixel of outline, and half a nanosecond a pixel of its box
// blended. A glyph larger than a screen keeps is filled as an outline each
// time: 50 to 300 ns a pixel of outline and about 2 ns a pixel of its box.
constexpr double kGlyph = 20;
constexpr double kNewOutline = 4.5, kKeptOutline = 1, kKeptBox = 0.05;
constexpr double kFilledOutline = 20, kFilledBox = 0.2;
constexpr std::size_t kKeptTransformations = 8;
// A straight stroke 10 to 40 ns a pixel of its length, dashed up to 80; a
// circle or an arc in a wide pen up to 160, dashed 500.
constexpr double kLine = 4, kDashedLine = 8;
constexpr double kCurve = 16, kDashedCurve = 50;
// A picture scaled smoothly into its box: 1 to 1.5 ns a pixel.
constexpr double kArea = 0.2;
// No charge of one item is larger: past it the page stops anyway.
constexpr double kMostCharged = 1e15;

// The glyphs a screen keeps drawn while the page being charged is painted,
// as far as the charges tell them apart: by font (a face at a size) and
// transformation, and the transformations of each font. Past as many
// glyphs as a page usually draws of its own each further one counts as
// drawn anew.
class KeptGlyphs {
 public:
  bool kept(int face, double pixels, quint32 glyph, const QTransform& t) {
    if (first_paintings() != page_) {
      glyphs_.clear();
      transformations_.clear();
      page_ = first_paintings();
    }
    std::vector<QTransform>& known = transformations_[{face, pixels}];
    const auto same = [&](const QTransform& k) {
      return k.m11() == t.m11() && k.m12() == t.m12() && k.m21() == t.m21() && k.m22() == t.m22();
    };
    auto it = std::find_if(known.begin(), known.end(), same);
    if (it == known.end()) {
      if (known.size() == kKeptTransformations) return false;
      known.push_back(t);
      it = known.end() - 1;
    }
    if (glyphs_.size() == kRemembered) return false;
    const std::uint64_t key = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(static_cast<float>(pixels))) << 32) ^
                              (static_cast<std::uint64_t>(face & 0xFF) << 24) ^
                              (static_cast<std::uint64_t>(it - known.begin()) << 20) ^ (glyph & 0xFFFFF);
    return !glyphs_.insert(key).second;
  }

 private:
  static constexpr std::size_t kRemembered = 65536;
  std::unordered_set<std::uint64_t> glyphs_;
  std::map<std::pair<int, double>, std::vector<QTransform>> transformations_;
  std::size_t page_ = 0;
};

// The page being painted: its painter's coordinates at its start, and the
// part of the device the painting exposes (none: all of it).
bool page_painting = false;
std::size_t pages_begun = 0;
QTransform page_inverse;
QRectF exposed_device;
bool exposing = false;

// The scale of a transformation along its longer axis.
double axis_scale(const QTransform& t) {
  return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

void charge(double cost) {
  if (!(cost > 0)) return;
  charge_work(Work::Screen, static_cast<std::size_t>(std::ceil(std::min(cost, kMostCharged))));
}

}  // namespace

ScreenPage::ScreenPage(const QPainter& painter)
    : page_before_(page_inverse),
      exposed_before_(exposed_device),
      exposing_before_(exposing),
      painting_before_(page_painting) {
  if (!page_painting) ++pages_begun;
  page_painting = true;
  page_inverse = painter.worldTransform().inverted();
  // A window paints what it exposes (its paint event's region, which Qt
  // sets as the clip of the system); a PDF or a printer, everything.
  const QPaintEngine* engine = painter.paintEngine();
  const QRegion clip = engine && engine->type() == QPaintEngine::Raster ? engine->systemClip() : QRegion();
  exposing = !clip.isEmpty();
  exposed_device = exposing ? QRectF(clip.boundingRect()) : QRectF();
}

ScreenPage::~ScreenPage() {
  page_inverse = page_before_;
  exposed_device = exposed_before_;
  exposing = exposing_before_;
  page_painting = painting_before_;
}

double screen_pixels(const QPainter& painter) {
  const double scale = screen_charged();
  if (!page_painting || scale <= 0) return 0;
  return axis_scale(painter.worldTransform() * page_inverse) * scale;
}

void charge_screen_glyph(const QPainter& painter, const GridGlyph& glyph, int face, double pixels) {
  const double em = pixels * screen_pixels(painter);
  if (em <= 0) return;
  static KeptGlyphs kept;
  const QTransform t = painter.worldTransform() * page_inverse;
  const double outline = glyph.outline * em, box = glyph.box * em * em;
  const double largest = screen_charged();
  if (!screen_keeps(t * QTransform::fromScale(largest, largest), pixels))
    charge(kGlyph + kFilledOutline * outline + kFilledBox * box);
  else
    charge(kGlyph + (kept.kept(face, pixels, glyph.glyph, t) ? kKeptOutline : kNewOutline) * outline + kKeptBox * box);
}

void charge_screen_stroke(double length, bool curved, bool dashed) {
  charge(length * (curved ? (dashed ? kDashedCurve : kCurve) : (dashed ? kDashedLine : kLine)));
}

void charge_screen_area(double pixels) { charge(pixels * kArea); }

void charge_screen_text(const QPainter& painter, const QString& text, double pixels) {
  if (screen_pixels(painter) <= 0) return;
  for (QChar c : text) charge_screen_glyph(painter, grid_glyph(c), kProportionalFace, pixels);
}

bool exposed(const QPainter& painter, const QRectF& box) {
  if (!exposing) return true;
  // A line's box has no width or height: a few pixels round it count,
  // and its pen's.
  return painter.deviceTransform().mapRect(box).adjusted(-4, -4, 4, 4).intersects(exposed_device);
}

bool screen_keeps(const QTransform& t, double pixels) {
  // Read once, as Qt reads it.
  static const double largest = [] {
    const int asked = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
    return asked ? asked : kLargestKeptGlyph;
  }();
  return t.isAffine() && pixels * pixels * std::fabs(t.determinant()) <= largest * largest;
}

namespace {

bool on_raster(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster;
}

}  // namespace

bool outline_glyphs(const QPainter& painter, double em) {
  return on_raster(painter) && !screen_keeps(painter.deviceTransform(), em);
}

bool screen_keeps_glyphs(const QPainter& painter, double em) {
  return on_raster(painter) && screen_keeps(painter.deviceTransform(), em);
}

std::size_t paintings_begun() { return pages_begun; }

}  // namespace qdx::view
