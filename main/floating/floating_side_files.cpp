#include "main/floating/floating_side_files.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::floating {

namespace {

// Where each generation of the file ends: a file may stop after any of
// these counts of lines, and nowhere else.
constexpr size_t kGroupEnds[] = {11, 15, 17, 21};
constexpr size_t kFields = 21;

enum class Kind { Number, Name, Option };

struct FieldSlot {
  Kind kind;
  double FloatingInput::* number;
  std::string FloatingInput::* name;
};

constexpr FieldSlot number(double FloatingInput::* m) { return {Kind::Number, m, nullptr}; }
constexpr FieldSlot name(std::string FloatingInput::* m) { return {Kind::Name, nullptr, m}; }

// The fields in the order of the file.
const FieldSlot kOrder[kFields] = {
    number(&FloatingInput::BallastThickness),      number(&FloatingInput::BallastUnitWeight),
    name(&FloatingInput::BallastName),             number(&FloatingInput::Stabilizer1Thickness),
    number(&FloatingInput::Stabilizer1UnitWeight), name(&FloatingInput::Stabilizer1Name),
    number(&FloatingInput::Tolerance),             number(&FloatingInput::Pitch),
    number(&FloatingInput::MatThickness),          number(&FloatingInput::MatUnitWeight),
    {Kind::Option, nullptr, nullptr},              number(&FloatingInput::Stabilizer2Thickness),
    number(&FloatingInput::Stabilizer2UnitWeight), name(&FloatingInput::Stabilizer2Name),
    number(&FloatingInput::FreeboardAllowance),    number(&FloatingInput::InstallationAllowance),
    number(&FloatingInput::MoundDepth),            name(&FloatingInput::LoadName),
    number(&FloatingInput::LoadWeight),            number(&FloatingInput::LoadX),
    number(&FloatingInput::LoadY)};

// Takes line i into the field; false for a text where a number stands.
bool take(const FieldSlot& slot, const std::string& line, FloatingInput& in) {
  if (slot.kind == Kind::Name) {
    in.*slot.name = line;
    return true;
  }
  const std::optional<double> v = text::parse_real(line);
  if (!v) return false;
  if (slot.kind == Kind::Number)
    in.*slot.number = *v;
  else
    in.MatOption = *v != 0 ? 1 : 0;
  return true;
}

}  // namespace

KfdStatus read_kfd(const std::string& path, FloatingInput& input) {
  std::vector<std::string> lines;
  if (!text::read_lines(path, lines)) return KfdStatus::Missing;
  // The inputs change only field by field as they are read, so a damaged
  // file keeps what it got right and the defaults for the rest.
  FloatingInput read = input;
  size_t group_start = 0;
  for (size_t end : kGroupEnds) {
    if (lines.size() == group_start) break;  // the file ends after a whole group
    if (lines.size() < end) {
      for (size_t i = group_start; i < lines.size(); ++i)
        if (!take(kOrder[i], lines[i], read)) break;
      input = read;
      return KfdStatus::Damaged;
    }
    for (size_t i = group_start; i < end; ++i) {
      if (take(kOrder[i], lines[i], read)) continue;
      input = read;
      return KfdStatus::Damaged;
    }
    group_start = end;
  }
  input = read;
  if (group_start == 0) return KfdStatus::Damaged;  // an empty file
  return KfdStatus::Read;
}

std::vector<std::string> kfd_lines(const FloatingInput& input) {
  std::vector<std::string> lines;
  for (const FieldSlot& slot : kOrder) {
    if (slot.kind == Kind::Name)
      lines.push_back(input.*slot.name);
    else if (slot.kind == Kind::Number)
      lines.push_back(text::format_real(input.*slot.number));
    else
      lines.push_back(input.MatOption != 0 ? "1" : "0");
  }
  return lines;
}

bool write_kfd(const std::string& path, const FloatingInput& input) { return text::write_lines(path, kfd_lines(input)); }

bool write_kfu(const std::string& path, double draught, double mat_thickness, double mat_unit_weight) {
  const double shown = std::round(draught * 1000) / 1000;
  return text::write_lines(path, {"1", text::format_real(shown), text::format_real(mat_thickness),
                                  text::format_real(mat_unit_weight)});
}

}  // namespace qdx::floating
