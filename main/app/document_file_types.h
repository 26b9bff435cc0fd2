// The names the file dialogs give the system's own files in their type
// column, so that a document is not listed under whatever the desktop
// guesses from its extension (".MJ2" passes for a video format).
#pragma once

namespace qdx::app {

// Hands the names to the dialogs (once, at the start of the program).
void register_document_file_types();

}  // namespace qdx::app
