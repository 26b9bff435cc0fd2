// The trial's stop button: SIGINT or SIGTERM, sent by the main program after
// it has asked the user. The trial checks for it between its stages.
#pragma once

namespace qdx::engine {

// Catches SIGINT and SIGTERM from now on (they only set a flag).
void install_stop_handlers();
bool stop_requested();
void clear_stop_request();  // tests
void request_stop();        // tests

// Where the trial takes its pending window messages: a stop request ends the
// run with status 1 (files still open are closed while the run unwinds).
void check_stop_button();

}  // namespace qdx::engine
