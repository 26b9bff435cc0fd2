#include "main/blocks/install.h"

#include <functional>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/blocks/frm_blk_ksn.h"
#include "main/datastore/design_data.h"
#include "main/section/section_view.h"

namespace qdx::blocks {

namespace {
constexpr int kCaissonType = 2;
constexpr int kCellularType = 3;
}  // namespace

void install(app::Form1& form) {
  app::Form1* f = &form;
  std::function<void(int)> before = app::screen_services().show_block_editor;
  app::screen_services().show_block_editor = [f, before](int type) {
    if (type != kCaissonType && type != kCellularType) {
      if (before) before(type);
      return;
    }
    const int slot = section::section_view().current_block;
    if (slot < 0 || slot >= data::kBlockLabels) return;
    const bool is_new = f->opt_mgm12(0).value();
    show_FrmBlkKsn(f, data::design_data().blocks, slot, is_new, type == kCellularType);
  };
}

}  // namespace qdx::blocks
