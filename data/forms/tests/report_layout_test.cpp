// The engine's reports as the viewer lays them out, over the example and
// its variants (the partial-factor method with earthquake cases among
// them): each report reads without a mark, each piece stands within its
// page and each line is placed once, and every heading, caption and
// table's head ends on the page where what it leads into begins. The
// captions are found here in the report's own lines: a generic row form
// ("2行.PFM" …) whose one field with text stands above another form or a
// drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "viewer/reader/report_document.h"
#include "viewer/report_set.h"
#include "viewer/tests/layout_invariants.h"

namespace qdx::forms::testing {
namespace {

std::string data_folder() {
  const char* env = std::getenv("QDX_DATA_DIR");
  return env ? std::string(env) : (std::filesystem::path(QDX_SOURCE_DIR) / "data").string();
}

bool generic_form(const view::DocumentItem& item) {
  if (item.kind != view::ItemKind::Form || item.text.empty() || item.text[0] < '1' || item.text[0] > '9') return false;
  const std::string name = text::from_cp932(item.text.substr(1));
  return qdx::fs::same_name(name, "行.PFM") || qdx::fs::same_name(name, "行Z.PFM");
}

std::size_t text_fields(const view::DocumentItem& item) {
  std::size_t n = 0;
  for (const view::FieldLine& f : item.fields)
    n += f.text.find_first_not_of(" \t") != std::string::npos;
  return n;
}

// The lines of the report's captions.
std::set<int> caption_lines(const std::string& report) {
  view::ReportDocument doc;
  std::string error;
  std::set<int> lines;
  if (!view::parse_report_document(report, doc, error)) return lines;
  const auto& items = doc.items;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (!generic_form(items[k]) || text_fields(items[k]) != 1 || !items[k].drawing.empty()) continue;
    if (k > 0 && items[k - 1].kind == view::ItemKind::Form && items[k - 1].final_form) continue;
    std::size_t next = k + 1;
    while (next < items.size() && generic_form(items[next]) && text_fields(items[next]) == 0) ++next;
    if (next >= items.size()) continue;
    const view::DocumentItem& named = items[next];
    if (named.kind == view::ItemKind::Drawing ||
        (named.kind == view::ItemKind::Form && !qdx::fs::same_name(named.text, items[k].text)))
      lines.insert(items[k].line);
  }
  return lines;
}

TEST(InstalledForms, EveryReportLaysOutWithinItsPagesKeepingWhatLeadsIntoARow) {
  std::size_t reports = 0, pages = 0, captioned = 0;
  for (const auto& run : variant_runs()) {
    SCOPED_TRACE(run->label);
    ASSERT_EQ(run->exit_code, 0) << run->errors;
    // One run of the viewer over all the reports of the run, as "帳票印刷"
    // or a PDF of them all shows them.
    view::ReportFolders folders({data_folder()});
    const auto budget = std::make_shared<view::RunBudget>();
    for (const std::string& name : report_files(*run)) {
      SCOPED_TRACE(name);
      std::string error;
      const auto doc = view::load_document(folders, budget, run->folder.file(name), error);
      ASSERT_NE(doc, nullptr) << error;
      EXPECT_TRUE(doc->composed.warnings.empty()) << view::testing::listed(doc->composed.warnings);
      const auto placed = view::testing::placement_faults(doc->composed, doc->pages);
      EXPECT_TRUE(placed.empty()) << view::testing::listed(placed);
      const std::set<int> captions = caption_lines(run->folder.read(name));
      const auto& blocks = doc->composed.blocks;
      const auto chains = view::testing::chain_faults(doc->composed, doc->pages, [&](std::size_t i) {
        const view::Block& b = blocks[i];
        return b.kind == view::BlockKind::Heading || b.kind == view::BlockKind::Chapter || b.table_head ||
               captions.count(b.source_line) > 0;
      });
      EXPECT_TRUE(chains.empty()) << view::testing::listed(chains);
      ++reports;
      captioned += captions.size();
      pages += doc->pages.size();
    }
  }
  std::printf("laid out %zu reports, %zu pages, %zu captions, of %zu runs\n", reports, pages, captioned,
              variant_runs().size());
}

}  // namespace
}  // namespace qdx::forms::testing
