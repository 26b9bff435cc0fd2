// The relation of the blocks to the check points: a block related to a
// check point must be related to every check point below it, or the sums
// cannot be carried from one check point down to the next.
#include "engine/run/run_files.h"
#include "engine/weights/weight_sums.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

// The heading names each of the slot columns by the letter of the block in
// that slot (its label, not its slot); an empty slot has an empty heading.
void put_slot_letters(const Run& run, std::FILE* f) {
  for (int k = 0; k < kBlockSlots; ++k) {
    if (run.blocks.block[k].block_type < 0)
      text::text_printf(f, ",");
    else
      text::text_printf(f, ",%c", 'A' + run.blocks.block_label_no[k]);
  }
  text::text_printf(f, "\n");
}

}  // namespace

int check_related_blocks(const Run& run, WeightResults& out) {
  auto& T = out.related_block_table;
  const int n = std::min(std::max(run.design.check_point_count, 0), kCheckPoints);
  auto related = [&](int i, int k) { return run.check_points[i].related_block[k] == 1; };
  for (int i = 0; i < kCheckPoints; ++i)
    for (int k = 0; k < kBlockSlots; ++k) T[i][k] = related(i, k) ? i : -1;
  int ok = 1;
  for (int i = 1; i < n; ++i) {
    for (int k = 0; k < kBlockSlots; ++k) {
      if (!related(i - 1, k)) continue;
      T[i][k] = related(i, k) ? i - 1 : -99;
      if (T[i][k] == -99) ok = 0;
    }
  }
  out.related_block_ok = ok;

  text::CFile f = open_output(run, "関連ブロックチェック.csv");
  put_slot_letters(run, f.get());
  for (int j = 0; j < n; ++j) {
    text::text_printf(f.get(), "%c点,", 'a' + j);
    for (int k = 0; k < kBlockSlots; ++k) {
      if (T[j][k] == -1)
        text::text_printf(f.get(), ",");
      else
        text::text_printf(f.get(), "%d,", T[j][k]);
    }
    text::text_printf(f.get(), "\n");
  }
  text::text_printf(f.get(), ok ? "ブロックチェック  ＯＫ\n" : "ブロックチェック  ＯＵＴ\n");
  return ok;
}

}  // namespace qdx::engine
