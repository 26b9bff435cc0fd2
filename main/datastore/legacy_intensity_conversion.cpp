// User-set intensities of versions 2200 to 3999: one table of front bands
// and a bottom uplift per case, spread over the check points. The current
// model holds the bands per face and an uplift per check point.
#include <string>

#include "main/datastore/older_data.h"
#include "platform/text/fields.h"

namespace qdx::data {
namespace {

constexpr int kFront = 0;
constexpr int kBottom = 0;
constexpr int kSeaSide = 0;
constexpr int kUpper = 0;
constexpr int kLower = 1;
constexpr int kPushSide = 0;

const char* const kNotice =
    "【強度入力】\n"
    "   Molvane Ver2より各検討点の揚圧力を設定する仕様となります。\n\n"
    "   揚圧力用SW、前面波圧より揚圧力強度を設定しましたが数値を見直して下さい。";

void copy_front_bands(const LegacyIntensity& legacy, PressureIntensity& c) {
  c.band_count[kFront] = legacy.band_count;
  for (int r = 0; r < legacy.band_count && r < kIntensityRows; ++r) {
    c.band_level[kFront][r] = legacy.band_level[r];
    c.band_intensity[kFront][r] = legacy.band_intensity[r];
  }
}

// The uplift at `level` from the first band whose lower end is not above
// it; 0 at or above the top of the first band and below every band.
double interpolated_uplift(const DesignData& d, const LegacyIntensity& legacy, double level) {
  const int bands = std::min<int>(legacy.band_count, kIntensityRows);
  if (bands > 0 && level >= legacy.band_level[0][kUpper]) return 0;
  for (int r = 0; r < bands; ++r) {
    const double lu = legacy.band_level[r][kUpper], ll = legacy.band_level[r][kLower];
    if (level < ll) continue;
    // A band without height has no gradient: the file cannot be used.
    if (ll == lu) throw text::ReadFailure("band " + std::to_string(r) + " has equal upper and lower levels");
    const double iu = legacy.band_intensity[r][kUpper], il = legacy.band_intensity[r][kLower];
    return funMarume(rounding_settings(d), iu + (il - iu) / (ll - lu) * (level - lu), 0.001, 0);
  }
  return 0;
}

void spread_uplift(DesignData& d, const LegacyIntensity& legacy, PressureIntensity& c) {
  const int points = std::min<int>(d.conditions.check_point_count, kCheckPoints);
  for (int p = 0; p < points; ++p) {
    double& uplift = c.point_uplift[p][kBottom][kSeaSide];
    uplift = 0;
    const double mode = legacy.uplift_mode;
    if (mode == 0 || (mode != 1 && p == points - 1))
      uplift = legacy.uplift_value;
    else
      uplift = interpolated_uplift(d, legacy, d.check_points[p].front_toe[1]);
  }
}

}  // namespace

void subConvYoatsuVer2(DesignData& data, MessageSink& messages) {
  IntensityData& t = data.intensity;
  for (int c = 0; c < kUsedIntensityCases; ++c)
    copy_front_bands(t.legacy_intensity_table[c], t.wave_intensity_table[c]);
  for (int c = 0; c < kUsedIntensityCases; ++c)
    spread_uplift(data, t.legacy_intensity_table[c], t.wave_intensity_table[c]);
  for (int slot = 0; slot < kTideSlots; ++slot)
    if (data.conditions.case_switches[slot][kTsunami][kPushSide] == kCaseStudied)
      t.tsunami_intensity_table[2 * slot] = t.wave_intensity_table[2 * slot];
  messages.show(MessageIcon::Information, kApplicationTitle, kNotice);
}

}  // namespace qdx::data
