// Screen 3 "壁体構成": the mouse steps on the section picture (ed_mode of
// Form1), the edit options and block types with their hints, "詳細設定",
// the popup menu PopEditBlk and the mark of a pending move.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::section {

// Hands the screen's controls, the popup items and the section hooks their
// handlers, and ScreenServices its subBlkModeChk.
void install_block_editing(app::Form1& form);

// One press on the picture: button 1 left, 2 right, other values a further
// button; X, Y picture twips.
void subBlkEdit(app::Form1& form, int button, double X, double Y);
// Enables the options that need a block; "天端位置" only for a typed crown.
void subBlkModeChk(app::Form1& form);
// "詳細設定": registers a block of the chosen type in the lowest free slot.
void cmd_gm12_Click(app::Form1& form);
void opt_mgm12_Click(app::Form1& form);
// menu 1 chooses edit option `index`, 2 check-point option `index`, 4 block
// type `index` and registers.
void subPopMenu(app::Form1& form, int menu, int index);
// The pending point of a move or copy: light blue for mode 1, else black.
void subDrawDestMark(app::Form1& form, int mode);

}  // namespace qdx::section
