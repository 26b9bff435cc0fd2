// "詳細設定" of the wall-composition screen opens the editor of the chosen
// block type, and what it registers is a block of the section.
#include <gtest/gtest.h>

#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/frm_blk_kuk.h"
#include "main/blocks/frm_blk_nin.h"
#include "main/blocks/install.h"
#include "main/datastore/block_outline.h"
#include "main/section/install.h"

namespace qdx::blocks {
namespace {

class BlockEditorsOnScreenTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load([](app::Form1& f) {
      section::install(f);
      install(f);
    });
    form->opt_menu(3).click();
  }
};

TEST_F(BlockEditorsOnScreenTest, DetailButtonOpensTheEditorOfTheChosenType) {
  struct Case {
    int option;
    const char* form_name;
    int type;
  } cases[] = {{0, "FrmBlkNin", 0}, {1, "FrmBlkKuk", 1}, {4, "FrmBlkKuk", 4}};
  int slot = 0;
  for (const Case& c : cases) {
    dialogs.on_modal = [](ui::Form& f) {
      if (auto* n = dynamic_cast<FrmBlkNin*>(&f)) {
        n->XQV_GRID->edit_cell(2, 2, "2");
        n->XQV_GRID->edit_cell(3, 1, "2");
        n->XQV_GRID->edit_cell(3, 2, "2");
        n->cmd_NB(0).click();
      }
      if (auto* k = dynamic_cast<FrmBlkKuk*>(&f)) {
        auto& boxes = k->blk_no == 0 ? k->txt_RA : k->txt_RB;
        for (int i = 1; i <= 8; ++i) boxes(i).set_text("1");
        k->cmd_gm(0).click();
      }
    };
    form->opt_mgm12(0).set_value(true);
    form->opt_gm12(c.option).set_value(true);
    form->cmd_gm12->click();
    ASSERT_EQ(dialogs.modal_forms.size(), static_cast<size_t>(slot + 1));
    EXPECT_EQ(dialogs.modal_forms.back(), c.form_name);
    EXPECT_EQ(data::design_data().blocks.block_table[static_cast<size_t>(slot)].block_type, c.type);
    int first = 0, end = 0;
    data::subGetBlkPtRange(data::design_data().blocks, slot, first, end);
    EXPECT_GE(end - first, 3) << c.form_name;
    ++slot;
  }
  EXPECT_EQ(data::design_data().blocks.block_count, 3);
}

}  // namespace
}  // namespace qdx::blocks
