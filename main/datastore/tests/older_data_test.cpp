// Conversions of older data: the predecessor's data sets (values in tf,
// tf/m2 and tf/m3, layers stored top down), the weight classes of files
// before 3000 and the user-set intensities of versions 2200 to 3999.
#include "main/datastore/older_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "main/datastore/block_file.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::new_document;
using testing::RecordingSink;

constexpr double kClose = 1e-9;

// The predecessor's values, chosen so that every rounding rule shows.
std::unique_ptr<DesignData> predecessor_document() {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  c.water_unit_weight = 1.03;
  c.safety_factors.sf_toe_pressure = {40, 30, 55};
  c.wave_period = {9, 1, 2, 3, 4, 5, 6, 7};
  c.absorber_mode = 1;
  c.common_lambda_factors = {0.8, 0.5, 0.3};
  c.wave_length_input[2] = 1;
  c.wave_length[2] = 120;
  c.safety_factors.sf_bearing_clay = {1.2, 1.3, 1.4};
  GroundSection& g = d->ground.sections[0];
  g.subsoil_unit_weight = {1.8, 1.0};
  g.cover_unit_weight = {1.9, 1.1};
  g.rubble_unit_weight = {1.8, 1.0};
  g.scp_pile_unit_weight = 1.0;
  g.clay_cohesion = 2.5;
  g.clay_cohesion_gradient = 0.1;
  d->check_points[4].backfill_values[3] = 1.8;
  d->check_points[4].backfill_values[4] = 1.0;

  BlockRecord& caisson = d->blocks.block_table[0];
  caisson.block_type = 2;
  caisson.caisson.specific_weights = {2.45, 1.45, 0, 0, 0, 0, 0};
  caisson.caisson.layer_count = 2;
  caisson.caisson.layer_names[0] = "L0";
  caisson.caisson.layer_names[1] = "L1";
  // Layer 0 sand (not above 2.0), layer 1 concrete.
  caisson.caisson.layer_wet[0] = 1.8, caisson.caisson.layer_submerged[0] = 1.0, caisson.caisson.layer_saturated[0] = 2.0;
  caisson.caisson.layer_wet[1] = 2.3, caisson.caisson.layer_submerged[1] = 1.3, caisson.caisson.layer_saturated[1] = 6.0;
  caisson.caisson.layer_thickness[0][0] = 1.5;
  caisson.caisson.layer_thickness[1][0] = 2.0;
  BlockRecord& polygon = d->blocks.block_table[1];
  polygon.block_type = 0;
  polygon.polygon.specific_weights = {2.3, 1.3, 2.3, 0, 0, 0, 0};
  BlockRecord& light = d->blocks.block_table[2];
  light.block_type = 1;
  light.polygon.specific_weights = {2.0, 1.0, 2.0, 0, 0, 0, 0};  // 2.0 is not above 2.0
  BlockRecord& absorber = d->blocks.block_table[3];
  absorber.block_type = 4;
  absorber.absorber.specific_weights = {2.3, 1.3, 0, 0, 0, 0, 0};
  absorber.absorber.weight = 30;
  BlockRecord& catalogue = d->blocks.block_table[4];
  catalogue.block_type = 8;
  catalogue.catalogue_block.specific_weights = {2.3, 1.3, 0, 0, 0, 0, 0};
  return d;
}

// Writes the ".MJK", ".MBK" and ".MKT" of `d` into `folder` as "old".
void write_predecessor(const TempFolder& folder, const DesignData& d) {
  folder.write("old.MJK", testing::conditions_text(d, 1000));
  text::FieldWriter blocks;
  write_blocks_as(blocks, d, 1000);
  folder.write("old.MBK", blocks.bytes());
  RecordingSink sink;
  auto copy = std::make_unique<DesignData>(d);
  ASSERT_TRUE(subWriteDataFiles(*copy, folder.file("new"), 0, folder.path(), sink));
  std::filesystem::rename(folder.file("new.MK2"), folder.file("old.MKT"));
}

