// Picture files whose cost lies outside their pixels, and documents that
// draw them, for the viewer's tests (small) and benchmark (at the size of
// the budgets): files named with an extension that says nothing of what
// they hold, icons whose entry understates the picture they hold, PNGs
// carrying compressed text, PNGs of 16-bit samples, damaged files. Needs
// Qt's image writers (no application object).
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace qdx::view::testing {

// A PNG chunk of that type and data, with its check sum.
std::string png_chunk_bytes(const std::string& type, const std::string& data);

// The PNG Qt's writer makes of `image`: 16-bit samples for the 64-bit and
// 16-bit grey formats.
std::string png_of(const QImage& image);

// `png` with `chunks` put in after its header chunk.
std::string with_chunks_after_header(const std::string& png, const std::string& chunks);

// A zTXt chunk holding `inflated` bytes of one letter (which deflate to
// about a thousandth of that) under `keyword`.
std::string ztxt_chunk(const std::string& keyword, std::size_t inflated);

// An icon file of one entry that says 1 × 1 and holds `picture` (a PNG).
std::string icon_holding(const std::string& picture);

// A picture of side × side in one colour (a flat picture compresses to a
// few bytes a row).
QImage flat_picture(int side, QImage::Format format);

// A report of one drawing for each list of picture names, each picture in
// a box of its own; returns the report's name ("01PICS.PDT").
std::string write_picture_drawings(const std::string& folder, const std::vector<std::vector<std::string>>& drawings);

// Writes `bytes` as the file `name` in `folder`.
void write_picture_file(const std::string& folder, const std::string& name, const std::string& bytes);

}  // namespace qdx::view::testing
