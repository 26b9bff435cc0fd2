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

// A real with exactly `decimals` digits after the point ("%.*f").
std::string format_fixed(double v, int decimals);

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
