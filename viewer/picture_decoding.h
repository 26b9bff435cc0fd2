// Decoding a picture file, the one place where a file is handed to a
// decoder: the picture it may make is known before the decoder runs (its
// header's size, at the bytes a pixel its decoder makes), the decoder is
// held to it, and a picture larger than it is not taken. A PNG's decoder
// reads the stream without its text chunks (png_chunks.h). What is decoded
// is kept at eight bits a channel: a picture of 16-bit samples, which Qt
// decodes to eight bytes a pixel (two for grey), is turned in place into
// four (one), so that what a picture holds is what its pixels count for.
// The work of a decoding (its pixels, and the bytes a PNG's image data
// inflates to) is charged to the meter of the page being painted
// (work_meter.h).
#pragma once

#include <QImage>
#include <cstddef>

#include "viewer/picture_file.h"
#include "viewer/picture_header.h"

namespace qdx::view {

// The picture of an open file whose header was read without a fault
// (`header.unreadable` empty); a null image when the decoder fails or
// makes more than the header said.
QImage decode_within_header(PictureFile& file, const PictureHeader& header);

// How many times the process has handed a picture file to a decoder.
std::size_t pictures_decoded();

// `image` at eight bits a channel, turned in place where it has more.
void keep_eight_bits(QImage& image);

}  // namespace qdx::view
