// frmAbout: the version window of the Help menu.
#pragma once

#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::app {

class AboutWindow : public ui::Form {
 public:
  AboutWindow(ui::Form* owner, const std::string& version);
  void Text5_Click();
  ui::ControlArray<ui::Label> lblTitle{"lblTitle"};
  ui::Label lblVersion;
  ui::ControlArray<ui::Label> contact_labels{"lblContact"};
  ui::ControlArray<ui::TextBox> contact{"Text"};  // Text2..Text5
  ui::Label notice;
  ui::CommandButton cmdOK;
};

// The maker's web page (opened from the version window).
inline constexpr const char* kMakerWebPage = "https://www.example.com/molvane/";

}  // namespace qdx::app
