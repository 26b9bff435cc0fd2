// Where text sits in the layer's controls and pictures. The screens were laid
// out for the 9-point Japanese UI fonts, whose line is as high as the font's
// size (a 9-point line is 12 pixels, 180 twips) with the baseline at 86 % of
// it. The installed Noto CJK fonts set their lines 1.45 times the size apart
// with the baseline at 1.16 times it, so text placed by Qt's own metrics sits
// three or four pixels lower than the layouts expect and loses its
// descenders, underscores and lower lines in the controls sized for the
// 9-point UI fonts. Every text of the layer is therefore placed in their
// line box: labels, buttons, frames, tabs, grid cells and picture text alike.
// For platform/ui only (it includes Qt).
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace qdx::ui {

// The line box of a font: the distance from line to line and from the top
// of a line to its baseline, in pixels of `device` (96 per inch without one).
struct LineBox {
  double height = 0;
  double ascent = 0;
};
LineBox line_box(const QFont& font, const QPaintDevice* device = nullptr);

// Draws `text` in `rect`, each line as draw_text_line does, with Qt's
// alignment and text flags (AlignLeft,
// AlignRight, AlignHCenter, AlignTop, AlignVCenter, AlignBottom,
// TextWordWrap, TextWrapAnywhere, TextShowMnemonic, TextHideMnemonic, TextDontClip) in the
// painter's font and pen, one line box per line. "\n" breaks a line. Text is
// clipped at the rectangle's sides; a line box may reach half a line above
// and below it, so that the ink of a line box that just fits stays whole.
// A wrapped text breaks, as the screens' texts were written to break, at blanks and beside
// full-width characters, never inside a run such as "(kN/m)" or "1172.800";
// with TextWrapAnywhere beside TextWordWrap, a run wider than the whole
// rectangle (a long path) goes on on the next line from where the line is
// full, or from after a "/" near there.
// With `elide` other than Qt::ElideNone a line wider than the rectangle is
// shortened with "…" instead of being cut at the side.
void draw_text_in_line_boxes(QPainter& painter, const QRect& rect, int flags, const QString& text,
                             Qt::TextElideMode elide = Qt::ElideNone);

// The width of one line of text as the layer draws it (in pixels of
// `device`), and the drawing of such a line from its left end on its
// baseline in the painter's font and pen. Half-width characters take the
// width the layouts assume (a digit half the font's size wide) where the installed
// face draws them wider.
double text_width(const QString& text, const QFont& font, const QPaintDevice* device = nullptr);
void draw_text_line(QPainter& painter, const QString& text, double x, double baseline);

// Set (true) on a label that ends a text too long for it in "…" (the panels
// of the status bar): it shows its text shortened, not cut.
inline constexpr const char* kElidedTextProperty = "qdx_elided_text";

// The lines draw_text_in_line_boxes makes of `text` in `width` pixels (of
// `device`, 96 per inch without one).
QStringList text_lines(const QFont& font, int width, int flags, const QString& text,
                       const QPaintDevice* device = nullptr);

}  // namespace qdx::ui
