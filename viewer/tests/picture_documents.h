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

// The PNG Qt's writer makes of `image`: 16-bit samples for the 64-bit and
// 16-bit grey formats.
std::string png_of(const QImage& image);

// `png` with `chunks` put in after its header chunk.
std::string with_chunks_after_header(const std::string& png, const std::string& chunks);

// A zTXt chunk holding `inflated` bytes of one letter (which deflate to
// about a thousandth of that) under `keyword`.
std::string ztxt_chunk(const std::string& keyword, std::size_t inflated);

// A picture of side × side in one colour (a flat picture compresses to a
// few bytes a row).
QImage flat_picture(int side, QImage::Format format);

// A report of one drawing for each list of picture names, each picture in
// a box of its own; returns the report's name ("01PICS.PDT").
std::string write_picture_drawings(const std::string& folder, const std::vector<std::vector<std::string>>& drawings);

// Writes `bytes` as the file `name` in `folder`.
void write_picture_file(const std::string& folder, const std::string& name, const std::string& bytes);

// The JPEG Qt's writer makes of a flat picture of side × side, progressive
// (ten scans: some 10 KB for 8000 × 8000); `damaged`, its second scan names
// a component its frame has not, which its decoder finds only after the
// first scan.
std::string flat_progressive_jpeg(int side, bool damaged = false);

// The documents the viewer's benchmark times at the size of the budgets
// (80 million pixels), each returning its report's name:
// four flat progressive JPEGs of 8000 × 8000 named ".X" in one drawing;
std::string write_unnamed_jpegs(const std::string& folder);
// one such file under eight hard-linked names in one drawing;
std::string write_linked_jpeg(const std::string& folder);
// four such files damaged, a drawing each;
std::string write_damaged_jpegs(const std::string& folder);
// an icon whose entry says 1 × 1 holding a grey PNG of 8000 × 8000, named
// ".X", in four drawings;
std::string write_icon_of_large_png(const std::string& folder);
// `files` PNGs of 1 × 1, each with `chunks` zTXt chunks of 7.9 MB
// inflated (7.7 KB written; the PNG library inflates a chunk up to 8 MB),
// in one drawing;
std::string write_text_chunk_pngs(const std::string& folder, int files, int chunks);
// two PNGs of 16-bit samples of 5600 × 5600 in one drawing.
std::string write_sixteen_bit_pngs(const std::string& folder);

}  // namespace qdx::view::testing
