// Progressive JPEG pictures for the viewer's tests and benchmark: a picture
// as Qt's writer makes it progressive (libjpeg's usual progression: ten
// scans for a colour picture), with empty scans spliced in before its end.
// An empty scan is a scan of the luma's AC coefficients 1 to 63 whose data
// is only runs of empty blocks ("EOB runs") over every block: a few bytes
// that make the decoder walk every block of the picture once more, while
// the picture stays as it was. A file of 100 KB can so hold thousands of
// scans, each as costly to decode as a real one.
#pragma once

#include <string>

namespace qdx::view::testing {

// The scans of a colour picture Qt's writer makes progressive.
constexpr int kWrittenScans = 10;

// A progressive JPEG of side × side pixels (a pattern of smooth colours)
// with `extra_scans` empty scans spliced in before its end: it holds
// kWrittenScans + extra_scans scans and decodes to the picture without
// them. Needs Qt's JPEG plugin (no application object).
std::string progressive_jpeg(int side, int extra_scans);

// A report of one drawing of `count` picture records, each naming one
// progressive JPEG of side × side pixels with `extra_scans` empty scans
// ("P.JPG"), or with `each_its_own` a file of its own of that picture
// ("P0.JPG", "P1.JPG" …), in a grid across the sheet. Returns the
// report's file name.
std::string write_progressive_pictures(const std::string& folder, int count, int side, int extra_scans,
                                       bool each_its_own = false);

}  // namespace qdx::view::testing
