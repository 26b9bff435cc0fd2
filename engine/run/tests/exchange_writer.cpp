#include "engine/run/tests/exchange_writer.h"

#include <cstdio>

#include "platform/text/cp932.h"

namespace qdx::engine::testing {

ExchangeWriter& ExchangeWriter::line(const std::string& kinds) {
  std::string s;
  for (size_t j = 0; j < kinds.size(); ++j) {
    if (j > 0) s += ',';
    if (zero_values_) {
      s += '0';
    } else if (kinds[j] == 'i') {
      s += std::to_string(int_at(line_no_, static_cast<int>(j)));
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", real_at(line_no_, static_cast<int>(j)));
      s += buf;
    }
  }
  return literal(s);
}

ExchangeWriter& ExchangeWriter::text() { return literal(text_at(line_no_)); }

ExchangeWriter& ExchangeWriter::literal(const std::string& bytes) {
  bytes_ += bytes + "\r\n";
  ++line_no_;
  return *this;
}

namespace {

// One entry of the full other-force layout: name, V H X Y flag f1..f5, switches.
void force_entries(ExchangeWriter& w, int n) {
  for (int j = 0; j < n; ++j) w.text().line("rrrrirrrrr").ints(15);
}

void first_section(ExchangeWriter& w) {
  w.mark("version").count(4004);
  w.mark("data_file_name").text();
  w.mark("stamp").ints(3).ints(3);
  w.mark("project_name").text();
  w.mark("design_standard").count(1);
  w.mark("tide_used").ints(8);
  w.mark("breaking").ints(8);
  w.mark("absorber_mode").ints(1).ints(1).ints(1);
  w.mark("case_switches").lines(8, "iiii");
  w.mark("wave_h13").reals(8);
  w.mark("tide_level").reals(8);
  w.mark("incidence0").reals(1);
  w.mark("wave_period").reals(8);
  w.mark("ground_h0").reals(1);
  w.mark("ground_hb").reals(8);
  w.mark("ground_h_prime").reals(1).reals(1);
  w.mark("lambda_common").reals(3);
  w.mark("alpha1").reals(8);
  w.mark("seismic").reals(8);
  w.mark("water").reals(1);
  w.mark("wave_length_input").ints(8).reals(8).ints(8);
  w.mark("berm").reals(1);
  w.mark("ground_section_count").count(2);
  w.ints(1);
  w.mark("check_point_count").count(3);
  w.literal("2,1");
  w.mark("sf_first").lines(7, "rr");
  w.mark("ground");
  for (int s = 0; s < 5; ++s) w.ints(1).lines(4, "rr").line("rrrrri").line("rr").reals(7);
  w.mark("forces_first");
  for (int i = 0; i < 6; ++i) w.text().reals(4);
  w.literal("3,4");
  w.mark("dimension_x").lines(10, "rrrrrrrrrr");
  w.mark("dimension_y").lines(10, "rrrrrrrrrr");
  w.mark("cover").lines(5, "rr");
  // Limit-state and fatigue waves
  w.mark("limit_state_forces").ints(1);
  w.mark("ls_used").ints(8);
  w.mark("ls_switches").lines(8, "iiii");
  w.mark("ls_level").reals(8).ints(8).reals(8).reals(8).reals(8).reals(8).ints(8).ints(8).reals(8).reals(8);
  w.mark("ls_single").lines(5, "r").reals(3);
  w.mark("ls_absorber").lines(3, "i");
  w.ints(1);
  w.mark("fatigue_count").count(5);
  w.mark("f_used").lines(2, "iiiiiiii");
  w.mark("f_switches").lines(16, "iiii");
  w.mark("f_level");
  for (const char* k : {"r", "i", "r", "r", "r", "r", "i", "i", "r", "r"}) w.lines(2, std::string(8, k[0]));
  w.mark("f_single").lines(5, "r").reals(3);
  w.mark("f_absorber").lines(3, "i");
  w.mark("alpha2").reals(8).reals(8).reals(8).reals(8);
  // Additions of versions 2200 to 2202
  w.mark("dyn_sea").reals(1);
  w.mark("wave_top").reals(1);
  w.mark("cohesion_level").reals(5).reals(5);
  w.literal("5,6,7");
  w.mark("dimension_x2").lines(15, "rrrrrrrrrr");
  w.mark("dimension_y2").lines(15, "rrrrrrrrrr");
  w.mark("uplift2").ints(4).ints(4).line("iiir");
  w.mark("dyn_mode").ints(1).ints(1);
  w.mark("f_lambda").lines(16, "rrr");
  w.mark("ls_lambda").lines(8, "rrr");
  w.mark("tide_name3").text();
  w.mark("upper_slope").ints(1).reals(4);
  w.mark("wave_hmax").reals(8).reals(1);
  w.mark("ls_incidence").reals(8).reals(8).reals(8);
  w.mark("wave_top_input").ints(1).line("ir").line("ir");
  w.mark("incidence").reals(8);
  w.mark("point_label_style").ints(1).ints(1);
}

void second_section(ExchangeWriter& w) {
  const int counts[8] = {2, 1, 0, 0, 0, 0, 0, 12};
  w.mark("B1").literal("2,1,0,0,0,0,0,12");
  w.mark("B2");
  for (int i = 0; i < 80; ++i) w.text().reals(4);
  w.mark("B3").ints(1);
  w.mark("B4").lines(5, "irrrr");
  w.mark("B5").lines(5, "rrrri");
  w.mark("B6").reals(1);
  w.mark("B7").ints(1).ints(1).reals(1).lines(10, "rr").reals(1).lines(12, "r");
  w.mark("B8").ints(5);
  w.mark("B9").ints(8).reals(8).reals(8).ints(8).reals(8).reals(8).reals(8);
  w.ints(8).reals(8).reals(8).ints(8);
  w.ints(16).reals(16).reals(16).ints(16);
  w.mark("B10").ints(1);
  w.mark("B11").ints(2);
  w.mark("B12").literal("0.6,0.7,2").lines(2, "rrrr").reals(1);
  w.mark("B13").count(3).lines(3, "rrrrrr").line("irrr").reals(3);
  w.count(0).line("irrr").reals(3);
  w.mark("B14").ints(1).lines(15, "rrrrrrrrr").lines(5, "rr").reals(3);
  w.mark("B15").ints(1);
  w.mark("B16").reals(4);
  w.mark("B17");
  for (int c : counts) w.lines(c, "i");
  w.mark("B18").reals(2);
  w.mark("B19").reals(4);
  w.mark("B20").ints(1);
  w.mark("B21");
  for (int c : counts) w.lines(c, std::string(15, 'i'));
  w.mark("B22").reals(8).reals(8).reals(16);
  w.mark("B23").ints(1);
  w.mark("B24");
  for (int j = 10; j < 12; ++j) w.text().line("rrrri").ints(15);
  w.mark("B25").reals(8).reals(8).reals(16);
  w.mark("B26").line("iri");
  w.mark("B27").ints(1);
  w.mark("B28").ints(4).reals(4);
  for (int i = 0; i < 8; ++i) w.text();
  w.mark("B29").ints(1);
  w.mark("B30").ints(1);
  w.mark("B31").reals(4);
  w.mark("B32").ints(4).lines(4, "rrrr").line("ir").line("ir");
  w.mark("B33");
  for (int r = 0; r < 16; ++r) {
    int n = r == 2 ? 3 : 0;
    w.count(n);
    force_entries(w, n);
  }
}

void third_section(ExchangeWriter& w) {
  w.mark("marker").literal("\"" + text::to_cp932("Ver2.0.0～") + "\"");
  w.mark("C2").ints(8);
  w.mark("C3").lines(15, "rrrr");
  w.mark("C18").reals(13);
  w.mark("C19").reals(5);
  w.mark("C20").reals(2);
  w.mark("C21").reals(10);
  auto rows = [&](const char* name, int n, auto count_of) {
    w.mark(name);
    for (int r = 0; r < n; ++r) {
      w.count(count_of(r));
      force_entries(w, count_of(r));
    }
  };
  auto case_count = [](int c) { return c == 4 ? 3 : c == 23 ? 20 : 0; };
  auto limit_count = [](int k) { return k == 0 ? 1 : k == 12 ? 11 : 0; };
  auto trial_count = [](int k) { return k == 1 ? 2 : 0; };
  rows("block5", 24, case_count);
  w.mark("block6").reals(4);
  for (int i = 0; i < 24; ++i) w.text();
  w.mark("report_options").ints(3);
  rows("block7", 13, limit_count);
  w.mark("block8").line("irrr").ints(4).lines(4, "rrrr").line("iiirrr").reals(4);
  rows("block9", 2, trial_count);
  w.mark("block10");
  for (int r = 0; r < 24; ++r) w.count(case_count(r)).lines(case_count(r), "irr");
  for (int r = 0; r < 13; ++r) w.count(limit_count(r)).lines(limit_count(r), "irr");
  for (int r = 0; r < 2; ++r) w.count(trial_count(r)).lines(trial_count(r), "irr");
  w.mark("block11").ints(6).reals(6).reals(6);
  w.mark("block12").ints(1).line("rrrri").reals(7).reals(3).ints(1).ints(15).reals(3).ints(2);
}

}  // namespace

ExchangeWriter conditions_file(bool zero_values) {
  ExchangeWriter w(zero_values);
  first_section(w);
  second_section(w);
  third_section(w);
  return w;
}

}  // namespace qdx::engine::testing
