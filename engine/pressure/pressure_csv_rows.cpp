#include "engine/pressure/pressure_csv_rows.h"

#include "platform/text/c_text.h"

namespace qdx::engine {

using text::text_printf;

const char* csv_pattern_name(int pattern) {
  static const char* const kNames[kLoadPatterns] = {"波圧時－波の山作用",     "波圧時－波の谷作用",
                                                    "地震時－港外側から作用", "地震時－港内側から作用",
                                                    "津波時－押し波作用",     "津波時－引き波作用"};
  return pattern >= 0 && pattern < kLoadPatterns ? kNames[pattern] : "";
}

void put_design_values(std::FILE* f, const double* factor_row, int s, const Column& force, const Column& moment) {
  text_printf(f, ",%1.3f,%1.3f", force[0], moment[0]);
  for (int column = 1; column < kValueColumns; ++column)
    text_printf(f, ",%1.3f,%1.3f,%1.3f", factor_row[column + 4 * s], force[column], moment[column]);
  text_printf(f, "\n");
}

}  // namespace qdx::engine
