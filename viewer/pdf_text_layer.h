// The text layer of the PDFs the viewer writes. Qt's PDF writer names each
// embedded glyph by the lowest code point the font maps to it, and the CJK
// fonts share glyphs between code points: the glyphs of many ideographs are
// also the Kangxi radicals' (U+2F00…), the blank's is also the tab's, "〈"'s
// is also U+2329's. Copied or searched, "入力" would read "⼊⼒". Every text
// the viewer draws comes from CP932, so each such code point is rewritten
// to the CP932 character that the font draws with the same glyph.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <cstddef>

#include "platform/fs/safe_replace.h"

namespace qdx::view {

// For one font: the code points outside CP932 (and the control
// characters) that share their glyph with a CP932 character, and that
// character.
QHash<char16_t, char16_t> shared_glyph_characters(const QFont& font);

// Rewrites those code points in the uncompressed ToUnicode maps of the PDF
// written in `file`, in place (four hex digits for four: no length or
// offset changes), without holding the PDF: the font dictionaries are found
// reading it `chunk` bytes at a time, each map through the PDF's cross-
// reference table, and only the maps are read and written back.
void mend_text_layer(fs::ReplacementFile& file, std::size_t chunk = std::size_t{1} << 20);

}  // namespace qdx::view
