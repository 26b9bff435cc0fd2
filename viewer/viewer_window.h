// The window of "/PDTOPEN": the report documents of a folder in
// report-number order, the pages of the chosen one with its outline, zoom,
// page turning, printing and saving as PDF.
#pragma once

#include <string>

namespace qdx::view {

// Shows the window on `folder` and runs until it is closed; 0.
int run_viewer_window(const std::string& folder);

}  // namespace qdx::view
