// Printing a report's pages. Which pages the print dialog names, in what
// order and how many times; the dialog itself, which takes a list of pages
// ("1-3,5"), and checks the file it names by the rules of "PDF保存" before
// anything opens it; and the print: the pages fitted to the printer's
// paper, painted into a PDF whose text layer is mended as "PDF保存" mends
// it (pdf_text_layer.h), then either put in the file the dialog named ("PDF
// ファイルに出力", where pdf_target allows) or handed to the CUPS printer it
// named with the options it set, as Qt's own CUPS printing would hand it
// its PDF. The pages are the viewer's to choose: CUPS is handed those to
// print and no choice of pages.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "viewer/page_layout.h"
#include "viewer/pdf_export.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qdx::view {

// "ページセット": the report's odd or even pages, by their own numbers.
enum class PageSet { All, Odd, Even };

// What the dialog left in the printer about the pages.
struct PrintChoice {
  QPrinter::PrintRange range = QPrinter::AllPages;
  QPageRanges pages;  // of PageRange
  int current = 1;    // of CurrentPage: the page shown (from 1)
  PageSet page_set = PageSet::All;  // of AllPages and PageRange
  bool last_first = false;
  // Copies the print itself holds: 1 where the printer makes them (CUPS).
  int copies = 1;
  bool collate = true;
};
PrintChoice print_choice(const QPrinter& printer, int current_page);

// The pages printed (from 1) in the order they are printed: the report's
// pages the choice names (pages it does not have left out), of those the
// odd or even ones by their numbers when asked, last first when asked,
// each copy after the other (collated) or each page as often as there are
// copies.
std::vector<int> printed_pages(const PrintChoice& choice, int page_count);

// A list of pages as a person types it ("1-3,5", also in full-width
// characters or with "、"), of a report of `page_count` pages; nothing,
// with `why` (UTF-8) saying what is wrong, for a list that cannot be read
// or names a page the report does not have.
std::optional<QPageRanges> page_list(const QString& text, int page_count, std::string& why);

// What the window's last print dialog was left with that Qt's printer does
// not keep for the next dialog: whether the pages were given as a list
// (the list itself stays in the printer), the choice of odd or even pages
// as it was made (also where it did not apply, as to a PDF file), and the
// paper (Qt's dialog takes a printer's own default paper whenever it opens
// on one). None before the window's first print. `file`: the file the
// dialog offers for "PDF ファイルに出力"; empty: Qt's own offer.
struct DialogChoices {
  bool listed = false;
  PageSet page_set = PageSet::All;
  std::optional<QPageSize> paper;
  QString file;
};

// Qt's print dialog, in which "ページ指定" takes a list of pages for any
// printer that offers it (Qt 6's own dialog clears the printer's pages
// when it reads such a list and then refuses every list as having none),
// and whose "ページセット" is left in the printer as chosen, for
// print_choice (Qt's own dialog turns odd into even for a range that
// starts on an even page, as CUPS would count from there).
//
// Its "印刷" button checks the file of "PDF ファイルに出力" as "PDF保存"
// checks its file (pdf_target, given the files read for the report), and
// its folder (folder_refusal), and asks before an existing file is
// replaced, before anything opens it: Qt's own check, which opens the file
// for appending and removes it where it was not there, is never run.
//
// Given the printer of an earlier print and the choices its dialog was
// left with (`last`), it opens as that print was set up: Qt's dialog shows
// the printer or file, copies, order and orientation the printer holds;
// this one the list of pages as a list (also where it is greyed, for a PDF
// file, and so still printed), the choice of odd or even pages, the file
// offered, and the last print's paper wherever the printer has it, in its
// "プロパティ" too, and prints on it unless the person chose another paper
// there; a printer that lacks it prints on its own default paper, as Qt
// chooses. "ページセット" shows every page (Qt's "全てのページ") while it
// does not apply (a PDF file, the page shown), and the choice again when
// it does.
class ReportPrintDialog final : public QPrintDialog {
 public:
  ReportPrintDialog(QPrinter* printer, int page_count, FilesRead files_read, QWidget* parent = nullptr,
                    DialogChoices last = {});
  // The field of the list, and its choice; nullptr where Qt has none.
  QRadioButton* list_choice() const { return list_choice_; }
  QLineEdit* list_field() const { return list_field_; }
  // The field of the file's name, and the choice of odd or even pages;
  // nullptr where Qt has none.
  QLineEdit* file_field() const { return file_field_; }
  QComboBox* page_set_choice() const { return page_set_; }

