// The CUPS scheduler the print tests start for themselves: Qt's CUPS
// printing sees its queues with their papers and defaults, a job handed to
// CUPS is kept with its options and its document, and when the test ends the
// scheduler, its folder and the pointer to it are gone.
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <signal.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/tests/private_cups.h"

namespace qdx::view::testing {
namespace {

// Collects the ids into a set, so the comparisons below ignore the order Qt lists the papers in
// and any paper listed twice.
std::set<QPageSize::PageSizeId> paper_ids(const QList<QPageSize>& papers) {
  std::set<QPageSize::PageSizeId> ids;
  for (const QPageSize& paper : papers) ids.insert(paper.id());
  return ids;
}

// Checks through Qt alone, with no libcups call in the test body, that the scheduler's two queues
// reach QPrinterInfo with the papers, default paper, duplex mode and default destination they were
// set up with.
TEST(PrivateCups, QtSeesTheQueuesWithTheirPapersAndDefaults) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << cups.error();
  // Sorted before comparing, since the order in which Qt returns the names is not relied on.
  QStringList names = QPrinterInfo::availablePrinterNames();
  names.sort();
  EXPECT_EQ(names, (QStringList{"letters", "office"}));
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), "office");

  const QPrinterInfo office = QPrinterInfo::printerInfo("office");
  EXPECT_EQ(paper_ids(office.supportedPageSizes()), (std::set{QPageSize::A4, QPageSize::A3, QPageSize::Letter}));
  EXPECT_EQ(office.defaultPageSize().id(), QPageSize::A4);
  EXPECT_TRUE(office.supportedDuplexModes().contains(QPrinter::DuplexLongSide));
  const QPrinterInfo letters = QPrinterInfo::printerInfo("letters");
  EXPECT_EQ(paper_ids(letters.supportedPageSizes()), (std::set{QPageSize::Letter, QPageSize::A4}));
  EXPECT_EQ(letters.defaultPageSize().id(), QPageSize::Letter);

  // A quarter inch the printer cannot print on, at every edge.
  QPrinter printer(office);
  // A QPrinter made from the queue starts with the queue's unprintable margins. A quarter inch at
  // 72 pt per inch is 18 pt, and 0.1 pt of tolerance allows for rounding between units.
  const QMarginsF least = printer.pageLayout().margins(QPageLayout::Point);
  for (qreal margin : {least.left(), least.top(), least.right(), least.bottom()}) EXPECT_NEAR(margin, 18, 0.1);
}

// The job keeps what the client sent and nothing it did not; a cancelled
// job is still listed, with its document.
TEST(PrivateCups, AJobHandedToCupsIsKeptWithItsOptionsAndItsDocument) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << cups.error();
  qdx::testing::TempFolder folder;
  const std::string pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
  folder.write("report.pdf", pdf);

  // Each cupsAddOption call returns the new option count, which is fed into the next call.
  // Starting from nullptr and 0 builds the array from empty.
  cups_option_t* options = nullptr;
  int count = cupsAddOption("media", "A3", 0, &options);
  count = cupsAddOption("landscape", "true", count, &options);
  count = cupsAddOption("copies", "2", count, &options);
  count = cupsAddOption("sides", "two-sided-long-edge", count, &options);
  // The title mixes non-ASCII text with ASCII, so the job-name read back shows whether the text
  // survives unchanged.
  const int sent = cupsPrintFile("office", folder.file("report.pdf").c_str(), "報告書 01HAATSU", count, options);
  cupsFreeOptions(count, options);
  ASSERT_GT(sent, 0) << cupsLastErrorString();
  // A second job is sent with no options and then cancelled. It shows that none of the first job's
  // client options appear on a job that never had them, and that an ended job is still listed with
  // its document.
  const int plain = cupsPrintFile("letters", folder.file("report.pdf").c_str(), "plain", 0, nullptr);
  ASSERT_GT(plain, 0) << cupsLastErrorString();
  // CUPS_HTTP_DEFAULT uses the connection libcups keeps for this thread, which points at the
  // private scheduler while cups lives.
  ASSERT_EQ(cupsCancelJob2(CUPS_HTTP_DEFAULT, "letters", plain, 0), IPP_STATUS_OK) << cupsLastErrorString();

  // jobs() lists oldest first, so index 0 is the office job sent first and index 1 is the
  // cancelled letters job.
  const std::vector<QueuedJob> jobs = cups.jobs();
  ASSERT_EQ(jobs.size(), 2u) << cups.error();
  const QueuedJob& job = jobs[0];
  EXPECT_EQ(job.id, sent);
  EXPECT_EQ(job.printer, "office");
  EXPECT_EQ(job.title, "報告書 01HAATSU");
  EXPECT_EQ(job.state, "pending");
  EXPECT_EQ(job.documents, 1);
  EXPECT_EQ(job.attribute("media"), "A3");
  EXPECT_EQ(job.attribute("landscape"), "true");
  EXPECT_EQ(job.attribute("copies"), "2");
  EXPECT_EQ(job.attribute("sides"), "two-sided-long-edge");
  EXPECT_EQ(job.document, pdf);

  const QueuedJob& cancelled = jobs[1];
  EXPECT_EQ(cancelled.id, plain);
  EXPECT_EQ(cancelled.printer, "letters");
  EXPECT_EQ(cancelled.state, "canceled");
  EXPECT_EQ(cancelled.attribute("media"), std::nullopt);
  EXPECT_EQ(cancelled.attribute("landscape"), std::nullopt);
  EXPECT_EQ(cancelled.attribute("sides"), std::nullopt);
  EXPECT_EQ(cancelled.document, pdf);
}

// Checks what the destructor undoes: the scheduler process, its folder, the CUPS_SERVER variable
// and the server libcups reports.
TEST(PrivateCups, LeavesNoSchedulerNoFolderAndTheServerAsItWas) {
  const char* variable = std::getenv("CUPS_SERVER");
  const std::optional<std::string> variable_before = variable ? std::optional<std::string>(variable) : std::nullopt;
  // Read before the object exists. Comparing it afterwards shows that libcups read its settings
  // again and did not keep the private socket.
  const std::string server_before = cupsServer();
  pid_t pid = -1;
  std::string folder;
  {
    PrivateCups cups;
    ASSERT_TRUE(cups.ready()) << cups.error();
    EXPECT_EQ(cupsServer(), cups.socket());
    pid = cups.pid();
    folder = cups.folder();
  }
  // Signal 0 sends nothing and only tests whether the process exists. A result of -1 with ESRCH
  // means there is no such process. errno is saved at once because later calls may overwrite it.
  const int signalled = ::kill(pid, 0);
  const int why = errno;
  EXPECT_EQ(signalled, -1);
  EXPECT_EQ(why, ESRCH);
  EXPECT_FALSE(std::filesystem::exists(folder));
  variable = std::getenv("CUPS_SERVER");
  EXPECT_EQ(variable ? std::optional<std::string>(variable) : std::nullopt, variable_before);
  EXPECT_EQ(cupsServer(), server_before);
}

}  // namespace
}  // namespace qdx::view::testing
