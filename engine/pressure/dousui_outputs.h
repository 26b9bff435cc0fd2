// The outputs of the dynamic-water-pressure stage, written after the
// calculation chain: the report "動水圧の算定" with its bundle of pressure
// drawings, and the table of the dynamic water pressure per check point.
#pragma once

#include <cstdio>
#include <string>

#include "engine/pressure/dynamic_pressure.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Report entry of "%02dDOSUI.PDT" and "%02dDOSUI.PZA".
constexpr int kDousuiReportEntry = 10;

// A check point whose net dynamic pressure is below this gets none.
constexpr double kNoDynamicForce = 0.0001;

// The report, then its bundle. 0 after writing; 1 when no slot is studied
// (then neither file is written).
int write_dousui_pdt(const Run& run, const DynamicPressureTable& table);
// The heading of design column `use` + 1 (0 sliding, 1 overturning, 2 mean,
// 3 bearing) in design state `state` (0 the level-1 earthquake).
void put_dousui_kd_heading(std::FILE* f, double kd, double kh, double gamma, int state, int use);
// The checks whose factor equals the characteristic one, joined by "、"
// ("滑動、支持力"), in UTF-8; empty when all three differ.
std::string make_dousui_note_text(int differs_sliding, int differs_overturning, int differs_bearing);
// The table of one record: ground levels and depths, the deducted crown
// part, the force and moment of both faces at every check point.
void put_dousui_table(std::FILE* f, const Run& run, const DynamicPressureRecord& record, int side);

// "検討点毎の動水圧.CSV": per studied slot its name line and, per design
// column whose factor differs, the coefficient line and its records. Always
// created, empty when no slot is studied.
int write_dousui_csv(const Run& run, const DynamicPressureTable& table);
// The rows of one record: both faces, the deducted crown part, every check point.
void write_dousui_csv_record(const Run& run, const DynamicPressureRecord& record, int side, std::FILE* f);

// The bundle: per computed slot, design column and side the wall section
// with the pressure diagram of each wet face and the level labels.
int write_dousui_pza(const Run& run, const DynamicPressureTable& table);
// The largest foot intensity of a record over both faces of every check
// point in use, and of every record a column status names (from 0).
double max_foot_p(const Run& run, const DynamicPressureRecord& record);
double find_dousui_max_p(const Run& run, const DynamicPressureTable& table);

// The pressure diagram of the sea-side face (left of the face line at x)
// and of the harbour-side face (right of it). Levels map to
// y0 − trunc((z − ymin)·s), intensities to p_scale units per kN/m².
void draw_dousui_front(const Run& run, std::FILE* f, const DynamicPressureRecord& record, int x, int y0, double ymin,
                       double p_scale, double s);
void draw_dousui_back(const Run& run, std::FILE* f, const DynamicPressureRecord& record, int x, int y0, double ymin,
                      double p_scale, double s);

}  // namespace qdx::engine
