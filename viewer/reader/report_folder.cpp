/*
 * Lists the report documents of a folder in report order and, for each document opened, builds a
 * finder that resolves the forms, drawings and pictures it names. ReportFolders holds what every
 * document of a run shares: folder listings, parsed forms keyed by path and literal flag, parsed
 * drawing files, and the set of paths read. DocumentResources, made by for_document, fixes its
 * search folders and its own bundles once, at construction. It then remembers each form and
 * picture lookup by name. Drawing lookups are repeated per call, but the listings and parsed files
 * they use come from the shared caches, and every file opened is recorded with note_read.
 */
#include "viewer/reader/report_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/fs/names.h"
#include "platform/fs/program_folder.h"
#include "viewer/reader/file_opening.h"

namespace qdx::view {

namespace {

char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = upper_ascii(c);
  return u;
}

// The number a report's name begins with, or -1.
long leading_number(const std::string& name) {
  // -1 until a digit is seen, so "ABC.PDT" gives -1 and "04FURYOKU.PDT" gives 4; the loop stops
  // once the value passes 1,000,000, so "12345678X" gives 1234567 and a long run of digits cannot
  // overflow.
  long n = -1;
  for (char c : name) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n) * 10 + (c - '0');
    if (n > 1000000) break;
  }
  return n;
}

