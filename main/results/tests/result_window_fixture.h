// The main window with the result display installed, a hand-made
// "QBTRES.DAT" in its program folder, and a look inside the modal window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/results/install.h"
#include "main/results/result_window.h"
#include "main/results/tests/result_text.h"

namespace qdx::results::testing {

class ResultWindowTest : public app::testing::AppTest {
 protected:
  ResultWindowTest() { load(install); }

  // Opens the result window as the main window does and runs `look` while
  // it is shown.
  void open(const std::function<void(ResultWindow&)>& look) {
    if (!try_open(look))
      ADD_FAILURE() << "the result window was not shown: "
                    << (dialogs.messages.empty() ? std::string() : dialogs.messages.back().text);
  }
  // The same; false when the window was not shown.
  bool try_open(const std::function<void(ResultWindow&)>& look) {
    int shown = 0;
    dialogs.on_modal = [&](ui::Form& f) {
      ++shown;
      auto* w = dynamic_cast<ResultWindow*>(&f);
      ASSERT_NE(w, nullptr);
      look(*w);
    };
    app::screen_services().frmDispResult();
    dialogs.on_modal = {};
    return shown == 1;
  }

  void write_results(const std::string& header, const std::vector<BlockText>& blocks) {
    folder.write("QBTRES.DAT", result_text(header, blocks));
  }
};

}  // namespace qdx::results::testing