// Hand-worked: 2.45 × 9.81 = 24.0345 and 1.45 × 9.81 = 14.2245 to 0.1;
// 1.8, 1.0, 2.0 × 9.8 = 17.64, 9.8, 19.6 to 1; 40 × 9.81 = 392.4 to 1;
// 2.5 × 9.80665 = 24.516625 to 0.001; water 10.1, not 1.03 × 9.8.
TEST(PredecessorData, LoadsInKilonewtons) {
  TempFolder folder;
  write_predecessor(folder, *predecessor_document());
  auto d = new_document();
  RecordingSink sink;
  ASSERT_TRUE(subReadDataFiles(*d, folder.file("old.MJK"), folder.file("old"), sink));
  EXPECT_TRUE(sink.messages.empty());
  const ConditionsData& c = d->conditions;
  EXPECT_EQ(c.water_unit_weight, 10.1);
  EXPECT_NEAR(c.safety_factors.sf_toe_pressure[0], 392, kClose);
  EXPECT_NEAR(c.safety_factors.sf_toe_pressure[1], 294, kClose);  // 294.3: a 1130 file keeps its own
  EXPECT_EQ(c.safety_factors.sf_toe_pressure[2], 400);             // not in the file, not converted
  const GroundSection& g = d->ground.sections[0];
  EXPECT_NEAR(g.subsoil_unit_weight[0], 18, kClose);
  EXPECT_NEAR(g.subsoil_unit_weight[1], 10, kClose);
  EXPECT_NEAR(g.cover_unit_weight[0], 19, kClose);  // 18.62; a 1130 file keeps its cover
  EXPECT_NEAR(g.cover_unit_weight[1], 11, kClose);  // 10.78
  EXPECT_NEAR(g.scp_pile_unit_weight, 10, kClose);
  EXPECT_NEAR(g.clay_cohesion, 24.517, kClose);
  EXPECT_NEAR(g.clay_cohesion_gradient, 0.981, kClose);  // 0.980665
  EXPECT_NEAR(d->check_points[4].backfill_values[3], 18, kClose);
  EXPECT_NEAR(d->check_points[4].backfill_values[4], 10, kClose);

  const CaissonBlockData& k = d->blocks.block_table[0].caisson;
  EXPECT_NEAR(k.specific_weights[0], 24.0, kClose);
  EXPECT_NEAR(k.specific_weights[1], 14.2, kClose);
  EXPECT_EQ(k.layer_names[0], "L0");  // a 1130 file keeps its layer order
  EXPECT_NEAR(k.layer_wet[0], 18, kClose);
  EXPECT_NEAR(k.layer_submerged[0], 10, kClose);
  EXPECT_NEAR(k.layer_saturated[0], 20, kClose);
  EXPECT_NEAR(k.layer_wet[1], 22.6, kClose);      // 22.563
  EXPECT_NEAR(k.layer_saturated[1], 58.9, kClose);  // 58.86, tested on the wet value
  const auto& p = d->blocks.block_table[1].polygon.specific_weights;
  EXPECT_NEAR(p[0], 22.6, kClose);
  EXPECT_NEAR(p[1], 12.8, kClose);  // 12.753
  EXPECT_NEAR(p[2], 22.6, kClose);
  const auto& light = d->blocks.block_table[2].polygon.specific_weights;
  EXPECT_NEAR(light[0], 20, kClose);  // 19.6, not 19.62 to 0.1
  EXPECT_NEAR(light[1], 10, kClose);
  const AbsorberBlockData& a = d->blocks.block_table[3].absorber;
  EXPECT_NEAR(a.specific_weights[0], 22.6, kClose);
  EXPECT_NEAR(a.weight, 294.3, kClose);
  EXPECT_EQ(d->blocks.block_table[4].catalogue_block.specific_weights[0], 2.3);  // catalogue blocks: untouched

  // The steps of every predecessor file up to 1130.
  EXPECT_EQ(c.wave_period, (TideRow<double>{9, 9, 9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(c.common_lambda_factors, (std::array<double, 3>{0.8, 0, 0.8}));
  EXPECT_EQ(c.wave_length_input[2], 0);
  EXPECT_EQ(c.wave_length[2], 0);
  EXPECT_EQ(c.safety_factors.sf_bearing_clay[0], 1.5);
  EXPECT_EQ(c.safety_factors.sf_bearing_clay[1], 1.5);
  // Weight classes are told before the units change: tf values are "other".
  EXPECT_EQ(d->blocks.block_table[1].polygon.weight_class, 3);
  EXPECT_EQ(d->blocks.block_table[1].polygon.weight_length, 1.0);
}

// A version-1120 caisson with layers L0 and L1: the order is reversed and
// each new room-0 thickness is the old saturated value (the level of the
// layer's bottom) less the old thickness of the layer that moved there.
TEST(PredecessorData, Version1120ReversesTheLayersAndTakesTheSubsoil) {
  auto d = predecessor_document();
  CaissonBlockData& k = d->blocks.block_table[0].caisson;
  k.layer_thickness[0][1] = 7;  // other rooms are not touched
  subConvOldData(*d, 1120);
  EXPECT_EQ(k.layer_names[0], "L1");
  EXPECT_EQ(k.layer_names[1], "L0");
  EXPECT_DOUBLE_EQ(k.layer_thickness[0][0], 6.0 - 2.0);
  EXPECT_DOUBLE_EQ(k.layer_thickness[1][0], 2.0 - 1.5);
  EXPECT_EQ(k.layer_thickness[0][1], 7);
  EXPECT_EQ(k.layer_wet[0], 2.3);
  EXPECT_EQ(k.layer_saturated[0], 2.3);
  EXPECT_EQ(k.layer_submerged[0], 1.3);
  EXPECT_EQ(k.layer_wet[1], 1.8);
  EXPECT_EQ(k.layer_saturated[1], 1.8);
  EXPECT_EQ(d->blocks.block_table[1].polygon.specific_weights[2], 2.3);
  EXPECT_EQ(d->ground.sections[0].cover_unit_weight, (Pair{1.8, 1.0}));
  EXPECT_EQ(d->conditions.safety_factors.sf_toe_pressure, (SafetyRow{40, 40, 55}));
  EXPECT_EQ(d->conditions.wave_period[7], 9);  // and the 1130 group
}

TEST(PredecessorData, TsunamiValuesStayAndVersion2000IsUntouched) {
  auto d = predecessor_document();
  d->conditions.absorber_mode = 2;
  subConvOldData(*d, 1130);
  EXPECT_EQ(d->conditions.common_lambda_factors, (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(d->ground.sections[0].cover_unit_weight, (Pair{1.9, 1.1}));

  // The tsunami value of the toe pressure is not converted.
  subConvSiUnits(*d);
  EXPECT_NEAR(d->conditions.safety_factors.sf_toe_pressure[0], 392, kClose);
  EXPECT_EQ(d->conditions.safety_factors.sf_toe_pressure[2], 55);
  EXPECT_EQ(d->conditions.safety_factors.sf_bearing_clay[2], 1.4);

  auto e = predecessor_document();
  auto before = std::make_unique<DesignData>(*e);
  subConvOldData(*e, 2000);
  EXPECT_EQ(e->conditions.wave_period, before->conditions.wave_period);
  EXPECT_EQ(e->conditions.common_lambda_factors, before->conditions.common_lambda_factors);
  EXPECT_EQ(e->blocks.block_table[0], before->blocks.block_table[0]);
}

struct ClassCase {
  double saturated, wet, submerged;
  int16_t expected;
};

TEST(WeightClasses, FromTheThreeUnitWeights) {
  for (ClassCase c : {ClassCase{24.0, 24.0, 13.9, 0}, ClassCase{22.6, 22.6, 12.5, 1}, ClassCase{20.0, 18.0, 10.0, 2},
                      ClassCase{18.0, 18.0, 10.0, 3}, ClassCase{22.60009, 22.6, 12.49991, 1},
                      ClassCase{22.6002, 22.6, 12.5, 3}, ClassCase{0, 0, 0, 3}})
    EXPECT_EQ(funGetGmtp(c.saturated, c.wet, c.submerged), c.expected) << c.saturated << " " << c.submerged;
}

// Polygons take saturated from element 2, caissons their weight in air for
// both; layers below the count get theirs; wave-absorbing blocks class 1.
TEST(WeightClasses, OfBlocksAndLayers) {
  auto d = new_document();
  BlocksData& b = d->blocks;
  b.block_table[0].block_type = 2;  // 24.0 / 13.9 by default
  b.block_table[0].caisson.weight_class = 3;
  b.block_table[0].caisson.layer_count = 1;
  b.block_table[0].caisson.layer_saturated[0] = 20, b.block_table[0].caisson.layer_wet[0] = 18;
  b.block_table[0].caisson.layer_submerged[0] = 10;
  b.block_table[0].caisson.layer_saturated[1] = 20, b.block_table[0].caisson.layer_wet[1] = 18;
  b.block_table[0].caisson.layer_submerged[1] = 10;
  b.block_table[1].block_type = 0;
  b.block_table[1].polygon.specific_weights = {18, 10, 20, 0, 0, 0, 0};
  b.block_table[2].block_type = 1;
  b.block_table[2].polygon.specific_weights = {18, 10, 18, 0, 0, 0, 0};
  b.block_table[3].block_type = 4;
  b.block_table[3].absorber.weight_class = 2;
  b.block_table[4].block_type = 8;
  b.block_table[4].catalogue_block.weight_class = 0;
  b.block_table[5].polygon.specific_weights = {18, 10, 20, 0, 0, 0, 0};  // an empty slot
  subConvBlkGmtp(*d);
  EXPECT_EQ(b.block_table[0].caisson.weight_class, 0);
  EXPECT_EQ(b.block_table[0].caisson.layer_weight_class[0], 2);
  EXPECT_EQ(b.block_table[0].caisson.layer_weight_class[1], 0);  // beyond the count
  EXPECT_EQ(b.block_table[1].polygon.weight_class, 2);
  EXPECT_EQ(b.block_table[2].polygon.weight_class, 3);
  EXPECT_EQ(b.block_table[3].absorber.weight_class, 1);
  EXPECT_EQ(b.block_table[4].catalogue_block.weight_class, 1);
  EXPECT_EQ(b.block_table[5].polygon.weight_class, -1);

  auto e = new_document();
  e->blocks.block_table[1] = b.block_table[2];
  e->blocks.block_table[1].polygon.weight_class = 1;
  block_file_fixups(*e, 3000);  // a version-3000 file keeps every class
  EXPECT_EQ(e->blocks.block_table[1].polygon.weight_class, 1);
}

// Three check points; legacy case 0 one band from 5.0 (intensity 20.0)
// down to -5.0 (40.0): I = 20 + (40 - 20) / (-5 - 5) × (L - 5), so the toes
// at -2, 0 and -4 get 34, 30 and 38.
std::unique_ptr<DesignData> legacy_intensities(double uplift_mode, double uplift_value = 0) {
  auto d = new_document();
  d->conditions.intensity_input = 1;
  d->conditions.check_point_count = 3;
  const double toes[] = {-2.0, 0.0, -4.0};
  for (int p = 0; p < 3; ++p) d->check_points[p].front_toe[1] = toes[p];
  LegacyIntensity& l = d->intensity.legacy_intensity_table[0];
  l.band_count = 1;
  l.band_level[0] = {5.0, -5.0};
  l.band_intensity[0] = {20.0, 40.0};
  l.uplift_mode = uplift_mode;
  l.uplift_value = uplift_value;
  return d;
}

double uplift(const DesignData& d, int c, int p) { return d.intensity.wave_intensity_table[c].point_uplift[p][0][0]; }

const char* const kNotice =
    "【強度入力】\n   Molvane Ver2より各検討点の揚圧力を設定する仕様となります。\n\n"
    "   揚圧力用SW、前面波圧より揚圧力強度を設定しましたが数値を見直して下さい。";

TEST(LegacyIntensities, UpliftIsInterpolatedAtTheFrontToes) {
  struct Case {
    double mode, value;
    double expected[3];
  };
  for (Case c : {Case{1, 12, {34, 30, 38}}, Case{2, 12, {34, 30, 12}}, Case{0, 12, {12, 12, 12}}}) {
    auto d = legacy_intensities(c.mode, c.value);
    d->intensity.wave_intensity_table[0].point_uplift[1][0][0] = 99;
    RecordingSink sink;
    subConvYoatsuVer2(*d, sink);
    for (int p = 0; p < 3; ++p) EXPECT_NEAR(uplift(*d, 0, p), c.expected[p], kClose) << c.mode << " point " << p;
    const PressureIntensity& front = d->intensity.wave_intensity_table[0];
    EXPECT_EQ(front.band_count[0], 1);
    EXPECT_EQ(front.band_level[0][0], (std::array<double, 2>{5.0, -5.0}));
    EXPECT_EQ(front.band_intensity[0][0], (std::array<double, 2>{20.0, 40.0}));
  }
}

TEST(LegacyIntensities, AtOrAboveTheTopAndBelowEveryBandGiveZero) {
  auto d = legacy_intensities(1);
  d->check_points[0].front_toe[1] = 5.0;
  d->check_points[1].front_toe[1] = 7.0;
  d->check_points[2].front_toe[1] = -5.5;
  for (int p = 0; p < 3; ++p) d->intensity.wave_intensity_table[0].point_uplift[p][0][0] = 99;
  RecordingSink sink;
  subConvYoatsuVer2(*d, sink);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(uplift(*d, 0, p), 0) << p;
}

// A second band without height below the first: a toe that reaches it
// cannot be interpolated, and the conversion reports it instead of an
// infinite uplift. A toe within the first band never looks at it.
TEST(LegacyIntensities, BandWithoutHeightIsAReadFailure) {
  auto d = legacy_intensities(1);
  LegacyIntensity& l = d->intensity.legacy_intensity_table[0];
  l.band_count = 2;
  l.band_level[1] = {-6.0, -6.0};
  l.band_intensity[1] = {40.0, 50.0};
  RecordingSink sink;
  EXPECT_NO_THROW(subConvYoatsuVer2(*d, sink));
  d->check_points[2].front_toe[1] = -6.0;
  EXPECT_THROW(subConvYoatsuVer2(*d, sink), text::ReadFailure);
}

TEST(LegacyIntensities, TsunamiPushCasesCopyTheWaveCaseAndTheNoticeShowsOnce) {
  auto d = new_document();  // an empty legacy table
  d->conditions.intensity_input = 1;
  d->conditions.case_switches[1][2][0] = 1;  // slot 1, tsunami push
  d->intensity.wave_intensity_table[2].band_count[1] = 3;
  d->intensity.tsunami_intensity_table[0].band_count[1] = 4;
  RecordingSink sink;
  subConvYoatsuVer2(*d, sink);
  EXPECT_EQ(d->intensity.tsunami_intensity_table[2], d->intensity.wave_intensity_table[2]);
  EXPECT_EQ(d->intensity.tsunami_intensity_table[0].band_count[1], 4);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, kApplicationTitle);
  EXPECT_EQ(sink.messages[0].text, kNotice);
}

// Through the load of a version-3100 document whose ".MH2" is written by
// hand in the older layout: per case its band count, bands, uplift value,
// uplift mode and a dropped item.
struct LegacyLoad {
  TempFolder folder;
  RecordingSink sink;
  std::unique_ptr<DesignData> loaded = new_document();

  bool load(const std::string& case0, double third_toe = -4.0) {
    auto d = legacy_intensities(1);
    d->check_points[2].front_toe[1] = third_toe;
    auto copy = std::make_unique<DesignData>(*d);
    EXPECT_TRUE(subWriteDataFiles(*copy, folder.file("doc"), 0, folder.path(), sink));
    folder.write("doc.MJ2", testing::conditions_text(*d, 3100));
    text::FieldWriter blocks;
    write_blocks_as(blocks, *d, 3100);
    folder.write("doc.MB2", blocks.bytes());
    std::string mh2 = case0;
    for (int c = 1; c < 8; ++c) mh2 += "0,0,0,0\r\n";
    folder.write("doc.MH2", mh2);
    return subReadDataFiles(*loaded, folder.file("doc.MJ2"), folder.file("doc"), sink);
  }
};

TEST(LegacyIntensities, LoadOfAVersion3100Document) {
  LegacyLoad ok;
  ASSERT_TRUE(ok.load("1,5,-5,20,40,0,1,0\r\n"));
  ASSERT_EQ(ok.sink.messages.size(), 1u);
  EXPECT_EQ(ok.sink.messages[0].text, kNotice);
  const double expected[] = {34, 30, 38};
  for (int p = 0; p < 3; ++p) EXPECT_NEAR(uplift(*ok.loaded, 0, p), expected[p], kClose);

  LegacyLoad flat;
  EXPECT_FALSE(flat.load("2,5,-5,20,40,-6,-6,40,50,0,1,0\r\n", -6.0));
  ASSERT_EQ(flat.sink.messages.size(), 1u);
  EXPECT_EQ(flat.sink.messages[0].title, "ReadError");
  EXPECT_EQ(flat.sink.messages[0].text,
            "検討点データ読み込み中にエラーが発生しました。\n[" + flat.folder.file("doc.MK2") + "]");
}

}  // namespace
}  // namespace qdx::data
