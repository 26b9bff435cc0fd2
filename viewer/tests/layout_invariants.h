// What every layout of a document must hold, for the tests of the layout
// and of the engine's reports: each piece stands within its page's body,
// below the one before it, and each line of the document is placed exactly
// once (a drawing once); and, where a chain of what leads into the next
// block did not have to give way, no page ends with a heading, a caption,
// a table's head or a form's lines above its first field.
#pragma once

#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::view::testing {

// Each fault as a line of text naming the page (from 1) and the block.
std::vector<std::string> placement_faults(const ComposedDocument& doc, const std::vector<Page>& pages);
// Pages (but the last) whose last piece, blank lines aside, leads into what
// follows.
std::vector<std::string> chain_faults(const std::vector<Page>& pages);

// The faults as one text for a test's message.
std::string listed(const std::vector<std::string>& faults);

}  // namespace qdx::view::testing
