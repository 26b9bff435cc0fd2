// Screen 4 "検討点": the check points edited on the section picture with the
// mouse (kt_mode of Form1), the check-point sub-tab with its boxes, the
// provisional-backfill sub-tab and the slope-point sub-tab. Every box writes
// its value into the document as it changes.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::section {

// The sub-tabs of the screen, in their order on the tab strip.
constexpr int kCheckPointTab = 0, kBackfillTab = 1, kSlopeTab = 2;

// Makes the screen's controls, hands them, the popup PopKnt, the section
// hooks and the screen services their handlers.
void install_check_points(app::Form1& form);

// ---- mouse editing ----
// Fills the popup menu PopKnt with its items.
void install_check_point_popup(app::Form1& form);
// One press on the picture: button 1 left, 2 right, other values continue.
void subKntEdit(app::Form1& form, int button, double X, double Y);
// Deletes the current check point, asking first unless kt_mode2 < 0.
void cmd_KT1_Click(app::Form1& form);
// Ends a pending marker placement as the right button does: a move keeps
// its markers, a new point is removed; the option's hint is shown again.
void end_pending_placement(app::Form1& form);
// An option chosen from the popup: option `index` selected and focused.
void choose_check_point_option(app::Form1& form, int index);

// ---- the check-point sub-tab ----
void subDispKentou(app::Form1& form);
void subGetKentou(app::Form1& form);
void subKentouTab(app::Form1& form, int tab);
// Shows the point whose 1-based number lbl_KT1 holds (0: the empty state).
void lbl_KT1_Change(app::Form1& form);
void opt_KT1_GotFocus(app::Form1& form, int k);
void cbo_KT1_Click(app::Form1& form, int index);
void Cmd_knt_Click(app::Form1& form, int index);

// ---- the backfill and slope sub-tabs ----
void lbl_KT2_Change(app::Form1& form);
void cbo_KT2_Click(app::Form1& form, int index);
void cmd_KT2_Click(app::Form1& form, int index);
void subDispShamen(app::Form1& form);
// Hands the backfill and slope sub-tabs' controls their handlers.
void install_backfill_and_slope(app::Form1& form);

// Writes number n ("###0") into a number label and shows that point.
void show_check_point_number(app::Form1& form, int n);

}  // namespace qdx::section
