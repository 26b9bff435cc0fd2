// The pictures a document draws, held to the run's budgets of decoded
// pixels and of pictures drawn (document_budget.h). A picture is measured
// by what it decodes to: by the header of its image where the format has
// one (PNG, BMP, JPEG, GIF and the like), otherwise decoded, not by what
// its file's header says (an icon's entry, for one, may give a size far
// below that of the image it holds), with its decoder held to the room
// left, so that measuring a picture never makes one larger than the budget
// allows. A drawing whose pictures
// would take the run past a budget is not drawn, marked with why, and named
// in the warnings. A picture is decoded once and kept while it is drawn
// again (picture_cache.h), within a bound of bytes; a picture is measured
// without being kept. A JPEG of more scans
// than any encoder writes is not decoded at all (jpeg_scans.h): it is drawn
// as a damaged picture is, a frame with a note.
#pragma once

#include <QImage>
#include <cstddef>
#include <set>
#include <string>

#include "viewer/reader/composed_document.h"

namespace qdx::view {

void budget_pictures(ComposedDocument& document);

// A picture file decoded with its decoder held to `max_pixels` (at four
// bytes a pixel) and to kMaxPictureSide a side; a null image when it cannot
// be decoded within them or at all, or is a JPEG of more than kMaxJpegScans
// scans. The picture kept from an earlier decoding of the file as it
// stands, within the same pixels, is given again without decoding it.
QImage decode_picture(const std::string& path, std::size_t max_pixels);

// How many times the process has handed a picture file to Qt's decoder.
std::size_t pictures_decoded();

// While one stands, decode_picture keeps what it decodes
// only for the files among `paths`. A PDF or a print paints each page once:
// a picture it draws once is not drawn again, and its memory serves the
// next picture instead. (The window keeps every picture: it paints its page
// again and again.)
class KeepOnlyPictures {
 public:
  explicit KeepOnlyPictures(std::set<std::string> paths);
  ~KeepOnlyPictures();
  KeepOnlyPictures(const KeepOnlyPictures&) = delete;
  KeepOnlyPictures& operator=(const KeepOnlyPictures&) = delete;

 private:
  std::set<std::string> paths_;
  const std::set<std::string>* before_;
};

}  // namespace qdx::view
