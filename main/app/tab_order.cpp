#include "main/app/tab_order.h"

namespace qdx::app {

void set_tab_chain(const std::vector<ui::Control*>& controls) {
  for (size_t i = 1; i < controls.size(); ++i) ui::set_tab_order({controls[i - 1], controls[i]});
}

}  // namespace qdx::app
