/*
 * Returns the UTF-8 caption of a factor column from a fixed 13-entry table: the characteristic
 * column, then four checks for each of three situations.
 */
#include "engine/weights/factor_column_labels.h"

#include "shared/codes.h"

namespace qdx::engine {

const char* factor_column_label(int column) {
  static const char* const kLabels[kFactorColumns] = {
      "特性値",         "滑動(波圧時)",   "転倒(波圧時)",   "平均値(波圧時)", "支持力(波圧時)",
      "滑動(地震時)",   "転倒(地震時)",   "平均値(地震時)", "支持力(地震時)", "滑動(津波時)",
      "転倒(津波時)",   "平均値(津波時)", "支持力(津波時)",
  };
  return kLabels[column];
}

}  // namespace qdx::engine
