// Saving pages as one PDF: A4, the pages painted as on screen, made in
// memory, then written beside the target and renamed into place, so that a
// failed write leaves no file (and an older file of that name as it was).
#pragma once

#include <QByteArray>
#include <QString>
#include <set>
#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::view {

// The PDF of the pages under `title`; false with `error` when there is
// nothing to write or no PDF can be made.
bool make_pdf(const std::vector<const Page*>& pages, const QString& title, QByteArray& pdf, QString& error);

// Writes a made PDF at `out` (at the end of its links) when pdf_target
// allows it, given the files read to make it (asked after making it: the
// pictures are read while the pages are painted) and the font files;
// false with `error` saying why not.
bool write_pdf(const std::string& out, const QByteArray& pdf, const std::set<std::string>& files_read, QString& error);

}  // namespace qdx::view
