#include "main/section/install.h"

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/section/block_editing.h"
#include "main/section/check_point_screen.h"
#include "main/section/dimension_screen.h"
#include "main/section/dxf_export.h"
#include "main/section/frm_mov_xy.h"
#include "main/section/section_hooks.h"
#include "main/section/section_screen.h"

namespace qdx::section {

void install(app::Form1& form) {
  section_hooks() = SectionHooks{};
  app::Form1* f = &form;
  ui::PictureBox& pic = form.pic_gm;
  pic.set_back_color(ui::kBlack);
  ui::Font font;
  font.name = "ＭＳ ゴシック";
  font.size = 9;
  pic.set_drawing_font(font);
  pic.on_paint = [f] { pic_gm_Paint(*f); };
  pic.on_mouse_down = [f](int button, int, double x, double y) { pic_gm_MouseDown(*f, button, x, y); };
  pic.on_mouse_move = [f](int, int, double x, double y) { pic_gm_MouseMove(*f, x, y); };
  form.hsb_gm.on_change = [f] { hsb_gm_Change(*f); };
  form.vsb_gm.on_change = [f] { vsb_gm_Change(*f); };

  app::ScreenServices& s = app::screen_services();
  s.subSetPicRange = [f] { subSetPicRange(*f); };
  s.pic_gm_Paint = [f] { pic_gm_Paint(*f); };
  s.zentai_Click = [f] { zentai_Click(*f); };
  s.kakudai1_Click = [f] { kakudai1_Click(*f); };
  s.syukusyou1_Click = [f] { syukusyou1_Click(*f); };
  install_block_editing(form);
  install_check_points(form);
  install_dimension_lines(form);
  s.FrmMovXY = [f] { show_FrmMovXY(f); };
  s.subExportBlkDxf = [f] { subExportBlkDxf(*f); };
}

}  // namespace qdx::section
