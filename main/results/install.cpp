#include "main/results/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/results/result_window.h"

namespace qdx::results {
namespace {

// The results were computed from the "CAL" set of the run, so their points
// are named as that set names them; the open document stands in when the
// set cannot be read (its absence is no reason to withhold the results).
int point_label_style(const std::string& program_folder) {
  struct Quiet : data::MessageSink {
    void show(data::MessageIcon, const std::string&, const std::string&) override {}
  } quiet;
  auto run_data = std::make_unique<data::DesignData>();
  data::subInitData(*run_data);
  if (data::read_data_set(*run_data, program_folder, "CAL", quiet)) return run_data->conditions.point_label_style;
  return data::design_data().conditions.point_label_style;
}

}  // namespace

void install(app::Form1& form) {
  app::screen_services().frmDispResult = [&form] {
    const std::string& folder = app::program_state().document.program_folder;
    ResultWindowData d;
    for (int p = 0; p < kTideSlots; ++p)
      d.tide_name[static_cast<size_t>(p)] = data::design_data().conditions.tide_name[static_cast<size_t>(p)];
    d.point_label_style = point_label_style(folder);
    show_result_window(form, folder, d);
  };
}

}  // namespace qdx::results
