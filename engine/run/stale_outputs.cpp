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
  static const std::vector<std::string> patterns = {"地盤反力図構成点*.CSV", "合成地盤反力図構成点*.CSV",
                                                    "裏込抵抗計算結果*.CSV"};
  return patterns;
}

void delete_stale_outputs(const Run& run) {
  for (const auto& name : stale_output_names()) fs::delete_file(run.folder, name);
  for (const auto& pattern : stale_output_patterns()) fs::delete_matching(run.folder, pattern);
}

}  // namespace qdx::engine