  // A list that cannot be read, or that names a page the report does not
  // have, and a file where the PDF may not go are refused with a message
  // saying why, and the dialog stays; so it does when the person would
  // not have an existing file replaced.
  void accept() override;
  // Once accepted: what the next dialog is to open with (no file).
  const DialogChoices& choices() const { return chosen_; }

  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  // The choices Qt's dialog does not show again, shown.
  void show_choices();
  // Every page while the choice of odd or even pages is greyed, the choice
  // made again once it is not.
  void grey_page_set();
  // The choice of odd or even pages as made, greyed or not.
  PageSet page_set_made() const;
  // The file the dialog would print into, when it prints into one, may
  // take the print.
  bool file_allowed();
  // The choice of odd or even pages in the printer, as the dialog shows it.
  void leave_page_set();
  // Qt's dialog of "プロパティ", as it first shows: its captions in
  // Japanese, the last print's paper shown.
  void prepare_properties(QDialog* properties);
  // The last print's paper shown in the page setup of Qt's "プロパティ",
  // where it offers that paper.
  void show_paper(QDialog* properties);
  // The last print's paper in the printer, where it has that paper.
  void keep_paper();

  int page_count_;
  FilesRead files_read_;
  DialogChoices last_;
  DialogChoices chosen_;
  // The index of the choice of odd or even pages while it is greyed.
  int greyed_page_set_ = 0;
  QRadioButton* list_choice_ = nullptr;
  QLineEdit* list_field_ = nullptr;
  QRadioButton* every_page_ = nullptr;
  QLineEdit* file_field_ = nullptr;
  QComboBox* page_set_ = nullptr;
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
// set (job options, those of its driver), but not which pages: the pages
// handed to CUPS are those to print, where its "page-set" and
// "page-ranges" would count the pages of the PDF handed to it.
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

// Where CUPS is handed a job: its PDF file (which goes once the call
// returns) and the job. True when CUPS took it, else false with `error`
// saying why. The system's CUPS (cupsPrintFile) unless a test put its own
// in its place.
using CupsSubmit = std::function<bool(const CupsJob& job, const std::string& pdf, QString& error)>;
// Puts `submit` in place of the system's CUPS; an empty one puts it back.
void set_cups_submit(CupsSubmit submit);
// The system's CUPS, as cupsPrintFile hands a file to it: the printer
// looked up, the job made, its document sent (cancelled when it cannot
// be), on a connection that gives up a server that does not answer within
// seconds. CUPS makes the job before it takes the document: the ending
// signals wait from before the job is made until it is whole or cancelled,
// so that an interrupted program leaves no job without its document.
// `handing_over` is called once they wait (tests send a signal there).
bool cups_print_file(const CupsJob& job, const std::string& pdf, QString& error,
                     const std::function<void()>& handing_over = {});

// What a print is painted for and where it goes, as the dialog left the
// printer: into `file` for "PDF ファイルに出力", else to the CUPS printer of
// `cups`.
struct PrintOutput {
  bool to_file = false;
  QString file;
  QPageLayout layout;
  bool full_page = true;
  QPrinter::ColorMode color = QPrinter::Color;
  QPagedPaintDevice::PdfVersion pdf_version = QPagedPaintDevice::PdfVersion_1_4;
  QString title;  // the document's name
  QString creator;
  CupsSettings cups;
};
PrintOutput print_output(const QPrinter& printer);

// Where an A4 page is painted on paper of `paper` twips: the scale and the
// page's top left corner. On A4 portrait (595 x 842 points, a little off
// the page's twips) as in the PDF saved, at scale 1 and not moved; on any
// other paper and orientation fitted whole and centred both ways.
struct PagePlacement {
  double scale = 1;
  double left = 0;
  double top = 0;
};
PagePlacement page_placement(double paper_width, double paper_height);

// Prints `pages` (repeated as they are to be printed) for `output`: into
// its file (the file's name checked by pdf_target against `files_read` and
// the font files, before and after the pages are painted; written beside
// it and put in its place only when whole, so that an older file stays as
// it was on any failure), else to its CUPS printer, which is handed a PDF
// made whole first in a scratch folder of the system's temporary folder
// (scratch_folder.h). Every write of the painting is checked
// (printer_pipe.h): a failed one stops it. The ending signals remove what
// is made on the way. False with `error` saying why not, naming the
// temporary folder when that is where the print failed.
bool print_pages(const PrintOutput& output, const std::vector<const Page*>& pages, const FilesRead& files_read,
                 QString& error);

}  // namespace qdx::view
