/*
 * Clears the outputs of an earlier engine run from the program folder. It removes every file
 * matching a fixed list of name patterns and counts how many went.
 */
#include "main/app/result_files.h"

#include "platform/fs/names.h"

namespace qdx::app {

namespace {
const char* const kResultPatterns[] = {
    "*.PDT", "B*.PFM", "F*.PFM", "B_*.PZK", "M_*.PZK", "CHKLST*.pfm", "CHKCNT.TMP", "CHKLIST.TMP",
    "QBTRES.DAT", "QBTHSK.DAT", "QBTSBL.DAT", "QBTMTM.DAT",
    "*SKJKN.PZA", "*SKJKNS.PZA", "*HAATSU.PZA", "*JIJYU.PZA", "*FURYOKUA.PZA", "*FURYOKUB.PZA",
    "*FURYOKUC.PZA", "*FURYOKUD.PZA", "*DOSUI.PZA", "*URAGOME.PZA", "*SHIJI.PZA", "*KEKA.PZA",
    "*KEKB.PZA", "*GENKAI.PZA", "*SUBERIL.PZA", "*HSKKJ.PZA", "*SNAKA.PZA", "*TRIAL.PZA",
    "地盤反力図構成点*.CSV", "合成地盤反力図構成点*.CSV", "裏込抵抗計算結果*.CSV",
};
}  // namespace

int subKekkaKill(const std::string& program_folder) {
  int deleted = 0;
  // A file removed by an earlier pattern is no longer there for a later one, so it adds to the
  // count once.
  for (const char* pattern : kResultPatterns) deleted += fs::delete_matching(program_folder, pattern);
  return deleted;
}

}  // namespace qdx::app
