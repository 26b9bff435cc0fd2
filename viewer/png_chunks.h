// The chunks of a PNG stream, walked without inflating anything: its
// header chunk (the size and depth of the picture it decodes to), its
// image data and its end, each chunk's length held to the bytes there are.
// The same walk gives the stream the decoder is fed: every chunk but the
// text chunks (tEXt, zTXt, iTXt). PNG's decoder inflates a compressed text
// chunk whole and keeps the texts with the picture, so that a picture of
// one pixel may carry a gigabyte of text the pixel budget never sees; the
// viewer shows none of it, so the decoder never gets it.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstdint>

namespace qdx::view {

struct PngLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bit_depth = 0;    // of a sample: 1, 2, 4, 8 or 16
  int colour_type = 0;  // 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha
};

// The PNG stream between `start` and `end` of `device`: true when it is a
// whole one (the signature, the header chunk first with a size and depth
// PNG allows, image data, the end chunk within the bytes, every chunk
// named in letters), with its header in `layout`. With `kept`, the stream
// without its text chunks is appended there, as far as it was read; without
// it, the chunks' data is passed over, not read.
bool walk_png(QIODevice& device, qint64 start, qint64 end, PngLayout& layout, QByteArray* kept = nullptr);

// The eight bytes a PNG stream begins with.
bool is_png_signature(const QByteArray& bytes);

}  // namespace qdx::view
