// frmSplash: the borderless window shown while the main window loads.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::app {

class SplashWindow : public ui::Form {
 public:
  explicit SplashWindow(const std::string& version);
  // Shows the window and paints it at once.
  void show_now();
  ui::Label lblProductName;
  ui::Label lblVersion;
};

}  // namespace qdx::app
