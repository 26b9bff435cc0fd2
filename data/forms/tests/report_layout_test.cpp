// The engine's reports as the viewer lays them out, over the example and
// its variants (the partial-factor method with earthquake cases among
// them): each report reads without a mark, each piece stands within its
// page and each line is placed once, and no page ends with a heading, a
// caption or a table's head whose rows begin on the next page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/report_set.h"
#include "viewer/tests/layout_invariants.h"

namespace qdx::forms::testing {
namespace {

std::string data_folder() {
  const char* env = std::getenv("QDX_DATA_DIR");
  return env ? std::string(env) : (std::filesystem::path(QDX_SOURCE_DIR) / "data").string();
}

TEST(EngineReportLayout, EveryReportLaysOutWithinItsPagesKeepingWhatLeadsIntoARow) {
  std::size_t reports = 0, pages = 0;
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
      const auto chains = view::testing::chain_faults(doc->pages);
      EXPECT_TRUE(chains.empty()) << view::testing::listed(chains);
      ++reports;
      pages += doc->pages.size();
    }
  }
  std::printf("laid out %zu reports, %zu pages, of %zu runs\n", reports, pages, variant_runs().size());
}

}  // namespace
}  // namespace qdx::forms::testing
