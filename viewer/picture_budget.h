// The pictures a document draws, held to the run's budgets of decoded
// pixels and of pictures drawn (document_budget.h). A picture is measured
// by its header alone, once a file (picture_header.h), never by decoding
// it: the size a format's header gives is what its decoder makes, and the
// decoder is held to it where the picture is drawn (picture_decoding.h).
// A drawing whose pictures would take the run past a budget is not drawn,
// marked with why, and named in the warnings. A picture that cannot be
// drawn (no such file, a file that cannot be read, of a format the viewer
// does not read, damaged, larger than kMaxPictureSide a side, a JPEG of
// more scans than any encoder writes) counts no pixels, is drawn as a
// frame saying so, and is named in the warnings once a document for each
// file and reason. A picture is decoded once and kept while it is drawn
// again (picture_cache.h), within a bound of bytes; a picture is measured
// without being kept.
#pragma once

#include <QImage>
#include <cstddef>
#include <set>
#include <string>

#include "viewer/picture_decoding.h"
#include "viewer/reader/composed_document.h"

namespace qdx::view {

void budget_pictures(ComposedDocument& document);

// A picture file decoded within its header, when that is within
// `max_pixels`; a null image when it is not, cannot be drawn or does not
// decode. The picture kept from an earlier decoding of the file as it
// stands, within the same pixels, is given again without decoding it. A
// file whose header was read but whose decoding failed is named once on
// the error stream, as the warnings of a document are: only its decoding
// tells that.
QImage decode_picture(const std::string& path, std::size_t max_pixels);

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
