// Painting on a screen: what rasterizing an item costs there, charged to
// the meter of a page a window paints (work_meter.h), and which items the
// window's painting exposes at all.
//
// What an item costs on a screen grows with what it covers, in the pixels
// of the window's largest zoom: a glyph with its outline (the edges its
// rasterizer walks) and its box (the pixels it blends), much more where it
// is drawn as a filled outline (larger than the glyphs a screen keeps
// drawn, screen_keeps); a stroke with its length, more for a curve; a picture
// with its area. The weights are tens of nanoseconds as measured on a
// Release build at their worst: a glyph as intricate as 鬱, a wide or dashed
// pen, a picture scaled smoothly.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <cstddef>

#include "viewer/fonts.h"

namespace qdx::view {

// Glyphs up to this many pixels high (by the mean of a stretched glyph's
// sides) are drawn once for a size and kept by a screen (Qt's cache of
// glyphs), larger ones are filled as outlines each time: the latter cost
// far more, and many of them in one run more than each on its own. Qt's
// default, which QT_MAX_CACHED_GLYPH_SIZE may change (screen_keeps).
constexpr double kLargestKeptGlyph = 64;
// The face charge_screen_text counts a proportional text's glyphs in.
constexpr int kProportionalFace = -1;

// A page being painted, from its start, when its painter stands in the
// page's twips: what the painter draws is measured against it, and what
// the window exposes of the page is known while it stands.
class ScreenPage {
 public:
  explicit ScreenPage(const QPainter& painter);
  ~ScreenPage();
  ScreenPage(const ScreenPage&) = delete;
  ScreenPage& operator=(const ScreenPage&) = delete;

 private:
  QTransform page_before_;
  QRectF exposed_before_;
  bool exposing_before_, painting_before_;
};

// The screen pixels, at the window's largest zoom, that a unit of the
// painter's present coordinates takes along its longer axis; 0 while no
// screen is charged (screen_charged()), or no page is being painted.
double screen_pixels(const QPainter& painter);
// The charges, for the page painted, of a glyph of a font (a face at
// `pixels` of the painter's present coordinates), drawn anew or kept by the
// screen; of a stroke of `length` pixels of the largest zoom (`curved`: of
// a circle or an arc; `dashed`); of an area of `pixels` of it; and of a
// text's glyphs in the proportional face, measured by the fixed face's,
// which cover about what its own do. Nothing while no screen is charged.
void charge_screen_glyph(const QPainter& painter, const GridGlyph& glyph, int face, double pixels);
void charge_screen_stroke(double length, bool curved, bool dashed);
void charge_screen_area(double pixels);
void charge_screen_text(const QPainter& painter, const QString& text, double pixels);

// Whether `box` (in the painter's present coordinates) lies where the
// painting shows anything: on a screen, in the part of the page the window
// exposes; on a PDF or a printer, always. What is not exposed need not be
// drawn; it is charged all the same, as a painting at another place may
// show it.
bool exposed(const QPainter& painter, const QRectF& box);

// Whether a screen keeps the glyphs of a font `pixels` high that it draws
// in the transformation `t` (its device's): Qt's raster engine keeps them
// when its FreeType fonts can draw them so, that is for a zoom, a stretch
// and a turn but not a shear, and when `pixels` times the square root of
// the determinant of `t` (the mean of the glyph's sides on the device) is
// at most kLargestKeptGlyph, or the size QT_MAX_CACHED_GLYPH_SIZE sets.
// Else it fills each glyph's outline whenever it draws it.
bool screen_keeps(const QTransform& t, double pixels);

// Whether glyphs `em` units of the painter high are drawn on a screen as
// filled outlines, which the painter then takes one at a time.
bool outline_glyphs(const QPainter& painter, double em);
// Whether a screen keeps glyphs `em` units of the painter high drawn, once
// it has drawn them: in Qt's caches of the font they are drawn in, for as
// long as that font lives.
bool screen_keeps_glyphs(const QPainter& painter, double em);

// How many paintings of pages (ScreenPage) have begun: what a painting
// uses is told from what earlier ones used by it.
std::size_t paintings_begun();

}  // namespace qdx::view
