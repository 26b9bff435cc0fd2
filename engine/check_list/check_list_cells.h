// Pieces that several check-list sections print alike: the cells of a wave
// table (one column per water level or limit-state slot) and the columns of
// the check points that an other force acts on.
#pragma once

#include <cstdio>
#include <string>

#include "engine/input/design_conditions.h"

namespace qdx::engine {

// One column of a wave table. A column not in use shows a dash in every row.
struct WaveColumn {
  const WaveSlot* wave = nullptr;
  double level = 0;
  bool used = true;
};

// A row of a wave table: its label and the cell of a column in use, both
// 14 CP932 bytes wide except the 22-byte label.
struct WaveRow {
  const char* label;  // UTF-8
  std::string (*cell)(const WaveColumn&);
};

// The number of rows of a wave table.
template <int N>
constexpr int wave_row_count(const WaveRow (&)[N]) {
  return N;
}

// The line of a case that no other force acts on.
constexpr const char* kNoOtherForce = "    その他の外力は作用しない";

// The cells the wave tables share.
namespace wave_cell {
std::string level(const WaveColumn& c);
std::string breaking(const WaveColumn& c);
std::string h13(const WaveColumn& c);
std::string hmax(const WaveColumn& c);
std::string length_switch(const WaveColumn& c);
std::string period(const WaveColumn& c);
std::string length(const WaveColumn& c);
std::string ground_hb(const WaveColumn& c);
std::string ground_h(const WaveColumn& c);
std::string incidence(const WaveColumn& c);
std::string impulsive(const WaveColumn& c);
std::string impulsive_hl(const WaveColumn& c);
std::string impulsive_depth(const WaveColumn& c);
std::string impulsive_length(const WaveColumn& c);
std::string lambda_mode(const WaveColumn& c);
std::string lambda1(const WaveColumn& c);
std::string lambda2(const WaveColumn& c);
std::string lambda3(const WaveColumn& c);
std::string alpha1(const WaveColumn& c);
std::string alpha2(const WaveColumn& c);
}  // namespace wave_cell

// Writes each row: its label, the four columns' cells, a line end.
void put_wave_rows(std::FILE* f, const WaveRow* rows, int row_count, const WaveColumn (&columns)[kTideSlots]);

// "abc…": one letter per check point in use, whatever the labels of the
// check points are elsewhere.
std::string point_letters(int check_point_count);
// The 15 switch columns of an other force: its switch as one digit for the
// check points in use, a blank for the others.
std::string point_switch_columns(const OtherForce& force, int check_point_count);

}  // namespace qdx::engine
