#include "viewer/jpeg_scans.h"

#include <algorithm>
#include <cstring>

namespace qdx::view {

namespace {

constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

// Markers that carry no segment for this walk: TEM, the reserved ones
// below the frame markers (which the library refuses, or discards while it
// looks for a restart marker), RST0 to RST7, and a second SOI (refused).
bool carries_nothing(unsigned char code) { return code < 0xC0 || (code >= 0xD0 && code <= 0xD8); }

}  // namespace

void JpegScanCount::marker(unsigned char code) {
  if (code == kEndOfImage) {
    state_ = State::End;
    return;
  }
  if (carries_nothing(code)) {
    state_ = State::Data;
    return;
  }
  if (code == kStartOfScan) ++scans_;
  state_ = scans_ > stop_after ? State::End : State::LengthHigh;
}

bool JpegScanCount::feed(std::string_view bytes) {
  std::size_t at = 0;
  const std::size_t size = bytes.size();
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  while (at < size) {
    switch (state_) {
      case State::First:
        state_ = byte(at++) == 0xFF ? State::Second : State::NoJpeg;
        break;
      case State::Second:
        state_ = byte(at++) == 0xD8 ? State::Data : State::NoJpeg;
        break;
      case State::NoJpeg:
      case State::End: return false;
      case State::Data: {
        // Scan data and whatever stands between segments, up to a 0xFF.
        const void* ff = std::memchr(bytes.data() + at, 0xFF, size - at);
        if (!ff) return true;
        at = static_cast<std::size_t>(static_cast<const char*>(ff) - bytes.data()) + 1;
        state_ = State::Marker;
        break;
      }
      case State::Marker: {
        const unsigned char code = byte(at++);
        if (code == 0xFF) break;  // fill before a marker
        if (code == 0x00) {       // a stuffed data byte
          state_ = State::Data;
          break;
        }
        marker(code);
        break;
      }
      case State::LengthHigh:
        length_high_ = byte(at++);
        state_ = State::LengthLow;
        break;
      case State::LengthLow: {
        const std::size_t length = length_high_ << 8 | byte(at++);
        // A length below its own two bytes is taken as no content, as the
        // library skips such a segment.
        segment_left_ = length > 2 ? length - 2 : 0;
        state_ = segment_left_ > 0 ? State::Segment : State::Data;
        break;
      }
      case State::Segment: {
        const std::size_t skip = std::min(segment_left_, size - at);
        at += skip;
        segment_left_ -= skip;
        if (segment_left_ == 0) state_ = State::Data;
        break;
      }
    }
  }
  return state_ != State::NoJpeg && state_ != State::End;
}

std::size_t count_jpeg_scans(std::string_view bytes, std::size_t stop_after) {
  JpegScanCount count;
  count.stop_after = stop_after;
  count.feed(bytes);
  return count.is_jpeg() ? count.scans() : 0;
}

}  // namespace qdx::view
