/*
 * Turns finished catalogue records into the lines of the data files. Both record writers start
 * with the shared name line and then append the numbers in a fixed order, separated by single
 * blanks. That order is the file format, so a field moved here would be read as another one.
 */
#include "common/gear/catalogue_record_text.hpp"

#include <cmath>
#include <cstdio>

namespace pave::catalogue {
std::string format(const char* fmt, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

namespace {

// A load in the style of the data files: whole pounds with a decimal point.
std::string load_text(double load) {
  // A load equal to its floor has no fraction and gets a bare point; 12500.5 is written 12500.50.
  if (load == std::floor(load)) return format("%.0f.", load);
  return format("%.2f", load);
}

std::string coefficient_text(const StressCoefficients& c) {
  return format("%.6f", c.a) + " " + format("%.6f", c.b) + " " + format("%.6f", c.c);
}

}  // namespace

std::string catalogue_name_line(const std::string& name, const std::string& code) {
  if (code.empty()) return name;
  std::string line = name;
  // Pads a short name with blanks and cuts a long one, so the code lands in column 13: a name of
  // five characters gets seven blanks.
  line.resize(12, ' ');
  return line + code;
}

std::string flexible_record_text(const FlexibleRecord& r) {
  std::string text = catalogue_name_line(r.name, r.code) + '\n';
  text += std::to_string(r.main_gear_wheels) + ' ' + std::to_string(r.alpha_curve) + ' ' +
          std::to_string(r.wheels_per_gear) + ' ' + format("%.4f", r.main_gear_load_fraction) +
          ' ' + std::to_string(r.gear_type) + ' ' + format("%.2f", r.tire_contact_area) + ' ' +
          load_text(r.gross_load) + ' ' + format("%.2f", r.pass_to_coverage_ratio) + ' ' +
          format("%.2f", r.pass_to_coverage_ratio_2) + ' ' +
          std::to_string(r.min_surface_thickness) + ' ' + std::to_string(r.min_base_class) + '\n';
  // These ten factors follow the eleven numbers of the line above, with no blank before the first.
  for (int k = 0; k < 10; ++k) text += (k ? " " : "") + format("%.4f", r.eswl_factor[k]);
  return text + '\n';
}

std::string rigid_record_text(const RigidRecord& r) {
  std::string text = catalogue_name_line(r.name, r.code) + '\n';
  text += load_text(r.gross_load) + ' ' + std::to_string(r.gear_divisor) + ". " +
          format("%.4f", r.main_gear_load_fraction) + ' ' +
          format("%.2f", r.pass_to_coverage_ratio) + ' ' + std::to_string(r.gear_type) + ' ' +
          std::to_string(r.main_gear_wheels) + ' ' + coefficient_text(r.parallel) + '\n';
  // The presence of the set, not the gear type, decides whether this line is written.
  if (r.rotated) text += coefficient_text(*r.rotated) + '\n';
  return text;
}

}  // namespace pave::catalogue
