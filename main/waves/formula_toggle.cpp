#include "main/waves/formula_toggle.h"

#include "main/app/program_state.h"
#include "platform/ui/controls.h"

namespace qdx::waves {

namespace {

FormulaToggle* g_toggle = nullptr;

constexpr const char* kShow = "津波式説明表示";
constexpr const char* kHide = "津波式説明非表示";

}  // namespace

FormulaToggle* formula_toggle() { return g_toggle; }

FormulaToggle::FormulaToggle(ui::Form& main_window) : main_(main_window) { g_toggle = this; }

FormulaToggle::~FormulaToggle() {
  if (g_toggle == this) g_toggle = nullptr;
}

void FormulaToggle::add_button(ui::CommandButton& button) {
  buttons_.push_back(&button);
  button.set_caption(app::program_state().form2_open ? kHide : kShow);
}

void FormulaToggle::set_captions(const char* caption) {
  for (ui::CommandButton* b : buttons_) b->set_caption(caption);
}

void FormulaToggle::closed() {
  app::program_state().form2_open = false;
  set_captions(kShow);
}

void FormulaToggle::Command2_Click() {
  bool& open = app::program_state().form2_open;
  if (open) {
    form2_.reset();
    closed();
    return;
  }
  form2_ = std::make_unique<FormulaWindow>(main_);
  // Closed by its close box or Escape, the window stays loaded, hidden,
  // until the next press loads it anew; the keys typed next go to the main
  // window again (without a window manager nothing would take them).
  form2_->on_unload = [this] {
    closed();
    main_.activate();
  };
  form2_->Form_Load();
  form2_->show();
  // Opened to be read and leafed through: the keys typed next go to it.
  form2_->activate();
  open = true;
  set_captions(kHide);
}

void FormulaToggle::close_form2() {
  form2_.reset();
  app::program_state().form2_open = false;
}

}  // namespace qdx::waves
