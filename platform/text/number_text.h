// Numbers as text, always in the C locale whatever the process locale is
// (the main program runs under Qt, which sets the user's locale).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qdx::text {

// A real as the data files store it: at most 15 significant digits, no digit
// grouping, an integral value without a decimal point, a 0 before the point
// of a magnitude below 1, exponent form ("1E-05", "1.5E+20") for magnitudes
// below 1e-4 or from 1e15 on.
std::string format_real(double v);

// A real with exactly `decimals` digits after the point, as a display
// format ("0.0", "0.00") shows it: rounded half away from zero as the number
// reads, that is from its 15 significant digits, the text format_real
// stores it as (37.25 gives "37.3"; 1.005 and 2.675, held a hair below
// their halves, give "1.01" and "2.68"; 0.7 × 1.5, held as
// 1.0499999999999998, reads 1.05 and gives "1.1"), never from the binary
// value. A value that rounds to zero has no sign. Infinities and NaN are
// written as "%f" writes them.
std::string format_fixed(double v, int decimals);

// A plain decimal text ("-320.085", "2", "0.125": an optional "-", digits
// and an optional point with digits) with exactly `decimals` decimals,
// rounded half away from zero on its own digits ("-320.09" for 2); zeros
// are added where it has fewer. A text that rounds to zero loses its sign.
std::string rounded_decimal_text(std::string_view text, int decimals);

// Parses a whole field as a real: blanks around it are ignored; a sign, a
// missing 0 before the point and an exponent are accepted. Nothing else may
// stand in the field.
std::optional<double> parse_real(std::string_view field);

// Parses a whole field as an integer (blanks around it ignored).
std::optional<long long> parse_integer(std::string_view field);

// The leading numeric part of a text, as C's atoi/atof take it: leading
// blanks skipped, then sign and digits; 0 when there is none.
long long leading_integer(std::string_view text);
double leading_real(std::string_view text);
// A typed number as the input boxes read it: blanks anywhere are skipped
// ("2 5" reads 25), then the leading numeric part; 0 when there is none.
double vb_val(std::string_view text);

std::string_view trim_blanks(std::string_view s);

}  // namespace qdx::text
