// The pictures of the toolbar buttons and the screen bar: small glyphs drawn
// by the program itself, so that no image file has to be installed.
#pragma once

#include <string>

#include "platform/ui/basics.h"

namespace qdx::app {

// A 20 x 20 picture with `glyph` (one or two characters) on a coloured tile.
ui::Picture glyph_picture(const std::string& glyph, ui::Color tile);

}  // namespace qdx::app
