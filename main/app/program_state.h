// What the main program knows for as long as it runs: the program folder,
// the open document's names, the version and caption, the report numbering
// and the switches read at start-up. One per program; the windows and the
// screens of the other subsystems read it.
#pragma once

#include <string>

#include "main/datastore/document_state.h"
#include "shared/report_numbers.h"

namespace qdx::app {

inline constexpr const char* kApplicationTitle = "Molvane";
inline constexpr const char* kSettingsApplication = "Qbt_win5";
inline constexpr const char* kUntitled = "無題";

struct ProgramState {
  data::DocumentState document;     // program folder, paths, data folder, title
  std::string study_base_path;      // copies read by the study windows
  std::string study_title;
  std::string title_at_last_save;
  std::string version;              // first field of "SYSVER.DAT"
  std::string caption_base;         // "Molvane Ver." + version
  ReportNumberTable report_numbers{65};
  bool ver_check_flag = false;      // run the updater at start-up
  bool cellular_side_wall_choice = false;
  bool caisson_rim_band_input = false;
  int caisson_sizes_unchecked = 0;
  bool another_instance_at_start = false;
  bool form2_open = false;          // the tsunami-formula window
  std::string shape_folder;         // "SHDTPATH"
  // The section picture's canvas in twips (set by every resize).
  int section_canvas_width = 6795;
  int section_canvas_height = 6375;
};

ProgramState& program_state();

}  // namespace qdx::app
