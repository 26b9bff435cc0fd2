#include "main/blocks/install.h"

#include <functional>

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/blocks/frm_blk_ksn.h"
#include "main/blocks/frm_blk_kuk.h"
#include "main/blocks/frm_blk_nin.h"
#include "main/blocks/frm_blk_sho.h"
#include "main/datastore/design_data.h"
#include "main/datastore/shape_files.h"
#include "main/section/section_view.h"

namespace qdx::blocks {

namespace {

constexpr int kRectangleOption = 1;  // opt_gm12(1) "矩形形状ブロック"

bool ours(int type) {
  switch (static_cast<BlockType>(type)) {
    case BlockType::Polygon:
    case BlockType::Rectangle:
    case BlockType::Caisson:
    case BlockType::Cellular:
    case BlockType::Absorber:
    case BlockType::CatalogueAbsorber: return true;
    default: return false;
  }
}

void open_editor(app::Form1& f, int type, int slot) {
  data::DesignData& d = data::design_data();
  const bool is_new = f.opt_mgm12(0).value();
  switch (static_cast<BlockType>(type)) {
    case BlockType::Polygon: show_FrmBlkNin(&f, d.blocks, slot, is_new); return;
    case BlockType::CatalogueAbsorber: show_FrmBlkSho(&f, d.blocks, slot, is_new); return;
    case BlockType::Caisson:
    case BlockType::Cellular:
      show_FrmBlkKsn(&f, d.blocks, slot, is_new, type == static_cast<int>(BlockType::Cellular));
      return;
    default: {
      // A new block takes its kind from the main window's choice, a stored
      // one from its type.
      const bool rectangle = is_new ? f.opt_gm12(kRectangleOption).value()
                                    : type == static_cast<int>(BlockType::Rectangle);
      show_FrmBlkKuk(&f, d.blocks, d.conditions.water_unit_weight, slot, is_new, rectangle);
    }
  }
}

}  // namespace

void install(app::Form1& form) {
  app::Form1* f = &form;
  app::screen_services().subReadShdtPath = [] {
    app::ProgramState& p = app::program_state();
    p.shape_folder = data::read_shape_folder(p.document.program_folder);
  };
  // A folder that cannot be remembered is no reason to keep the program open.
  app::screen_services().subWriteShdtPath = [] {
    const app::ProgramState& p = app::program_state();
    data::write_shape_folder(p.document.program_folder, p.shape_folder);
  };
  std::function<void(int)> before = app::screen_services().show_block_editor;
  app::screen_services().show_block_editor = [f, before](int type) {
    if (!ours(type)) {
      if (before) before(type);
      return;
    }
    const int slot = section::section_view().current_block;
    if (slot < 0 || slot >= data::kBlockLabels) return;
    open_editor(*f, type, slot);
  };
}

}  // namespace qdx::blocks
