// Writes what the viewer's benchmark (scripts/bench-viewer.sh) times
// `qdxview --pdf` on, each into a folder of its own under FOLDER: the report
// documents that make far more than their size (a form, a drawing or
// pictures placed again and again, a title or a heading of megabytes, a
// line of many slots of a long field, icons larger than their entries say,
// folders of reports each at the budgets, one report named many times, a
// header form over many pages, thousands of empty chapters; lines that
// cost more than the columns they show; texts that cost more to paint than
// they show), and the
// largest run of the system: the engine run on the largest document (under
// the fishing-port standard, with the backfill: the most pages) with the
// reports of the main program's studies beside its own; then pictures whose
// cost lies outside their pixels (names that say no format, hard links,
// damage, an icon understating its PNG, compressed text, 16-bit samples).
// Prints one line per
// folder: the folder, what it is, and the reports to name (none: every
// report of the folder), separated by tabs.
//   viewer_documents FOLDER
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "examples/largest_document.h"
#include "platform/process/child_process.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/largest_run.h"
#include "viewer/tests/picture_documents.h"
#include "viewer/tests/progressive_pictures.h"

namespace {

// The engine in `folder`, its progress lines drained; true when it ended
// with 0.
bool run_engine(const std::string& folder) {
  qdx::process::ChildProcess child;
  child.capture_stderr(true);
  const std::string qdxcal = (std::filesystem::path(QDX_BENCH_PROGRAM_DIR) / "qdxcal").string();
  if (!child.start(qdxcal, {}, folder)) {
    std::fprintf(stderr, "viewer_documents: %s: %s\n", qdxcal.c_str(), child.error().c_str());
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (child.poll() == qdx::process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
    child.read_stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (child.state() == qdx::process::ChildState::Running) child.terminate();
  return child.state() == qdx::process::ChildState::Exited && child.exit_code() == 0;
}

bool write_largest_run(const std::string& folder) {
  std::filesystem::create_directories(folder);
  auto design = std::make_unique<qdx::data::DesignData>();
  qdx::examples::make_largest_document(*design, {.fishing_port = true, .backfill = true});
  std::string error;
  if (!qdx::view::testing::prepare_run(folder, QDX_SOURCE_DATA_DIR, QDX_BENCH_PROGRAM_DIR, *design, error)) {
    std::fprintf(stderr, "viewer_documents: %s\n", error.c_str());
    return false;
  }
  if (!run_engine(folder)) {
    std::fprintf(stderr, "viewer_documents: the engine did not end normally in %s\n", folder.c_str());
    return false;
  }
  error = qdx::view::testing::write_study_reports(folder, *design);
  if (!error.empty()) {
    std::fprintf(stderr, "viewer_documents: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Progressive JPEG pictures at the budget of pictures' pixels: 38 pictures
// of 1448 x 1448 in one drawing (79.7 million pixels of the 80 million),
// all one file of 8,000 empty scans (some 130 KB); for comparison the same
// picture with the ten scans its writer made; and 38 files of their own at
// the bound of scans (kMaxJpegScans, 100: ten and 90 empty ones), which
// are all decoded.
struct PictureDocument {
  const char* label;
  int extra_scans;
  bool each_its_own;
};
constexpr PictureDocument kProgressivePictures[] = {
    {"38 progressive pictures of 1448 x 1448 of 8,000 scans in one drawing", 8000, false},
    {"38 progressive pictures of 1448 x 1448 of 10 scans in one drawing", 0, false},
    {"38 progressive pictures of 1448 x 1448 of 100 scans, 38 files", 90, true},
};

// Lines that cost more to keep, lay out and draw than the columns they
// show, each at the size of its budget: a form of 80 lines of 224 columns
// placed up to the budget of lines, with a subscript in every other column
// and without; a header form of 18 such lines over a chapter on each page
// up to the budget of pages, with the subscripts and without; a heading of
// 64,000 "見" without a blank, the budget of headings.
const std::vector<qdx::view::testing::ExpandingDocument>& costly_lines() {
  using Names = std::vector<std::string>;
  namespace t = qdx::view::testing;
  static const std::vector<t::ExpandingDocument> documents = {
      {"form of 80 lines of 112 subscripts placed 3,990 times",
       [](const std::string& f) { return Names{t::write_column_form(f, true)}; }},
      {"form of 80 plain lines of 224 columns placed 3,990 times",
       [](const std::string& f) { return Names{t::write_column_form(f, false)}; }},
      {"header form of 18 lines of 112 subscripts over 7,990 chapters",
       [](const std::string& f) { return Names{t::write_column_header_chapters(f, true)}; }},
      {"header form of 18 plain lines of 224 columns over 7,990 chapters",
       [](const std::string& f) { return Names{t::write_column_header_chapters(f, false)}; }},
      {"heading of 64,000 見 without a blank", [](const std::string& f) { return Names{t::write_unbroken_heading(f)}; }},
  };
  return documents;
}

// Texts that cost more to paint than they show, each at the size of its
// budget: bytes that are no character (0xFD) in every column of a form
// placed to the budget of lines, and beside it the same form of "x"; user-
// defined characters and DEL; a drawing of one-letter texts in 200 sizes
// named to the budget of drawings, and beside it the same in one size;
// and work no budget but the meter counts: the frames of a missing drawing
// named on every line, up to the budget of pages; and what a screen keeps
// of glyphs in many sizes: three reports of 179 pages of 1,500 kanji, each
// page in a size of its own, and eight of 150 pages of 200 kanji, as they
// are and stretched to half as wide again.
const std::vector<qdx::view::testing::ExpandingDocument>& costly_texts() {
  using Names = std::vector<std::string>;
  namespace t = qdx::view::testing;
  static const std::vector<t::ExpandingDocument> documents = {
      {"form of 80 lines of 112 bytes 0xFD placed 3,990 times",
       [](const std::string& f) { return Names{t::write_byte_form(f, "\xFD")}; }},
      {"form of 80 lines of 112 x placed 3,990 times",
       [](const std::string& f) { return Names{t::write_byte_form(f, "x")}; }},
      {"form of 80 lines of 37 user-defined characters and DEL placed 3,990 times",
       [](const std::string& f) { return Names{t::write_byte_form(f, "\xF0\x40\x7F", 37)}; }},
      {"drawing of 2,000 one-letter texts in 200 sizes named 600 times",
       [](const std::string& f) { return Names{t::write_sized_texts(f, 200)}; }},
      {"drawing of 2,000 one-letter texts in one size named 600 times",
       [](const std::string& f) { return Names{t::write_sized_texts(f, 1)}; }},
      {"96,000 lines naming a missing drawing", [](const std::string& f) { return Names{t::write_missing_drawings(f)}; }},
      {"52 reports of 23,800 one-letter texts in as many sizes", [](const std::string& f) {
         t::write_sized_reports(f);
         return Names{};
       }},
      {"20,000 texts 鬱 stacked at one place", [](const std::string& f) { return Names{t::write_stacked_glyphs(f)}; }},
      {"28,000 texts 鬱 turned 0 to 359 degrees",
       [](const std::string& f) { return Names{t::write_stacked_glyphs(f, 28000, true)}; }},
      {"28,000 circles as large as their drawing", [](const std::string& f) { return Names{t::write_full_circles(f)}; }},
      {"one text of 2,400,000 x", [](const std::string& f) { return Names{t::write_long_text(f)}; }},
      {"3 reports of 179 pages of 1,500 kanji, each page in a size of its own",
       [](const std::string& f) { return t::write_kanji_pages(f); }},
      {"8 reports of 150 pages of 200 kanji, each page in a size of its own",
       [](const std::string& f) { return t::write_kanji_pages(f, 8, 150, 200); }},
      {"8 reports of 150 pages of 200 kanji stretched 1.5, each page in a size of its own",
       [](const std::string& f) { return t::write_kanji_pages(f, 8, 150, 200, 120, 1.5); }},
  };
  return documents;
}

// Pictures whose cost lies outside their pixels, at the budget of
// pictures' pixels (80 million): progressive JPEGs of 8000 x 8000 under
// names that say no format, one file under eight names, damaged ones; an
// icon whose entry understates the PNG it holds; PNGs of 1 x 1 carrying
// compressed text (115 KB and 308 KB of it, in chunks inflating to 7.9 MB
// each, 118 MB and 316 MB in all); two
// PNGs of 16-bit samples, 5600 x 5600 each.
const std::vector<qdx::view::testing::ExpandingDocument>& costly_pictures() {
  using Names = std::vector<std::string>;
  namespace t = qdx::view::testing;
  static const std::vector<t::ExpandingDocument> documents = {
      {"four progressive JPEGs of 8000 x 8000 named .X in one drawing",
       [](const std::string& f) { return Names{t::write_unnamed_jpegs(f)}; }},
      {"one progressive JPEG of 8000 x 8000 under 8 hard-linked names in one drawing",
       [](const std::string& f) { return Names{t::write_linked_jpeg(f)}; }},
      {"four damaged progressive JPEGs of 8000 x 8000 named .X, a drawing each",
       [](const std::string& f) { return Names{t::write_damaged_jpegs(f)}; }},
      {"an icon of 1 x 1 holding a PNG of 8000 x 8000, named .X, in four drawings",
       [](const std::string& f) { return Names{t::write_icon_of_large_png(f)}; }},
      {"three PNGs of 1 x 1 with 115 KB of zTXt each in one drawing",
       [](const std::string& f) { return Names{t::write_text_chunk_pngs(f, 3, 15)}; }},
      {"a PNG of 1 x 1 with 308 KB of zTXt",
       [](const std::string& f) { return Names{t::write_text_chunk_pngs(f, 1, 40)}; }},
      {"two 16-bit PNGs of 5600 x 5600 in one drawing",
       [](const std::string& f) { return Names{t::write_sixteen_bit_pngs(f)}; }},
  };
  return documents;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: viewer_documents FOLDER\n");
    return 2;
  }
  int n = 0;
  std::vector<qdx::view::testing::ExpandingDocument> documents = qdx::view::testing::expanding_documents();
  for (const qdx::view::testing::ExpandingDocument& d : costly_lines()) documents.push_back(d);
  for (const qdx::view::testing::ExpandingDocument& d : costly_texts()) documents.push_back(d);
  for (const qdx::view::testing::ExpandingDocument& d : documents) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(++n);
    std::filesystem::create_directories(folder);
    std::string names;
    for (const std::string& name : d.write(folder.string())) {
      if (!names.empty()) names += ' ';
      names += name;
    }
    std::printf("%s\t%s\t%s\n", folder.c_str(), d.label, names.c_str());
  }
  for (const PictureDocument& d : kProgressivePictures) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(++n);
    std::filesystem::create_directories(folder);
    const std::string name =
        qdx::view::testing::write_progressive_pictures(folder.string(), 38, 1448, d.extra_scans, d.each_its_own);
    std::printf("%s\t%s\t%s\n", folder.c_str(), d.label, name.c_str());
  }
  const std::filesystem::path largest = std::filesystem::path(argv[1]) / "largest";
  if (!write_largest_run(largest.string())) return 1;
  std::printf("%s\t%s\t\n", largest.c_str(), "the largest run's reports (fishing port, backfill)");
  for (const qdx::view::testing::ExpandingDocument& d : costly_pictures()) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(++n);
    std::filesystem::create_directories(folder);
    std::printf("%s\t%s\t%s\n", folder.c_str(), d.label, d.write(folder.string()).front().c_str());
  }
  return 0;
}
