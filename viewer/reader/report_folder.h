// Where the viewer finds what a report document names. The documents of a
// folder are listed in report-number order. A form is looked for in the
// document's folder, then in its `forms` subfolder, then likewise in the
// program folder and the folder of the executable; a drawing first in the
// bundles that belong to the document (bundles whose name begins with the
// document's name without ".PDT": 04FURYOKU.PDT owns 04FURYOKUA.PZA …),
// then in the ".PZK" files and other bundles of the same folders in the
// same order. Names match without regard to case (a document's CP932 name
// matches the folder's UTF-8 name); a name that is not a bare file name is
// never looked up.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reader/drawing_file.h"
#include "viewer/reader/form_template.h"

namespace qdx::view {

struct ReportEntry {
  std::string name;   // the file's name in the folder
  std::string path;
  std::string title;  // line 1 (CP932); empty when it cannot be read
};

// The order of report documents: the number their name begins with (names
// without one last), then the name without regard to case.
bool report_order_less(const std::string& a, const std::string& b);

// The ".PDT" files of a folder (without regard to case) in report order.
std::vector<ReportEntry> list_reports(const std::string& folder);

struct FormLookup {
  std::shared_ptr<const FormTemplate> form;  // nullptr: missing or unreadable
  std::string error;                        // unreadable: why (UTF-8)
  std::string path;
};

struct DrawingLookup {
  std::shared_ptr<const DrawingFile> file;  // keeps `drawing` alive
  const Drawing* drawing = nullptr;         // nullptr: not found
  std::string source;                       // the file it came from
  // Not found: the files that would have held it and could not be read
  // (the document's own bundles, a ".PZK" file of its name), each with why
  // ("BIG.PZK: ファイルが大き過ぎます (N バイト)", UTF-8).
  std::string unreadable;
};

// What one document needs from its folders.
class ResourceFinder {
 public:
  virtual ~ResourceFinder() = default;
  virtual FormLookup form(std::string_view name) = 0;
  virtual DrawingLookup drawing(std::string_view name) = 0;
  // The path of a picture file named in a drawing, or empty.
  virtual std::string picture(std::string_view name) = 0;
};

// True for a name without folder (UTF-8): no "/" or "\", not "." or "..".
bool is_bare_name(std::string_view name);

// The folders and the files read from them, shared by every document of one
// run of the viewer: each file is read and parsed once.
class ReportFolders {
 public:
  // `install_folders`: the program folder (and the executables' folder),
  // searched after the document's own folder, each before its `forms`.
  explicit ReportFolders(std::vector<std::string> install_folders);
  ~ReportFolders();

  std::shared_ptr<ResourceFinder> for_document(const std::string& document_path);

  // The cached pieces (used by the finders).
  const std::vector<std::string>& files_of(const std::string& folder);
  FormLookup form_at(const std::string& path, bool literal);
  std::shared_ptr<const DrawingFile> drawings_at(const std::string& path);
  const std::vector<std::string>& install_folders() const { return install_; }

  // Every file read for the documents (documents, forms, drawing files) or
  // handed out to be read (pictures), as opened: so that no output is
  // written over one of them.
  void note_read(const std::string& path) { read_.insert(path); }
  const std::set<std::string>& files_read() const { return read_; }

 private:
  std::vector<std::string> install_;
  std::map<std::string, std::vector<std::string>> listings_;
  std::map<std::string, FormLookup> forms_;
  std::map<std::string, std::shared_ptr<const DrawingFile>> drawings_;
  std::set<std::string> read_;
};

}  // namespace qdx::view
