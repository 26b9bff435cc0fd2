/*
 * Connects the eccentric-load windows to the main window. install hands the form one MdlHensin and
 * registers two screen-service callbacks. Each callback builds its window only when it is called,
 * so it reads the design data and program folder as they are at that moment. Both windows get the
 * same shared data, so what one stores there is seen at the next opening of either.
 */
#include "main/eccentric/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/eccentric/frm_harbors.h"
#include "main/eccentric/mdl_hensin.h"

namespace qdx::eccentric {
namespace {

// Null until install runs, so mdl_hensin needs install to have run first.
MdlHensin* installed = nullptr;

FishingPortNames document_names(const data::DesignData& d) {
  FishingPortNames n;
  const auto& c = d.conditions;
  for (size_t i = 0; i < n.tide_name.size(); ++i) n.tide_name[i] = c.tide_name[i];
  for (size_t s = 0; s < 3; ++s) {
    n.case_name[s] = c.load_case_names.state_short_safety[s];
    n.direction[s] = {c.load_case_names.inward_short[s], c.load_case_names.outward_short[s]};
  }
  n.report = hskkj_names(c);
  return n;
}

void open_fishing_port(app::Form1& form, MdlHensin& shared) {
  const data::DesignData& d = data::design_data();
  FishingPortWindow window(form, app::program_state().document.program_folder, shared, document_names(d),
                           data::rounding_settings(d), d.ground.sections[0].rubble_unit_weight[1]);
  // Form_Load decides whether the window opens at all: on false it is never shown.
  const bool ok = window.Form_Load();
  // The main window set the hourglass; it goes on every way out.
  form.set_mouse_pointer(ui::Pointer::Default);
  if (ok) window.show_modal();
}

void open_harbors(app::Form1& form, MdlHensin& shared, int trl_mode) {
  FrmHarbors window(form, app::program_state().document.program_folder, shared, trl_mode);
  window.Form_Load();
  window.move(form.left() + (form.width() - window.width()) / 2, form.top() + (form.height() - window.height()) / 2);
  window.show_modal();
}

}  // namespace

void install(app::Form1& form) {
  MdlHensin& shared = form.own(std::make_unique<MdlHensin>());
  installed = &shared;
  // The callbacks hold the form and the shared data by reference; the data lives as long as the
  // form that now owns it.
  app::screen_services().frmFishingPort = [&form, &shared] { open_fishing_port(form, shared); };
  app::screen_services().frmHarbors = [&form, &shared](int trl_mode) { open_harbors(form, shared, trl_mode); };
}

MdlHensin& mdl_hensin() { return *installed; }

}  // namespace qdx::eccentric
