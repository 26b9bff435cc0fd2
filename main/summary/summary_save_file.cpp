#include "main/summary/summary_save_file.h"

#include <vector>

#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::summary {
namespace {

constexpr int kCaptions = 10;
constexpr int kSlipValues = 2 * kRows;

// The captions in the order of the caption boxes: name and level text of
// each bearing row, the eccentric-load row, the three slip rows.
std::array<std::string*, kCaptions> captions(SummaryPage& pg) {
  return {&pg.BearingCaption[0], &pg.BearingLevelCaption[0], &pg.BearingCaption[1], &pg.BearingLevelCaption[1],
          &pg.BearingCaption[2], &pg.BearingLevelCaption[2], &pg.EccentricCaption,   &pg.SlipCaption[0],
          &pg.SlipCaption[1],    &pg.SlipCaption[2]};
}

std::string column_line(const SummaryPage& pg, int k) {
  std::string line;
  for (int r = 0; r < kRows; ++r) {
    if (r > 0) line += ",";
    line += text::format_real(pg.SlipF[static_cast<size_t>(k)][static_cast<size_t>(r)]) + "," +
            text::format_real(pg.SlipFa[static_cast<size_t>(k)][static_cast<size_t>(r)]);
  }
  return line;
}

// The six numbers of a column line; false when one is missing or no number.
bool parse_column(const std::string& line, std::array<double, kSlipValues>& v) {
  size_t from = 0;
  for (int n = 0; n < kSlipValues; ++n) {
    if (from > line.size()) return false;
    size_t comma = line.find(',', from);
    if (comma == std::string::npos) comma = line.size();
    std::optional<double> x = text::parse_real(std::string_view(line).substr(from, comma - from));
    if (!x) return false;
    v[static_cast<size_t>(n)] = *x;
    from = comma + 1;
  }
  return true;
}

class SavedLines {
 public:
  explicit SavedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool next(std::string& line) {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// One block into a page; false when the file ends or a number is wrong.
bool restore_block(SummaryPage& pg, SavedLines& in, bool keep_straight_slip) {
  std::string line;
  if (!in.next(line)) return false;  // the block head is not compared
  for (int k = 0; k < kColumns; ++k) {
    std::array<double, kSlipValues> v{};
    if (!in.next(line) || !parse_column(line, v)) return false;
    for (int r = keep_straight_slip ? 1 : 0; r < kRows; ++r) {
      pg.SlipF[static_cast<size_t>(k)][static_cast<size_t>(r)] = v[static_cast<size_t>(2 * r)];
      pg.SlipFa[static_cast<size_t>(k)][static_cast<size_t>(r)] = v[static_cast<size_t>(2 * r + 1)];
    }
  }
  for (std::string* caption : captions(pg)) {
    if (!in.next(line)) return false;
    *caption = std::string(text::trim_blanks(line));
  }
  return true;
}

}  // namespace

bool subMatome_out(const Summary& sm, const std::string& program_folder) {
  std::vector<std::string> lines{sm.names.tide_name[kTideSlots - 1]};
  for (int p = 0; p < sm.PageCount; ++p)
    for (int s = 0; s < sm.SectionCount; ++s) {
      SummaryPage pg = sm.page(p, s);
      lines.push_back(std::to_string(p) + "," + section_letter(s) + "断面");
      for (int k = 0; k < kColumns; ++k) lines.push_back(column_line(pg, k));
      for (std::string* caption : captions(pg)) lines.push_back(*caption);
    }
  return text::write_lines(fs::resolve(program_folder, kSaveFileName), lines);
}

void subMatome_in(Summary& sm, const std::string& program_folder) {
  std::vector<std::string> lines;
  if (!fs::exists_in(program_folder, kSaveFileName) ||
      !text::read_lines(fs::resolve(program_folder, kSaveFileName), lines))
    return;
  SavedLines in(std::move(lines));
  std::string head;
  if (!in.next(head)) return;  // the water-level name is not used
  for (int p = 0; p < sm.PageCount; ++p)
    for (int s = 0; s < sm.SectionCount; ++s)
      if (!restore_block(sm.page(p, s), in, sm.StraightSlipLoaded == 1)) return;
}

}  // namespace qdx::summary
