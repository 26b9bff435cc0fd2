/*
 * Counts painting work against a document's meter and replays, at every later painting of a page,
 * what its first painting settled. PagePainting saves the three globals when it begins and puts
 * them back when it ends, so paintings may nest. A first painting charges the meter and checks
 * bounds before each item and part; a replay only counts items and parts against the stored
 * Allowed. stop records the settlement and gives the page's mark.
 */
#include "viewer/reader/work_meter.h"

#include <limits>
#include <utility>

namespace qdx::view {

namespace {

// The meter charged now and the document painted now: one painting at a
// time, as the viewer paints on one thread.
WorkMeter* charged_meter = nullptr;
DocumentWork* painted_document = nullptr;
PagePainting* current_painting = nullptr;
std::size_t first_paintings_begun = 0;

// Items and parts of a painting that never stopped: any number.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

std::string at_line(int line) { return line > 0 ? std::to_string(line) + " 行目" : std::string(); }

}  // namespace

const DocumentWork::Allowed* DocumentWork::allowed(int page) const {
  const auto it = allowed_.find(page);
  return it == allowed_.end() ? nullptr : &it->second;
}

void DocumentWork::note_stop(int page, Stop stop, int line) {
  const std::string where = file_name_ + (line > 0 ? " " + at_line(line) : std::string()) + ": ";
  // Only the first document stop sets cut_page_ and warns, and the page warning is given once per
  // document.
  if (stop == Stop::Document && cut_page_ == 0) {
    cut_page_ = page;
    cut_line_ = line;
    warnings_.push_back(where + "描画の量が帳票ごとの上限 " + std::to_string(meter_.limit()) +
                        " を超えるため、ここから先は示しません");
  }
  if (stop == Stop::Page && !page_cut_) {
    page_cut_ = true;
    warnings_.push_back(where + "描画の量が頁ごとの上限 " + std::to_string(page_limit_) + " を超えるため、" +
                        std::to_string(page) + " 頁のここから先は示しません（ほかの頁も、上限を超えるところから先は示しません）");
  }
}

std::string DocumentWork::mark(int page) const {
  const Allowed* a = allowed(page);
  const int line = a ? a->line : 0;
  // Three marks: a page stopped by its own share; the page where the document's bound was passed;
  // and each later page, which shows nothing but names where the cut was.
  if (a && a->stop == Stop::Page)
    return "［" + (line > 0 ? at_line(line) + ": " : "") + "描画の量が頁ごとの上限 " + std::to_string(page_limit_) +
           " を超えるため、この頁のここから先は示しません］";
  const std::string bound = "描画の量が帳票ごとの上限 " + std::to_string(meter_.limit()) + " を超え";
  if (page == cut_page_)
    return "［" + (cut_line_ > 0 ? at_line(cut_line_) + ": " : "") + bound + "るため、ここから先は示しません］";
  return "［" + bound + "たため（" + (cut_line_ > 0 ? at_line(cut_line_) + "、" : "") + std::to_string(cut_page_) +
         " 頁）、この頁は示しません］";
}

std::vector<std::string> DocumentWork::take_warnings() { return std::exchange(warnings_, {}); }

PagePainting::PagePainting(DocumentWork* work, int page)
    : work_(work),
      page_(page),
      charged_before_(charged_meter),
      painted_before_(painted_document),
      painting_before_(current_painting) {
  allowed_.items = kAll;
  allowed_.parts = kAll;
  current_painting = this;
  if (!work_) return;
  painted_document = work_;
  if (const DocumentWork::Allowed* allowed = work_->allowed(page)) {
    allowed_ = *allowed;
    // A replay charges nothing, so painting a page again never moves the meter.
    charged_meter = nullptr;
    return;
  }
  first_ = true;
  ++first_paintings_begun;
  // The page's share is counted from these starting points.
  start_ = work_->meter().drawn();
  screen_start_ = work_->meter().screen();
  // A page begun past the bound does nothing but say so, which is not
  // counted.
  charged_meter = work_->meter().passed() ? nullptr : &work_->meter();
}

PagePainting::~PagePainting() {
  // A first painting that never stopped is stored too, with unlimited items, so every later
  // painting of it is a replay.
  if (first_) work_->allow(page_, allowed_);
  charged_meter = charged_before_;
  painted_document = painted_before_;
  current_painting = painting_before_;
}

bool PagePainting::past_bound() {
  const WorkMeter& meter = work_->meter();
  if (meter.passed()) allowed_.stop = DocumentWork::Stop::Document;
  else if (meter.drawn() - start_ + meter.screen() - screen_start_ > work_->page_limit())
    allowed_.stop = DocumentWork::Stop::Page;
  return allowed_.stop != DocumentWork::Stop::None;
}

void PagePainting::end_here() {
  stopped_ = true;
  charged_meter = nullptr;
}

bool PagePainting::next() {
  if (stopped_) return false;
  // The first painting tests the bounds before each item; a replay draws as many items as the
  // first began.
  const bool more = first_ ? !past_bound() : drawn_ < allowed_.items;
  if (!more) {
    // What the page shows where it stops is the viewer's own.
    if (first_) allowed_.items = drawn_;
    end_here();
    return false;
  }
  ++drawn_;
  parts_ = 0;
  return true;
}

bool PagePainting::part() {
  if (stopped_) return true;  // the mark
  // A replay stops inside only the last allowed item, at the parts the first painting reached
  // there.
  if (first_ ? past_bound() : drawn_ == allowed_.items && parts_ >= allowed_.parts) {
    // The item ends here, and so does the page.
    if (first_) {
      allowed_.items = drawn_;
      allowed_.parts = parts_;
    }
    end_here();
    return false;
  }
  ++parts_;
  return true;
}

std::string PagePainting::stop(int line) {
  if (!work_) return {};
  if (first_) {
    allowed_.line = line;
    work_->note_stop(page_, allowed_.stop, line);
    work_->allow(page_, allowed_);
  }
  return work_->mark(page_);
}

void charge_work(Work kind, std::size_t amount) {
  if (charged_meter) charged_meter->charge(kind, amount);
}

bool charging() { return charged_meter != nullptr; }

DocumentWork* document_painted() { return painted_document; }

// With no painting under way every part is drawn.
bool next_part() { return !current_painting || current_painting->part(); }

// The scale is given only while a first painting is charged, so replays and unmetered output add
// no screen cost.
double screen_charged() { return charged_meter && painted_document ? painted_document->screen_scale() : 0; }

std::size_t first_paintings() { return first_paintings_begun; }

}  // namespace qdx::view
