#include "engine/run/stale_outputs.h"

#include "platform/fs/names.h"

namespace qdx::engine {

const std::vector<std::string>& stale_output_names() {
  static const std::vector<std::string> names = {
      "00CHKLST.PDT",   "00SKJKN.PDT",    "00ZMATOM.PDT",   "01HAATSU.PDT",   "02YOUATSU.PDT",  "03JIJYU.PDT",
      "04FURYOKU.PDT",  "04FURYOKUB.PDT", "05DOSUI.PDT",    "06GAIRYOKU.PDT", "07SHOUSA.PDT",   "08SHOUSA.PDT",
      "09HENSIN.PDT",   "10URAGOME.PDT",  "11SHIJI.PDT",    "12KEKA.PDT",     "12KEKB.PDT",     "13KEKA.PDT",
      "13KEKB.PDT",     "14SUBERIL.PDT",  "15GENKAI.PDT",   "16HSKKJ.PDT",    "19SNAKA.PDT",    "20KTWAKU.PDT",
      "00SKJKN.PZA",    "00SKJKNS.PZA",   "01HAATSU.PZA",   "03JIJYU.PZA",    "04FURYOKUA.PZA", "04FURYOKUB.PZA",
      "05DOSUI.PZA",    "10URAGOME.PZA",  "11SHIJI.PZA",    "12KEKA.PZA",     "12KEKB.PZA",     "14SUBERIL.PZA",
      "15GENKAI.PZA",   "16HSKKJ.PZA",    "19SNAKA.PZA"};
  return names;
}

const std::vector<std::string>& stale_output_patterns() {
  // The copies of the eccentric-load report that the Bishop studies rebuild
  // from, and the check-list forms, whose number varies.
  static const std::vector<std::string> patterns = {"地盤反力図構成点*.CSV", "合成地盤反力図構成点*.CSV",
                                                    "裏込抵抗計算結果*.CSV", "*.PPP", "CHKLST*.PFM"};
  return patterns;
}

const std::vector<NumberedOutputs>& numbered_outputs() {
  static const std::vector<NumberedOutputs> outputs = {
      {0, {"CHKLST.PDT"}},
      {1, {"SKJKN.PDT", "SKJKN.PZA", "SKJKNS.PZA"}},
      {6, {"HAATSU.PDT", "HAATSU.PZA"}},
      {7, {"YOUATSU.PDT"}},
      {8, {"JIJYU.PDT", "JIJYU.PZA"}},
      {9,
       {"FURYOKU.PDT", "FURYOKUA.PDT", "FURYOKUB.PDT", "FURYOKUC.PDT", "FURYOKUA.PZA", "FURYOKUB.PZA",
        "FURYOKUC.PZA", "FURYOKUD.PZA"}},
      {10, {"DOSUI.PDT", "DOSUI.PZA"}},
      {12, {"GAIRYOKU.PDT"}},
      {13, {"SHOUSA.PDT", "ANCHOR.PDT"}},
      {14, {"SHOUSA.PDT"}},
      {15, {"HENSIN.PDT", "HENSIN.PPP"}},
      {16, {"URAGOME.PDT", "URAGOME.PZA"}},
      {17, {"SNAKA.PDT", "SNAKA.PZA"}},
      {18, {"SHIJI.PDT", "SHIJI.PZA"}},
      {21, {"GENKAI.PDT", "GENKAI.PZA"}},
      {23, {"KTWAKU.PDT"}},
      {25, {"KEKA.PDT", "KEKB.PDT", "KEKA.PZA", "KEKB.PZA"}},
      {26, {"KEKA.PDT", "KEKB.PDT"}},
  };
  return outputs;
}

void delete_stale_outputs(const Run& run) {
  for (const auto& name : stale_output_names()) fs::delete_file(run.folder, name);
  // The names the reports are written under with this run's report numbers,
  // so that another numbering leaves no earlier report behind.
  for (const NumberedOutputs& outputs : numbered_outputs())
    for (const auto& name : outputs.names)
      fs::delete_file(run.folder, run.report_numbers.file_name(outputs.entry, name));
  for (const auto& pattern : stale_output_patterns()) fs::delete_matching(run.folder, pattern);
}

}  // namespace qdx::engine
