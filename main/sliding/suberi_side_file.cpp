/*
 * Keeps the window's 22 boxes and the load-width option in a ".SBL" file, one value per line: 15
 * boxes, the option, then the remaining boxes. The reader accepts three lengths and maps each onto
 * the 22 boxes, while the writer always writes the 23-line form.
 */
#include "main/sliding/suberi_side_file.h"

#include <filesystem>
#include <vector>

#include "platform/text/fields.h"

namespace qdx::sliding {

namespace {

// Value counts the program has written over its versions.
constexpr size_t kOldest = 16, kWithArmour = 22, kCurrent = 23;

}  // namespace

SuberiBoxValues suberi_defaults(double wall_base_level) {
  SuberiBoxValues v;
  v.box = {wall_base_level, wall_base_level, 0, 0, 1.5, 40, 20, 10, 0.1, wall_base_level, 0,
           0, 1.5, 1.2, 1.0, 0, 0, 0, 0, 22.6, 12.5, 1.0};
  v.widthOption = 0;
  return v;
}

// The file is mapped by position: values 0–14 go to boxes 0–14, value 15 becomes the option (any
// nonzero value gives 1), values 16–21 go to boxes 15–20, and value 22 goes to box 21. A 16-value
// file leaves boxes 15–21 at their suberi_defaults(0) values, such as 22.6, 12.5 and 1.0.
SideFileStatus read_suberi_side_file(const std::string& path, SuberiBoxValues& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return SideFileStatus::Missing;
  text::FieldReader f;
  if (!f.open(path)) return SideFileStatus::Missing;
  std::vector<double> values;
  try {
    while (values.size() < kCurrent && !f.at_end()) values.push_back(f.real());
  } catch (const text::ReadFailure&) {
    return SideFileStatus::Unreadable;
  }
  if (values.size() != kOldest && values.size() != kWithArmour && values.size() != kCurrent)
    return SideFileStatus::Unreadable;
  SuberiBoxValues v = suberi_defaults(0);
  for (size_t i = 0; i < 15; ++i) v.box[i] = values[i];
  v.widthOption = values[15] != 0 ? 1 : 0;
  for (size_t i = 16; i < values.size() && i < kWithArmour; ++i) v.box[i - 1] = values[i];
  if (values.size() == kCurrent) v.box[21] = values[22];
  out = v;
  return SideFileStatus::Read;
}

// The file is written as 15 box lines, the option as an integer, and then boxes 15–21, giving 23
// lines in all.
bool write_suberi_side_file(const std::string& path, const SuberiBoxValues& values) {
  text::FieldWriter w;
  auto line = [&w](double x) {
    w.real(x);
    w.end_line();
  };
  for (int i = 0; i < 15; ++i) line(values.box[static_cast<size_t>(i)]);
  w.integer(values.widthOption);
  w.end_line();
  for (int i = 15; i < kSuberiBoxes; ++i) line(values.box[static_cast<size_t>(i)]);
  return w.save(path);
}

}  // namespace qdx::sliding
