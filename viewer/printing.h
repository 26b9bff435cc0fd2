// Printing a report's pages. Which pages the print dialog names, in what
// order and how many times; the dialog itself, which takes a list of pages
// ("1-3,5"); and the print: the pages painted for the printer's paper into
// a PDF whose text layer is mended as "PDF保存" mends it (pdf_text_layer.h),
// then either put in the file the dialog named ("PDF ファイルに出力", where
// pdf_target allows) or handed to the CUPS printer it named with the
// options it set, as Qt's own CUPS printing would hand it its PDF.
#pragma once

#include <QByteArray>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "viewer/page_layout.h"
#include "viewer/pdf_export.h"

class QLineEdit;
class QRadioButton;

namespace qdx::view {

// What the dialog left in the printer about the pages.
struct PrintChoice {
  QPrinter::PrintRange range = QPrinter::AllPages;
  QPageRanges pages;  // of PageRange
  int current = 1;    // of CurrentPage: the page shown (from 1)
  bool last_first = false;
  // Copies the print itself holds: 1 where the printer makes them (CUPS).
  int copies = 1;
  bool collate = true;
};
PrintChoice print_choice(const QPrinter& printer, int current_page);

// The pages printed (from 1) in the order they are printed: the report's
// pages the choice names (pages it does not have left out), last first
// when asked, each copy after the other (collated) or each page as often
// as there are copies.
std::vector<int> printed_pages(const PrintChoice& choice, int page_count);

// A list of pages as a person types it ("1-3,5", also in full-width
// characters or with "、"), of a report of `page_count` pages; nothing,
// with `why` (UTF-8) saying what is wrong, for a list that cannot be read
// or names a page the report does not have.
std::optional<QPageRanges> page_list(const QString& text, int page_count, std::string& why);

// Qt's print dialog, in which "ページ指定" takes a list of pages for any
// printer that offers it. (Qt 6's own dialog clears the printer's pages
// when it reads such a list and then refuses every list as having none.)
class ReportPrintDialog final : public QPrintDialog {
 public:
  ReportPrintDialog(QPrinter* printer, int page_count, QWidget* parent = nullptr);
  // The field of the list, and its choice; nullptr where Qt has none.
  QRadioButton* list_choice() const { return list_choice_; }
  QLineEdit* list_field() const { return list_field_; }

  // A list that cannot be read, or that names a page the report does not
  // have, is refused with a message saying why, and the dialog stays.
  void accept() override;

 private:
  int page_count_;
  QRadioButton* list_choice_ = nullptr;
  QLineEdit* list_field_ = nullptr;
  QRadioButton* every_page_ = nullptr;
};

// A print job as Qt's CUPS printing hands it to CUPS: the printer (without
// its instance), the job's title and its options.
struct CupsJob {
  QByteArray printer;
  QByteArray title;
  std::vector<std::pair<QByteArray, QByteArray>> options;
};
// The job of the printer's settings: the paper ("media"), copies and
// collation, sides, landscape, then the printer's own options the dialog
// set (page set, job options, those of its driver).
struct CupsSettings {
  QString printer;
  QString title;
  QString media;
  int copies = 1;
  bool collate = true;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
  bool landscape = false;
  QStringList printer_options;  // name, value, name, value …
};
CupsSettings cups_settings(const QPrinter& printer);
CupsJob cups_job(const CupsSettings& settings);

// Prints `pages` (repeated as they are to be printed) on `printer`: into
// its output file for PdfFormat (the file's name checked by pdf_target
// against `files_read` and the font files, before and after the pages are
// painted; an older file stays as it was on any failure), else to its CUPS
// printer. False with `error` saying why not.
bool print_pages(QPrinter& printer, const std::vector<const Page*>& pages, const FilesRead& files_read,
                 QString& error);

}  // namespace qdx::view
