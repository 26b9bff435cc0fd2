// What every layout of a document must hold, for the tests of the layout
// and of the engine's reports: each piece stands within its page's body,
// below the one before it, and each line of the document is placed exactly
// once (a drawing once); every page but the first carries at its top the
// "$H" header form in force where it begins (that of the first piece of
// the document on it), whole, and no page carries another; and, where a
// chain of what leads into the next block did not have to give way, what
// leads (a heading, a caption, a table's head) ends on the page where what
// it leads into begins.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::view::testing {

// Each fault as a line of text naming the page (from 1) and the block.
std::vector<std::string> placement_faults(const ComposedDocument& doc, const std::vector<Page>& pages);
// Blocks, by their index in the document, that lead into what follows
// them, as the caller tells them.
using LeadTest = std::function<bool(std::size_t)>;
// Each block that leads and ends on another page than the one where the
// next block begins that neither leads nor is blank lines only (a chapter
// after it starts a page of its own).
std::vector<std::string> chain_faults(const ComposedDocument& doc, const std::vector<Page>& pages, const LeadTest& leads);

// The faults as one text for a test's message.
std::string listed(const std::vector<std::string>& faults);

}  // namespace qdx::view::testing
