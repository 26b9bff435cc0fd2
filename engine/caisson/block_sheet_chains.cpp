/*
 * Draws dimension chains as line and text records on a block sheet. put_chain_x and put_chain_y
 * draw the end ticks and the chain line, then hand the segments to put_dim_chain, which adds inner
 * ticks and one length label per segment. Each label is placed by place_label from the room its
 * neighbours leave.
 */
#include "engine/caisson/block_sheet_chains.h"

#include <cmath>
#include <string>

#include "engine/caisson/block_views.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

// Room beside a label that is not limited by a neighbour.
constexpr long long kOpenRoom = 200;

enum class Place { Centred, FromNearTick, ToFarTick };

// Where a label of width tw goes along a segment of width w, from the room
// the neighbouring segments leave.
Place place_label(long long w, long long tw, long long next, long long prev, long long next2, long long prev2) {
  // With kDimUnit 50 the margin is 25. A five-character label such as "1.500" is 125 wide, so a
  // 100-wide segment with 300 of room toward the next tick gets FromNearTick.
  const long long margin = dim_offset(0.5);
  if (w > tw) return Place::Centred;
  if (next > tw + margin) return Place::FromNearTick;
  if (prev > tw + margin) return Place::ToFarTick;
  // Neither side alone is wide enough, but both neighbours together leave room for the label to
  // stay centred.
  if (next + prev - w > tw) return Place::Centred;
  // Otherwise the label leans toward the side whose second neighbour leaves more room, and stays
  // centred when both are equal.
  if (prev2 > next2) return Place::ToFarTick;
  if (prev2 < next2) return Place::FromNearTick;
  return Place::Centred;
}

void put_dim_chain(const ChainSheet& k, bool vertical, int start, int level, const std::vector<double>& v,
                   int alternation) {
  const int n = static_cast<int>(v.size());
  const int tick = dim_offset(0.2), above = dim_offset(0.4), below = dim_offset(1.4);
  auto width = [&](int i) -> long long { return k.unit(v[i] * k.s); };
  int side = 1;
  int near = start;  // the last tick passed
  double sum = 0;
  // Each tick's position comes from the running sum, so truncation does not build up along the
  // chain. A segment of zero or negative length adds to the sum but gets no tick or label.
  for (int i = 0; i < n; ++i) {
    sum += v[i];
    if (v[i] <= 0) continue;
    const long long w = width(i);
    const double run = std::trunc(sum * k.s);
    const int far = k.unit(vertical ? start - run : start + run);
    // No tick after the last segment, since put_chain_x and put_chain_y draw the end ticks.
    if (i != n - 1) {
      if (vertical) put_line(k.f, level - tick, far, level + tick, far, 0, 2);
      else put_line(k.f, far, level - tick, far, level + tick, 0, 2);
    }
    const std::string label = text::sj_format("%1.3f", v[i]);
    // Each character is taken as half a unit wide.
    const long long tw = static_cast<long long>(label.size()) * static_cast<int>(kDimUnit) / 2;
    const long long next = i == n - 1 ? w + kOpenRoom : w + width(i + 1);
    const long long prev = i <= 1 ? w + kOpenRoom : w + width(i - 1);
    const long long next2 = i >= n - 2 ? w + kOpenRoom : w + width(i + 2);
    const long long prev2 = i <= 2 ? w + kOpenRoom : w + width(i - 2);
    const Place place = place_label(w, tw, next, prev, next2, prev2);
    long long along = 0;
    if (!vertical) {
      along = place == Place::Centred ? (static_cast<long long>(near) + far) / 2 - tw / 2
              : place == Place::FromNearTick ? near
                                              : far - tw;
    } else {
      // Vertical labels run upward in decreasing y, so their offsets from the ticks take the
      // opposite sign from horizontal ones.
      along = place == Place::Centred ? (static_cast<long long>(near) + far) / 2 + tw / 2
              : place == Place::FromNearTick ? near
                                              : far + tw;
    }
    const int a = k.unit(static_cast<double>(along));
    const int across = side == 1 ? level - above : level + below;
    const int size = static_cast<int>(kDimUnit);
    if (vertical) put_text(k.f, across, a, size, size, label, TextForm::Upright);
    else put_text(k.f, a, across, size, size, label, TextForm::Flat);
    // With alternation 1 the side stays 1, and every label goes above (left). With -1 it flips
    // after each drawn segment.
    side *= alternation;
    near = far;
  }
}

double total(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return sum;
}

}  // namespace

int dim_offset(double multiple) { return static_cast<int>(multiple * kDimUnit); }

int ChainSheet::unit(double value) const {
  int out = 0;
  if (!to_drawing_int(std::trunc(value), out)) refuse_block_drawing(slot);
  return out;
}

void put_dim_chain_x(const ChainSheet& k, int x, int y, const std::vector<double>& lengths, int alternation) {
  put_dim_chain(k, false, x, y, lengths, alternation);
}

void put_dim_chain_y(const ChainSheet& k, int x, int y, const std::vector<double>& lengths, int alternation) {
  put_dim_chain(k, true, y, x, lengths, alternation);
}

void put_chain_x(const ChainSheet& k, int x0, int level, int a, int b, const std::vector<double>& lengths,
                 int alternation) {
  const int x1 = k.unit(x0 + std::trunc(total(lengths) * k.s));
  put_line(k.f, x0, a, x0, b, 0, 2);
  put_line(k.f, x1, a, x1, b, 0, 2);
  put_line(k.f, x0, level, x1, level, 0, 2);
  put_dim_chain_x(k, x0, level, lengths, alternation);
}

void put_chain_y(const ChainSheet& k, int y0, int level, int a, int b, const std::vector<double>& lengths,
                 int alternation) {
  // Vertical chains run upward, so the far end is y0 minus the scaled total.
  const int y1 = k.unit(y0 - std::trunc(total(lengths) * k.s));
  put_line(k.f, a, y0, b, y0, 0, 2);
  put_line(k.f, a, y1, b, y1, 0, 2);
  put_line(k.f, level, y0, level, y1, 0, 2);
  put_dim_chain_y(k, level, y0, lengths, alternation);
}

}  // namespace qdx::engine