// The title of the list; a file that cannot be opened has none.
std::string first_line(const std::string& path) {
  std::string error;
  // Only one read of at most 512 bytes is made (retried on EINTR), so a title longer than that
  // read is cut there; a failed read gives an empty title.
  const int fd = open_regular_file(path, error);
  if (fd < 0) return {};
  char head[512];
  ssize_t n;
  while ((n = ::read(fd, head, sizeof head)) < 0 && errno == EINTR) {
  }
  ::close(fd);
  std::string line(head, n > 0 ? static_cast<std::size_t>(n) : 0);
  // find returns npos when the bytes hold no line end, and min then keeps all of them.
  line.resize(std::min(line.find('\n'), line.size()));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A bare file name has an empty parent, so "." stands for the current folder.
std::string folder_of(const std::string& path) {
  std::filesystem::path p(path);
  std::string f = p.parent_path().string();
  return f.empty() ? std::string(".") : f;
}

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A folder's spelling that compares equal for the same folder.
std::string folder_key(const std::string& folder) {
  std::error_code ec;
  // Links and ".." are resolved as far as the folder exists, so that the same folder reached
  // through two spellings gives one key; errors are only collected in ec and never thrown.
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
  return p.lexically_normal().string();
}

class DocumentResources : public ResourceFinder {
 public:
  // The search order is the document's folder, its "forms", then each install folder followed by
  // its "forms"; a folder whose key was already seen is dropped, so the first place it took stays
  // and search_ keeps the spelling it was given.
  DocumentResources(ReportFolders& folders, const std::string& document_path) : folders_(folders) {
    const std::string own = folder_of(document_path);
    std::vector<std::string> order{own, fs::join(own, "forms")};
    for (const std::string& f : folders.install_folders()) {
      order.push_back(f);
      order.push_back(fs::join(f, "forms"));
    }
    for (const std::string& f : order) {
      std::string key = folder_key(f);
      if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) continue;
      keys_.push_back(key);
      search_.push_back(f);
    }
    // The document's own bundles: its name without ".PDT" begins theirs.
    std::string stem = file_name_of(document_path);
    // Bundles belong to the document by prefix without regard to case: for "04FURYOKU.PDT" the
    // stem is "04FURYOKU", and "04furyokuA.pza" is one of its own.
    if (ends_with_nocase(stem, ".PDT")) stem.resize(stem.size() - 4);
    for (const std::string& n : folders.files_of(own)) {
      if (ends_with_nocase(n, ".PZA") && n.size() >= stem.size() && fs::same_name(std::string_view(n).substr(0, stem.size()), stem))
        own_bundles_.push_back(fs::join(own, n));
    }
    // The listing is sorted by bytes, so it is sorted again without case, and the bundles are
    // tried in the same order whatever case the files have.
    std::sort(own_bundles_.begin(), own_bundles_.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
  }

  // A document names a form again for each row of a table, and a picture
  // for each time it is drawn: each name is looked for once, as the
  // folders' listings and the files read stay as they were first found for
  // the whole run.
  FormLookup form(std::string_view name) override {
    // std::less<> lets a string_view find the key without building a string; a failed lookup is
    // stored as well, so a missing form is searched for only once.
    auto known = forms_.find(name);
    if (known == forms_.end()) known = forms_.emplace(std::string(name), find_form(name)).first;
    return known->second;
  }

  DrawingLookup drawing(std::string_view name) override {
    // Order: the document's own bundles, then for each folder of search_ the file bearing that
    // name, then that folder's other bundles, before the next folder. The first drawing found
    // wins. Only the own bundles and the named files add to `unreadable`.
    if (!is_bare_name(utf8(name))) return {};
    std::string unreadable;
    for (const std::string& b : own_bundles_)
      if (DrawingLookup found = in_file(b, name, false, unreadable); found.drawing) return found;
    for (const std::string& folder : search_) {
      std::string path = find_in(folder, name);
      if (!path.empty())
        if (DrawingLookup found = in_file(path, name, true, unreadable); found.drawing) return found;
      std::vector<std::string> bundles;
      for (const std::string& n : folders_.files_of(folder))
        if (ends_with_nocase(n, ".PZA")) bundles.push_back(fs::join(folder, n));
      std::sort(bundles.begin(), bundles.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
      // Other bundles only might hold it: one of them that cannot be read
      // says nothing about this drawing.
      std::string ignored;
      for (const std::string& b : bundles) {
        if (std::find(own_bundles_.begin(), own_bundles_.end(), b) != own_bundles_.end()) continue;
        if (DrawingLookup found = in_file(b, name, false, ignored); found.drawing) return found;
      }
    }
    DrawingLookup none;
    none.unreadable = std::move(unreadable);
    return none;
  }

  std::string picture(std::string_view name) override {
    auto known = pictures_.find(name);
    if (known == pictures_.end()) known = pictures_.emplace(std::string(name), find_picture(name)).first;
    return known->second;
  }

 private:
  FormLookup find_form(std::string_view name) {
    // The name goes through utf8 first, since a CP932 byte can look like a separator only in the
    // raw bytes.
    if (!is_bare_name(utf8(name))) return FormLookup{nullptr, "様式名がファイル名ではありません", {}};
    // The literal flag is part of the form cache's key, so the same file parsed both ways is kept
    // twice.
    const bool literal = is_check_list_form(name);
    for (const std::string& folder : search_) {
      std::string path = find_in(folder, name);
      // The first folder holding the name decides: a form there that cannot be read or parsed is
      // returned with its error, and later folders are not tried.
      if (!path.empty()) return folders_.form_at(path, literal);
    }
    return {};
  }

  std::string find_picture(std::string_view name) {
    if (!is_bare_name(utf8(name))) return {};
    for (const std::string& folder : search_) {
      std::string path = find_in(folder, name);
      if (path.empty()) continue;
      // A picture is not opened here; its path is recorded because it is handed out to be read.
      folders_.note_read(path);
      return path;
    }
    return {};
  }

  // A name from a document is CP932; the folder's names are UTF-8 (as the
  // programs create them) or, copied from elsewhere, the CP932 bytes.
  std::string find_in(const std::string& folder, std::string_view name) {
    const std::string as_utf8 = utf8(name);
    for (const std::string& n : folders_.files_of(folder))
      if (fs::same_name(n, as_utf8) || fs::same_name(n, name)) return fs::join(folder, n);
    return {};
  }

  // The drawing of that name in a file; a ".PZK" file named so stands for
  // its drawing even when its name line differs. A file that cannot be
  // read is added to `unreadable` with why.
  DrawingLookup in_file(const std::string& path, std::string_view name, bool named_file, std::string& unreadable) {
    std::shared_ptr<const DrawingFile> file = folders_.drawings_at(path);
    if (!file->error.empty()) {
      // Several unreadable files are joined with "、" into one message.
      if (!unreadable.empty()) unreadable += "、";
      unreadable += file_name_of(path) + ": " + file->error;
      return {};
    }
    const Drawing* d = find_drawing(*file, name);
    // Only a file found by the drawing's own name falls back to its first drawing; a bundle must
    // hold the name itself.
    if (!d && named_file && !file->drawings.empty()) d = &file->drawings.front();
    // The file is kept only when a drawing was found, so a miss keeps nothing alive.
    return DrawingLookup{d ? file : nullptr, d, path, {}};
  }

  ReportFolders& folders_;
  std::vector<std::string> search_, keys_, own_bundles_;
  std::map<std::string, FormLookup, std::less<>> forms_;
  std::map<std::string, std::string, std::less<>> pictures_;
};

}  // namespace

bool is_bare_name(std::string_view name) {
  // Callers pass the UTF-8 form of a document's name.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool report_order_less(const std::string& a, const std::string& b) {
  const long na = leading_number(a), nb = leading_number(b);
  // Names that begin with a number come first; then the number, then the name without case, and
  // last the bytes, so two distinct names never tie: "4B.PDT" before "10A.PDT", and "A.PDT" before
  // "a.PDT".
  if ((na < 0) != (nb < 0)) return na >= 0;
  if (na != nb) return na < nb;
  const std::string ua = upper(a), ub = upper(b);
  if (ua != ub) return ua < ub;
  return a < b;
}

std::vector<ReportEntry> list_reports(const std::string& folder) {
  std::vector<ReportEntry> out;
  for (const std::string& n : fs::list_files(folder)) {
    if (!ends_with_nocase(n, ".PDT")) continue;
    ReportEntry e;
    e.name = n;
    e.path = fs::join(folder, n);
    // Each entry's title costs one open and one read; a file that cannot be opened keeps an empty
    // title.
    e.title = first_line(e.path);
    out.push_back(std::move(e));
  }
  std::sort(out.begin(), out.end(), [](const ReportEntry& a, const ReportEntry& b) { return report_order_less(a.name, b.name); });
  return out;
}

ReportFolders::ReportFolders(std::vector<std::string> install_folders) : install_(std::move(install_folders)) {}
ReportFolders::~ReportFolders() = default;

std::shared_ptr<ResourceFinder> ReportFolders::for_document(const std::string& document_path) {
  // The finder keeps a reference to this object, so it must not outlive it.
  return std::make_shared<DocumentResources>(*this, document_path);
}

const std::vector<std::string>& ReportFolders::files_of(const std::string& folder) {
  // A listing is taken once per exact folder string and kept for the run, so later changes in the
  // folder are not seen; map nodes never move, so the returned reference stays valid.
  auto it = listings_.find(folder);
  if (it != listings_.end()) return it->second;
  std::vector<std::string> names = fs::list_files(folder);
  std::sort(names.begin(), names.end());
  return listings_.emplace(folder, std::move(names)).first->second;
}

FormLookup ReportFolders::form_at(const std::string& path, bool literal) {
  // "L:" and "T:" keep a literal and a templated parse of the same path apart.
  const std::string key = (literal ? "L:" : "T:") + path;
  auto it = forms_.find(key);
  if (it != forms_.end()) return it->second;
  FormLookup out;
  out.path = path;
  // The path is recorded before reading, so a file that fails to read is still in files_read.
  note_read(path);
  std::string bytes, error;
  // Form templates are held to 1 MiB, below the default limit the other files get.
  if (!read_file(path, bytes, error, 1u << 20)) {
    out.error = error;
  } else {
    auto form = std::make_shared<FormTemplate>();
    if (parse_form_template(bytes, literal, *form, error)) {
      out.form = std::move(form);
    } else {
      out.error = error;
    }
  }
  // A failure is cached like a success, so a broken form is read only once.
  return forms_.emplace(key, out).first->second;
}

std::shared_ptr<const DrawingFile> ReportFolders::drawings_at(const std::string& path) {
  auto it = drawings_.find(path);
  if (it != drawings_.end()) return it->second;
  auto file = std::make_shared<DrawingFile>();
  note_read(path);
  std::string bytes, error;
  // A drawing file that cannot be read is still cached, with its error, and the finder reports it
  // from there.
  if (read_file(path, bytes, error)) {
    *file = parse_drawing_file(bytes);
  } else {
    file->error = error;
  }
  return drawings_.emplace(path, std::move(file)).first->second;
}

}  // namespace qdx::view
