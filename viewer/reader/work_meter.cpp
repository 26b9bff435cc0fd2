#include "viewer/reader/work_meter.h"

#include <limits>
#include <utility>

namespace qdx::view {

namespace {

// The meter charged now and the document painted now: one painting at a
// time, as the viewer paints on one thread.
WorkMeter* charged_meter = nullptr;
DocumentWork* painted_document = nullptr;

std::string past_bound(const WorkMeter& meter) {
  return "描画の量が帳票ごとの上限 " + std::to_string(meter.limit()) + " を超え";
}

}  // namespace

const std::size_t* DocumentWork::allowed(int page) const {
  const auto it = allowed_.find(page);
  return it == allowed_.end() ? nullptr : &it->second;
}

void DocumentWork::note_stop(int page, int line) {
  if (cut_page_ > 0) return;
  cut_page_ = page;
  cut_line_ = line;
  warnings_.push_back(file_name_ + (line > 0 ? " " + std::to_string(line) + " 行目" : std::string()) + ": " +
                      past_bound(meter_) + "るため、ここから先は示しません");
}

std::string DocumentWork::mark(int page) const {
  const std::string line = cut_line_ > 0 ? std::to_string(cut_line_) + " 行目" : std::string();
  if (page == cut_page_) return "［" + (line.empty() ? "" : line + ": ") + past_bound(meter_) + "るため、ここから先は示しません］";
  return "［" + past_bound(meter_) + "たため（" + (line.empty() ? "" : line + "、") + std::to_string(cut_page_) +
         " 頁）、この頁は示しません］";
}

std::vector<std::string> DocumentWork::take_warnings() { return std::exchange(warnings_, {}); }

PagePainting::PagePainting(DocumentWork* work, int page)
    : work_(work), page_(page), charged_before_(charged_meter), painted_before_(painted_document) {
  if (!work_) {
    allowed_ = std::numeric_limits<std::size_t>::max();
    return;
  }
  painted_document = work_;
  if (const std::size_t* allowed = work_->allowed(page)) {
    allowed_ = *allowed;
    charged_meter = nullptr;
    return;
  }
  first_ = true;
  // A page begun past the bound does nothing but say so, which is not
  // counted.
  charged_meter = work_->meter().passed() ? nullptr : &work_->meter();
}

PagePainting::~PagePainting() {
  if (first_) work_->allow(page_, stopped_ ? drawn_ : std::numeric_limits<std::size_t>::max());
  charged_meter = charged_before_;
  painted_document = painted_before_;
}

bool PagePainting::next() {
  if (stopped_) return false;
  const bool more = first_ ? !work_->meter().passed() : drawn_ < allowed_;
  if (!more) {
    // What the page shows where it stops is the viewer's own.
    stopped_ = true;
    charged_meter = nullptr;
    return false;
  }
  ++drawn_;
  return true;
}

std::string PagePainting::stop(int line) {
  if (!work_) return {};
  work_->note_stop(page_, line);
  return work_->mark(page_);
}

void charge_work(Work kind, std::size_t amount) {
  if (charged_meter) charged_meter->charge(kind, amount);
}

DocumentWork* document_painted() { return painted_document; }

}  // namespace qdx::view
