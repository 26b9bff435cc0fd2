// The window of "/PDTOPEN": the report documents of a folder in
// report-number order with their titles, the pages of the chosen one with
// its outline of chapters and headings, zoom, page turning, "印刷" and
// "PDF保存". Closing it ends the program with 0.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "viewer/printing.h"
#include "viewer/report_set.h"

class QComboBox;
class QLabel;
class QListWidget;
class QRect;
class QTreeWidget;

namespace qdx::view {

class PageView;

class ViewerWindow : public QMainWindow {
 public:
  // `budget`: the one budget of every report the window opens; none: the
  // program's own (document_budget.h).
  explicit ViewerWindow(const std::string& folder, std::shared_ptr<RunBudget> budget = nullptr);
  ~ViewerWindow() override;

  // The report chosen in the list (-1 none) and the page shown (from 0).
  int current_report() const { return report_; }
  int current_page() const { return page_; }
  int page_count() const;
  const std::vector<ReportEntry>& reports() const { return reports_; }

  void choose_report(int index);
  void show_page(int page);

  // "PDF保存": asks for the file, starting in the design document's folder
  // with its name (else in the data folder with the report's name), and
  // writes the chosen report's pages there, when pdf_target allows. Of a
  // report the window's budgets cut, the message that it was saved says
  // that it is not the whole report.
  void save_pdf();
  // "印刷": the print dialog (printing.h), then print_chosen. The window
  // keeps the dialog's printer and choices from one print to the next, so
  // that the dialog opens as the last print was set up; it offers the file
  // printed into last for the same report, and for another report that
  // report's own name ("02YOUATSU.pdf") in the same folder.
  void print();
  // The chosen report's pages as the print dialog left `printer` (which
  // pages, in what order, the copies a PDF file holds), printed there.
  bool print_chosen(QPrinter& printer);
  // The chosen report's pages of `choice` printed for `output`: while the
  // print is made the wait cursor shows and the status line says what is
  // printed where; then it says that the job was sent to the printer, or
  // written into the file; a failure is told in a message. Of a report the
  // window's budgets cut, a message says that the print is not the whole
  // report, as "PDF保存" says it of the PDF.
  bool print_chosen(const PrintChoice& choice, const PrintOutput& output);
  // The chosen report's `pages` (from 1, in the order printed) printed for
  // `output`; false with `error` saying why not (printing.h).
  bool print_to(const PrintOutput& output, const std::vector<int>& pages, QString& error);

  // Shows the window inside the available area of its screen, frame
  // included: as large as laid out where that fits, else as large as the
  // area allows.
  void show_on_screen();

  QListWidget* report_list() const { return list_; }
  QTreeWidget* outline_tree() const { return outline_; }
  PageView* page_view() const { return view_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  const LoadedDocument* document() const;
  void update_controls();
  void fill_outline();
  // Tells where painting the chosen report's pages stopped, once, on the
  // error stream and in the status bar.
  void tell_work();
  // Where the PDF save dialog starts: a folder and a file name (UTF-8).
  std::pair<std::string, std::string> suggested_pdf() const;
  // The file the print dialog offers for the report `report`: none (Qt's
  // own offer) before the window printed into a file.
  QString offered_print_file(const std::string& report) const;
  // The files read to show the reports, which a PDF must not replace.
  std::set<std::string> files_read() const;
  // Keeps the window's frame inside `area`, moving it as far as it must
  // and making it smaller where it cannot fit.
  void keep_inside(const QRect& area);

  std::string folder_;
  std::vector<ReportEntry> reports_;
  ReportFolders folders_;
  // One budget for every report the window opens.
  std::shared_ptr<RunBudget> budget_;
  std::map<std::string, std::unique_ptr<LoadedDocument>> loaded_;
  std::map<std::string, std::string> errors_;
  int report_ = -1;
  int page_ = 0;

  QListWidget* list_ = nullptr;
  QTreeWidget* outline_ = nullptr;
  PageView* view_ = nullptr;
  QLabel* page_label_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  // The printer of the last print and the choices its dialog was left
  // with; the file printed into last, and its report's name.
  std::unique_ptr<QPrinter> printer_;
  DialogChoices print_choices_;
  QString printed_file_;
  std::string printed_file_report_;
};

// The font of the window's captions and messages: the pages' proportional
// face at 10 points.
QFont caption_font();

// What the program sets up for its window: Qt's own texts in Japanese, the
// captions' font, and the ending signals (SIGINT, SIGTERM, SIGHUP) ending it
// without the temporary files of a print or a PDF under way
// (remove_temporary_files_on_signals, platform/fs/safe_replace.h).
void prepare_viewer_program();

// Shows the window on `folder` and runs until it is closed; 0.
int run_viewer_window(const std::string& folder);

}  // namespace qdx::view
