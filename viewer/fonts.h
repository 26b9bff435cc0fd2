// The viewer's two faces: a proportional CJK font for titles and headings,
// and a fixed-pitch CJK font for forms, text pages and drawing texts, whose
// half-width advance is one column of a CP932 byte.
#pragma once

#include <QFont>
#include <QString>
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

// CP932 bytes as text for the screen: control bytes become "?", so that
// nothing is silently dropped.
QString display_text(std::string_view cp932);

// How many columns the fixed font's glyph of a character takes, as a
// fraction of its em: 0.5 for a half-width glyph, 1 for a full-width one.
double fixed_advance(QChar c);
double fixed_advance(const QString& grapheme);

}  // namespace qdx::view
