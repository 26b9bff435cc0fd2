// The checks of the design data before a run: omissions and contradictions
// that would stop the engine or make it compute wrongly. Each failed check
// shows its own message; some only inform, some ask whether to go on.
// Plain logic: the messages go through CheckDialogs.
#pragma once

#include <functional>
#include <string>

#include "main/datastore/design_data.h"

namespace qdx::app {

class CheckDialogs {
 public:
  virtual ~CheckDialogs() = default;
  // An OK box without icon.
  virtual void inform(const std::string& text, const std::string& title) = 0;
  // Yes and No, No the default, no icon; true for Yes.
  virtual bool ask(const std::string& text, const std::string& title) = 0;
};

// 1: the run must not start; 0: it may. `clear_trough_boxes` clears the
// wave-trough boxes of the design-conditions screen when the fishing-port
// check switches the trough cases off.
int funInpDtChk(data::DesignData& d, CheckDialogs& dialogs, const std::function<void()>& clear_trough_boxes = {});

int funChkKowan(data::DesignData& d, CheckDialogs& dialogs, bool crest_studied);
int funChkGyoko(data::DesignData& d, CheckDialogs& dialogs, const std::function<void()>& clear_trough_boxes = {});
int funChkTsunami(data::DesignData& d, CheckDialogs& dialogs);
// 1 when (x, y) is an outline vertex of a present block.
int funBlkPntChk(const data::BlocksData& blocks, double x, double y);

}  // namespace qdx::app
