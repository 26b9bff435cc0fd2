// The viewer's two faces: a proportional CJK font for titles and headings,
// and a fixed-pitch CJK font for forms, text pages and drawing texts, whose
// half-width advance is one column of a CP932 byte.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reader/markup.h"

namespace qdx::view {

struct ViewerFonts {
  QFont proportional;
  QFont fixed;
};

// The fonts, looked up once; a missing face is said once on the error
// stream and the closest installed one serves.
const ViewerFonts& viewer_fonts();

// The font files a PDF may take glyphs from: every face fontconfig offers,
// since a character the viewer's fonts lack is drawn from whichever face
// has it. A PDF is never written over one of them.
const std::vector<std::string>& font_files();

QFont sized(const QFont& font, double pixels, bool bold = false);

// The sign shown for a character no face can show: 〓, the usual sign of a
// character a font lacks.
constexpr char16_t kMissingCharacter = 0x3013;

// The character CP932 bytes (one character's) are shown as: "?" for a
// control byte (below 0x20, and DEL), so that nothing is silently dropped;
// 〓 for bytes that are no CP932 character, for a user-defined character
// (lead bytes 0xF0 to 0xF9), which has no standard glyph, and for a
// character no installed face has.
QChar cp932_char(std::string_view bytes);
// Whether cp932_char shows those bytes as 〓 for want of a glyph (not a 〓
// of the text's own).
bool shown_as_missing(std::string_view bytes);
// How many characters of CP932 text are shown as 〓 for want of a glyph.
std::size_t missing_characters(std::string_view cp932);

// CP932 bytes as text for the screen, each character as cp932_char shows
// it.
QString display_text(std::string_view cp932);

// How a character of the grid is drawn: a glyph of a face (0 the fixed
// font; a character it lacks comes from whichever face has it) and how
// many of its ems the glyph advances; and how much it covers, which is
// what drawing it costs on a screen: the length of its outline in ems
// (along its control points, a little more than the curves), and the area
// of its box in square ems.
struct GridGlyph {
  int face = 0;
  quint32 glyph = 0;
  double advance = 0;
  float outline = 0;
  float box = 0;
};
const GridGlyph& grid_glyph(QChar c);
// The box, in square ems, of a glyph of a face that grid_glyph gave; 1 for
// any other.
float grid_glyph_box(int face, quint32 glyph);
// The faces grid glyphs come from, at a size of 1000 pixels.
QRawFont grid_face(int face);

}  // namespace qdx::view
