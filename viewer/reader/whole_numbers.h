// Whole numbers as the writers print them: separated by blanks, and a sign
// also starts a new number, since a negative value as wide as its field
// touches the field before it ("  100-1000" is 100 and -1000).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qdx::view {

// False when something other than numbers stands in the text, a number has
// more than nine digits, or there are more than `max_count` numbers.
bool read_whole_numbers(std::string_view text, std::vector<int>& out, std::size_t max_count);

// The text cut at blanks into words.
std::vector<std::string_view> blank_separated(std::string_view text);

}  // namespace qdx::view
