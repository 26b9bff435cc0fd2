// The section picture of the main window: its repaint, the view commands
// "全表示", "拡大" and "縮小", the mouse and the scroll bars.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::section {

// Clears and redraws the picture: blocks, water levels, the picked or moving
// block, check points, dimension points, the side labels and the anchor.
void pic_gm_Paint(app::Form1& form);
// The wall's extents and the fit, for the picture's present canvas.
void subSetPicRange(app::Form1& form);
void zentai_Click(app::Form1& form);
void kakudai1_Click(app::Form1& form);
void syukusyou1_Click(app::Form1& form);
void pic_gm_MouseDown(app::Form1& form, int button, double X, double Y);
void pic_gm_MouseMove(app::Form1& form, double X, double Y);
void hsb_gm_Change(app::Form1& form);
void vsb_gm_Change(app::Form1& form);

}  // namespace qdx::section
