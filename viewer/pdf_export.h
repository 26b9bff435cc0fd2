// Saving pages as one PDF: A4, the pages painted as on screen, written to a
// temporary file beside the target as they are painted and renamed into
// place at the end, so that the PDF is never held whole and a failed write
// leaves no file (and an older file of that name as it was).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::fs {
class ReplacementFile;
}

namespace qdx::view {

// The files read to make a PDF, asked each time its target is checked.
using FilesRead = std::function<std::set<std::string>()>;

// The reason a PDF could not be written, of the system's error number.
QString cannot_write(int error_number);

// Why no PDF could be made: the system's reason where it is known (an error
// number other than 0).
QString cannot_make(int error_number);

// Makes a PDF into the file given, its text layer mended: false when no PDF
// can be made, `error_number` saying why where it is known (else 0); a
// write that failed is told by the file itself.
using MakePdf = std::function<bool(fs::ReplacementFile& file, int& error_number)>;

// The PDF `make` writes, put at `out` (at the end of its links) as
// write_pdf puts its own: when pdf_target allows it, asked before `make`
// and again after; false with `error` saying why not, nothing left behind
// and an older file at `out` as it was.
bool write_pdf_file(const std::string& out, const FilesRead& files_read, const MakePdf& make, QString& error);

// Writes the PDF of the pages under `title` at `out` (at the end of its
// links) when pdf_target allows it, given the files read and the font
// files: asked before the pages are painted, and again after (the pictures
// are read while the pages are painted). False with `error` saying why not:
// nothing to write, the target's refusal, or the system's reason of a
// failed write; then nothing is left behind and an older file at `out`
// stays as it was.
bool write_pdf(const std::string& out, const std::vector<const Page*>& pages, const QString& title,
               const FilesRead& files_read, QString& error);

// The bytes of the PDF write_pdf makes of the pages, written to a file of a
// temporary folder and read back, for those who look into it (tests).
bool make_pdf(const std::vector<const Page*>& pages, const QString& title, QByteArray& pdf, QString& error);

}  // namespace qdx::view
