// Saving pages as one PDF: A4, the pages painted as on screen, written
// beside the target and renamed into place, so that a failed write leaves
// no file (and an older file of that name as it was).
#pragma once

#include <QString>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::view {

bool write_pdf(const QString& path, const std::vector<const Page*>& pages, QString& error);

}  // namespace qdx::view
