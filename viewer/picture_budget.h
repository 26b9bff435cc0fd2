// The pictures a document draws, held to its budget of decoded pixels
// (document_budget.h). Pictures are decoded each time they are drawn and
// not kept, so that a document's pictures never stand in memory together;
// a drawing whose pictures would take the document past the budget is not
// drawn, marked with why, and named in the warnings. Only the pictures'
// headers are read here.
#pragma once

#include "viewer/reader/composed_document.h"

namespace qdx::view {

void budget_pictures(ComposedDocument& document);

}  // namespace qdx::view
