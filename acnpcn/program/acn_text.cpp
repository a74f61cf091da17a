/*
 * Lays out acnpcn's results as plain text: details per aircraft, a list with one line per
 * aircraft, and the evaluation of a pavement. Each function appends to one string and returns it,
 * and nothing is computed here beyond rounding and unit conversion. The columns rest on printf
 * widths, so a heading and the row pattern under it have to change together.
 */
#include "acnpcn/program/acn_text.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace pave::acn {

namespace {

// printf into a string; the lines of this output are well under 1024 characters.
template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[1024];
  // snprintf cuts a longer line at 1023 characters and does not overflow the buffer. Strings have
  // to be passed as c_str(), since the arguments go straight to a C variadic function.
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

// A whole number with thousands separators: 174,900.
std::string grouped(double value) {
  std::string digits = std::to_string(std::llround(std::abs(value)));
  // Commas go in from the right, so the positions still to come do not shift. For 1234567 the
  // first goes in at 4, giving 1234,567, and the next at 1, giving 1,234,567. The loop ends before
  // 0, so 174900 gets no leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
    digits.insert(static_cast<std::size_t>(i), ",");
  }
  // The sign was dropped by abs and is put back here, except when the value rounds to zero: -0.4
  // prints as 0 and not as -0.
  return (value < 0.0 && std::llround(value) != 0 ? "-" : "") + digits;
}

std::string gear_text(const catalogue::AircraftModel& m) {
  return format("%d main gear%s of %d wheel%s", m.model_gears, m.model_gears == 1 ? "" : "s",
                m.wheels_per_gear, m.wheels_per_gear == 1 ? "" : "s");
}

}  // namespace

// The text, the JSON and alpha_set_named all use these names, so a change also alters what
// --alpha-set accepts.
const char* alpha_set_name(AlphaSet set) {
  return set == AlphaSet::current ? "current" : "1983";
}

std::string acn_details_text(const std::vector<AcnRow>& rows, AlphaSet set) {
  std::string text;
  for (const AcnRow& row : rows) {
    const catalogue::AircraftModel& m = row.acn.aircraft;
    // A blank line separates two aircraft; the first has none before it.
    if (!text.empty()) text += "\n";
    text += m.id + "  " + m.catalogue_name + "  " + row.table_row->name + "\n";
    text += "  weight " + grouped(m.gross_load) + " lb, " + format("%.2f", m.gear_share * 100.0) +
            " % on the main gears, " + gear_text(m) + ", tire pressure " +
            format("%g", m.tire_pressure) + " psi\n";
    text += std::string("  load repetition factors: ") + alpha_set_name(set) +
            " set, 10,000 coverages\n\n";
    text += "  Flexible  CBR  alpha  t (in)  ESWL (lb)  DSWL (lb)    ACN\n";
    for (const FlexibleAcn& f : row.acn.flexible) {
      // The strings made by grouped last until the end of this full statement, long enough for
      // format to copy their characters.
      text += format("  %c        %4g  %5.3f  %6.2f  %9s  %9s  %5.1f\n",
                     subgrade_letter(f.subgrade), f.cbr, f.alpha, f.reference_thickness,
                     grouped(f.eswl).c_str(), grouped(f.dswl).c_str(), f.acn);
    }
    text += "  Rigid   k (pci)  h (in)  l (in)  DSWL (lb)    ACN\n";
    for (const RigidAcn& r : row.acn.rigid) {
      text +=
          format("  %c        %6.1f  %6.2f  %6.2f  %9s  %5.1f\n", subgrade_letter(r.subgrade), r.k,
                 r.reference_thickness, r.radius_of_stiffness, grouped(r.dswl).c_str(), r.acn);
    }
  }
  return text;
}

std::string acn_list_text(const std::vector<AcnRow>& rows, AlphaSet set) {
  std::string text = std::string("ACN by the ICAO ACN-PCN method, load repetition factors: ") +
                     alpha_set_name(set) + " set\n\n";
  text += format("%-8s %-12s %11s   %-23s   %-23s\n", "id", "name", "weight (lb)",
                 "flexible A    B    C    D", "rigid A    B    C    D");
  for (const AcnRow& row : rows) {
    const catalogue::AircraftModel& m = row.acn.aircraft;
    text += format("%-8s %-12s %11s  ", m.id.c_str(), m.catalogue_name.c_str(),
                   grouped(m.gross_load).c_str());
    // The ACNs are printed in the order the row holds them, under headings fixed as A to D, so the
    // row has to keep that order.
    for (const FlexibleAcn& f : row.acn.flexible) text += format(" %5.1f", f.acn);
    text += "  ";
    for (const RigidAcn& r : row.acn.rigid) text += format(" %5.1f", r.acn);
    text += "\n";
  }
  return text;
}

std::string pcn_text(const std::string& title, const Pavement& pavement, const PavementPcn& pcn) {
  std::string text;
  if (!title.empty()) text += title + "\n";
  const bool flexible = pavement.type == PavementType::flexible;
  if (flexible) {
    text += format("Flexible pavement, total thickness %g in, subgrade CBR %g (category %c)\n",
                   pavement.thickness, pavement.subgrade_cbr, subgrade_letter(pcn.subgrade));
  } else {
    // The division turns pci into MN/m3 for the reader: 200 pci prints as about 54.3 MN/m3.
    text += format(
        "Rigid pavement, slab thickness %g in, k %g pci (%.1f MN/m3, category %c), flexural "
        "strength %g psi\n",
        pavement.thickness, pavement.k, pavement.k / kPciPerMNm3, subgrade_letter(pcn.subgrade),
        pavement.flexural_strength);
  }
  text += format("Traffic of %g years; ACNs on the standard subgrade %c\n\n",
                 pavement.design_period, subgrade_letter(pcn.subgrade));
  text += format("%-12s %10s %10s %15s %6s %12s %6s\n", "aircraft", "dep./year", "coverages",
                 "allowable (lb)", "ACN", "weight (lb)", "ACN");
  for (std::size_t i = 0; i < pcn.aircraft.size(); ++i) {
    const AircraftRating& r = pcn.aircraft[i];
    // The departures are taken from the pavement by the index of the rating, so pcn must be the
    // evaluation of this same pavement. The first ACN belongs to the allowable load and the second
    // to the operating weight.
    text +=
        format("%-12s %10s %10s %15s %6.1f %12s %6.1f%s\n", r.aircraft.catalogue_name.c_str(),
               grouped(pavement.traffic[i].annual_departures).c_str(), grouped(r.coverages).c_str(),
               grouped(r.allowable_load).c_str(), r.allowable_acn, grouped(r.weight).c_str(),
               r.weight_acn, r.exceeds_pcn ? "  exceeds the PCN" : "");
  }
  // Converts psi to pascals and then to megapascals: 200 psi prints as 1.38 MPa.
  text +=
      format("\nHighest tire pressure %g psi (%.2f MPa): category %c\n", pcn.highest_tire_pressure,
             pcn.highest_tire_pressure * kPascalsPerPsi / 1.0e6, pcn.tire_category);
  text += format("PCN %.1f, reported as\n  %s\n", pcn.pcn, pcn.code().c_str());
  return text;
}

}  // namespace pave::acn
