#include "engine/caisson/dimension_export.h"

#include <string>

#include "engine/caisson/block_views.h"
#include "engine/caisson/dimension_plot.h"
#include "engine/input/data_path.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr const char* kNoticeTitle = "寸法図";
constexpr const char* kPlotFile = "寸法図.PLT";
constexpr const char* kControlFile = "DXF_CONV.TMP";

void write_plot(Run& run, int slot, const CaissonPart& c) {
  text::CFile out = open_output(run, kPlotFile);
  write_sunpou_plt_header(out.get());
  const BlockViews views = block_views_of(slot, c);
  write_sunpou_plt(c, views, set_sunpou_view_origins(slot, views.extents), out.get());
}

// Five lines, the last without a line end: the DXF file beside the
// document, numbered 1 for block A to 20 for block T.
void write_control(Run& run, int slot, const std::string& base_cp932) {
  text::CFile out = open_output(run, kControlFile);
  text_printf(out.get(), "0.000000\n0.000000\nＭＳ ゴシック\n寸法図.PLT\n");
  text_printf(out.get(), "%s-寸法図%d.DXF", base_cp932.c_str(), slot + 1);
}

void tell_outcome(bool missing, const std::string& failed_blocks) {
  if (missing)
    show_message(kNoticeTitle, std::string("DXF変換プログラム (") + kConverterName +
                                   ") がプログラムフォルダにありません。\n寸法図のDXFファイルは作成されません。");
  if (!failed_blocks.empty())
    show_message(kNoticeTitle, std::string("DXF変換プログラム (") + kConverterName +
                                   ") が正常に終了しませんでした。\nブロック " + failed_blocks +
                                   " の寸法図のDXFファイルは作成されていない可能性があります。");
}

}  // namespace

void write_sunpou_dxf(Run& run, DxfConverter& converter) {
  const DataPath path = read_data_path(run, "データパスファイル[DT_PATH]がオープンできません。");
  bool missing = false;
  std::string failed;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = run.blocks.block[slot];
    if (b.block_type != 2 && b.block_type != 3) continue;
    write_plot(run, slot, drawn_block(b));
    write_control(run, slot, path.line_cp932);
    switch (converter.convert(run.folder)) {
      case Conversion::Done: break;
      case Conversion::Missing: missing = true; break;
      case Conversion::Failed:
        if (!failed.empty()) failed += ", ";
        failed += static_cast<char>('A' + slot);
        break;
    }
  }
  tell_outcome(missing, failed);
}

}  // namespace qdx::engine
