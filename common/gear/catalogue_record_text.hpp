// The text of one aircraft in the catalogue files: its name line (name in columns
// 1-12, code in column 13) and its number group, as make_catalogues writes them and
// the programs read them. Loads are whole pounds with a decimal point ("174200."),
// fractions and ESWL factors 4 decimals, areas and ratios 2, stress coefficients 6.
#pragma once

#include <string>

#include "common/gear/catalogue_records.hpp"

namespace pave::catalogue {

// `value` written by printf with the one-number format `fmt` ("%.4f"), at most 63
// characters.
std::string format(const char* fmt, double value);

// The name line without its line end: the name, and the code in column 13 when there
// is one.
std::string catalogue_name_line(const std::string& name, const std::string& code);

// The name line and the number lines of a type of FCRAFT.ZBX (21 numbers on two
// lines), each line ending in '\n'.
std::string flexible_record_text(const FlexibleRecord& record);

// The name line and the number lines of a type of RCRAFT.ZBX (9 numbers, and the 3
// rotated coefficients on a line of their own for gear type 3), each line ending in
// '\n'.
std::string rigid_record_text(const RigidRecord& record);

}  // namespace pave::catalogue
