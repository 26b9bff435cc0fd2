// The scans of a JPEG file, counted as the JPEG library reads them, before
// the file is handed to Qt's decoder. A progressive JPEG is decoded scan by
// scan, each scan over every block of the components it names, so that
// decoding costs scans × pixels; and a scan may be a few bytes ("end of
// band" runs over every block), so that a file of 100 KB can hold 8,000 of
// them. The count bounds that work where the pixel budget cannot.
//
// The file is walked marker by marker, as the library finds them: bytes up
// to a 0xFF are skipped (the entropy-coded data of a scan, or garbage the
// library also skips), 0xFF bytes that fill up to a marker are swallowed,
// 0xFF 0x00 is a stuffed data byte, not a marker; restart markers and every
// marker below 0xC0 (which the library ignores or discards without a
// length) carry nothing; every other marker carries a segment whose length
// (its first two bytes, themselves counted) is skipped, as the library
// skips or reads it; a start-of-scan marker counts one scan; the
// end-of-image marker ends the file, as does its last byte. Where the
// library would stop at an error this walk goes on, so that it never
// counts fewer scans than the library would decode. The bytes are taken
// as they come, in pieces of any size, and nothing is read outside them.
#pragma once

#include <cstddef>
#include <string_view>

namespace qdx::view {

// More scans than any encoder writes: libjpeg's own progression makes ten
// for a colour picture and eighteen for a CMYK one, and optimising encoders
// a few more; past this the file is refused as damaged.
constexpr std::size_t kMaxJpegScans = 100;

class JpegScanCount {
 public:
  // Takes the next bytes of the file; false once nothing after them can
  // change the answer (no JPEG, its end marker, or `stop_after` scans
  // counted).
  bool feed(std::string_view bytes);

  // The file starts with the start-of-image marker, as a file Qt's JPEG
  // decoder reads must: only then are scans counted.
  bool is_jpeg() const { return state_ != State::NoJpeg && state_ != State::First && state_ != State::Second; }
  std::size_t scans() const { return scans_; }

  // Past this many scans the count stops (the answer is "more").
  std::size_t stop_after = kMaxJpegScans;

 private:
  enum class State { First, Second, NoJpeg, Data, Marker, LengthHigh, LengthLow, Segment, End };
  void marker(unsigned char code);

  State state_ = State::First;
  std::size_t scans_ = 0;
  unsigned length_high_ = 0;
  std::size_t segment_left_ = 0;
};

// The scans of a whole file's bytes, at most `stop_after` + 1; 0 when it is
// no JPEG.
std::size_t count_jpeg_scans(std::string_view bytes, std::size_t stop_after = kMaxJpegScans);

}  // namespace qdx::view
