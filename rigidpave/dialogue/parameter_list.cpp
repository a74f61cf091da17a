// The design parameter list of the review screen and the report heading.
#include "rigidpave/dialogue/parameter_list.hpp"

namespace pave::rigid {

namespace {

// Where a layout writes the label: the blanks between the item tag and the label,
// and the width of the label.
struct LabelColumns {
  int gap = 0;
  int width = 0;
};

constexpr int kIndent = 16;
// Behind the indent of 16 and the 6-column item tag, the value text starts at 6 + 3 + 25 = 34
// columns on the review screen and at 6 + 2 + 31 = 39 in the report.
constexpr LabelColumns kReviewColumns = {3, 25};
constexpr LabelColumns kReportColumns = {2, 31};

// "< nn >" or "< nnA>" for an item number, 6 blanks without one.
void item_tag(Record& line, const ItemNumber& item) {
  // Number 0 means the line has no item. The blanks are as wide as a tag, "< " + 2 digits + letter
  // + ">" = 6, so labels line up either way.
  if (item.number == 0) {
    line.blanks(6);
  } else {
    // The letter is a single char without a terminating null, hence the view of length 1. Item 8
    // with letter A gives "<  8A>".
    line.text("< ").integer(item.number, 2).text(std::string_view(&item.letter, 1)).text(">");
  }
}

// Shared by both layouts. The caller picks the item, columns, label, format and text, because
// these differ between review and report; the kind and the numeric value come from the parameter
// itself. Only the value that matches the kind is read, and the decimals count only for a real.
Record parameter_line(const DesignParameter& parameter, const ItemNumber& item,
                      const LabelColumns& columns, std::string_view label,
                      const ValueFormat& format, const std::string& text) {
  Record line = record().blanks(kIndent);
  item_tag(line, item);
  // Padding the label to the full column width is what puts the "=" of successive lines under each
  // other, whatever the label length.
  line.blanks(columns.gap).text(padded(label, columns.width)).text(format.prefix);
  switch (parameter.kind) {
    case ValueKind::integer:
      line.integer(parameter.integer, format.width);
      break;
    case ValueKind::real:
      line.real(parameter.real, format.width, format.decimals);
      break;
    case ValueKind::text:
      line.text(text, format.width);
      break;
  }
  line.text(format.unit);
  return line;
}

// The granular base type on the review screen; the report writes "CRUSHED" flush
// left. Any type other than crushed counts as uncrushed, as in the foundation
// modulus.
std::string_view review_granular_type(const RigidInputs& inputs) {
  // Without a granular base the type is dashes, whatever type is still stored in the inputs. All
  // the texts are 10 characters, the width their formats use, and they are literals, so the
  // returned view stays valid after the call.
  if (inputs.granular_base_thickness <= 0.0f) return "--------- ";
  return inputs.granular_base_type == GranularBaseType::crushed ? " CRUSHED  " : "UNCRUSHED ";
}

std::string_view report_granular_type(const RigidInputs& inputs) {
  // The same test as on the review screen, so both layouts agree on when a base is present; only
  // the placing of "CRUSHED" differs.
  if (inputs.granular_base_thickness <= 0.0f) return "--------- ";
  return inputs.granular_base_type == GranularBaseType::crushed ? "CRUSHED   " : "UNCRUSHED ";
}

}  // namespace

// Describes one parameter for both layouts at once, from the inputs as they are now. Members not
// named in a case keep their defaults: an empty report label or text means the review one is used,
// and entries that set .real without a kind rely on real being the default kind. The on_review and
// on_report flags are only information for the caller, as the two line functions below do not test
// them.
DesignParameter design_parameter(const RigidInputs& inputs, Parameter parameter) {
  const bool overlay = inputs.pavement_type == PavementType::overlay;
  // Zero or less counts as no slab length entered, and this one test decides which of the steel
  // lines take item 11 on the review screen.
  const bool slab_length_entered = inputs.slab_length_input > 0.0f;
  switch (parameter) {
    case Parameter::pavement_type:
      return {.label = "PAVEMENT TYPE",
              .kind = ValueKind::text,
              .text = overlay ? "OVERLAY " : "  NEW   ",
              .review_item = {2},
              .review = {"= ", 10}};
    // The two layouts number items independently: the frost code is item 3 on the review screen
    // but item 1 in the report. An answer typed at the review screen must be matched with
    // review_item.
    case Parameter::frost_code:
      return {.label = "FROST CODE",
              .kind = ValueKind::integer,
              .integer = inputs.frost_code,
              .review_item = {3},
              .report_item = {1},
              .review = {"=     FG - ", 1},
              .report = {"=        FG - ", 1}};
    // The label follows the frost code, 0 for the plain subgrade value and anything else for the
    // frost index. The value comes from design_subgrade_modulus, not straight from an input field.
    case Parameter::subgrade_modulus:
      return {.label = inputs.frost_code == 0 ? "SUBGRADE K" : "FROST INDEX OF REACTION",
              .real = design_subgrade_modulus(inputs),
              .review_item = {4},
              .report_item = {2},
              .review = {"=     ", 6, 2},
              .report = {"=    ", 6, 1, " PCI"}};
    // On the review screen the prefix and the value width add up to 12, here 7 + 5 and for the
    // strengths 2 + 10, so numbers end in one column. The design type is an exception, with its
    // own text width. Keep the sum when changing a review format.
    case Parameter::nonfrost_base:
      return {.label = "NONFROST BASE THICKNESS",
              .report_label = "THICKNESS OF NONFROST BASE",
              .real = inputs.nonfrost_base_thickness,
              .review_item = {5},
              .report_item = {7},
              .review = {"=      ", 5, 2},
              .report = {"=  ", 5, 2, " INCHES"}};
    case Parameter::granular_base:
      return {.label = "GRANULAR BASE THICKNESS",
              .report_label = "THICKNESS OF GRANULAR BASE",
              .real = inputs.granular_base_thickness,
              .review_item = {6},
              .report_item = {8},
              .review = {"=      ", 5, 2},
              .report = {"=  ", 5, 2, " INCHES"}};
    // Two texts are needed because the layouts place the word differently. In the report the type
    // is numbered 8A, directly tied to the base thickness in item 8.
    case Parameter::granular_base_type:
      return {.label = "TYPE OF GRANULAR BASE",
              .kind = ValueKind::text,
              .text = std::string(review_granular_type(inputs)),
              .report_text = std::string(report_granular_type(inputs)),
              .review_item = {7},
              .report_item = {8, 'A'},
              .review = {"= ", 10},
              .report = {"=    ", 10}};
    case Parameter::stabilized_base:
      return {.label = "STABILIZED BASE THICKNESS",
              .report_label = "THICKNESS OF STABILIZED BASE",
              .real = inputs.stabilized_base_thickness,
              .review_item = {8},
              .report_item = {9},
              .review = {"=      ", 5, 2},
              .report = {"=  ", 5, 2, " INCHES"}};
    case Parameter::design_type:
      // The report writes the design type without an "=".
      return {.label = "TYPE OF DESIGN",
              .kind = ValueKind::text,
              .text = design_type_text(inputs),
              .review_item = {9},
              .report_item = {10},
              .review = {"=   ", kDesignTypeTextWidth},
              .report = {"   ", kDesignTypeTextWidth}};
    case Parameter::new_concrete_strength:
      return {.label = "NEW CONCRETE STRENGTH",
              .real = inputs.new_concrete_strength,
              .review_item = {10},
              .report_item = {3},
              .review = {"= ", 10, 2},
              .report = {"=  ", 8, 0, " PSI"}};
    // The steel lines show the steel as entered. The review screen shows the slab
    // length, when one is entered, in place of the steel area under item 11, and the
    // working stress when either is entered.
    case Parameter::slab_length:
      return {.label = "SLAB LENGTH",
              .real = inputs.slab_length_input,
              .review_item = {11},
              .report_item = {6, 'B'},
              .review = {"=      ", 5, 1},
              .report = {"=    ", 5, 0, " FEET"},
              .on_review = slab_length_entered};
    // The area line is the exact opposite of the slab length line on the review screen, so item 11
    // appears once. With a length of 30 the length and the working stress are shown. With length
    // and area both 0 the area line still stands, as 0.00, and the working stress line is off.
    case Parameter::steel_area:
      return {.label = "AREA(INS.) NEW STEEL",
              .report_label = "AREA REINFORCING STEEL(SQ IN)",
              .real = inputs.steel_area_input,
              .review_item = {11},
              .report_item = {6},
              .review = {"=       ", 4, 2},
              .report = {"=        ", 4, 2},
              .on_review = !slab_length_entered};
    case Parameter::steel_working_stress:
      return {.label = "STEEL WORKING STRESS(PSI)",
              .report_label = "STEEL WORKING STRESS",
              .real = inputs.steel_working_stress,
              .review_item = {11, 'A'},
              .report_item = {6, 'A'},
              .review = {"= ", 10, 2},
              .report = {"=   ", 7, 0, " PSI"},
              .on_review = slab_length_entered || inputs.steel_area_input > 0.0f};
    case Parameter::elastic_modulus:
      return {.label = "MODULUS OF ELASTICITY",
              .real = inputs.elastic_modulus,
              .review_item = {12},
              .report_item = {4},
              .review = {"= ", 10, 2},
              .report = {"=  ", 8, 0, " PSI"}};
    case Parameter::poissons_ratio:
      return {.label = "POISSON'S RATIO",
              .real = inputs.poissons_ratio,
              .review_item = {13},
              .report_item = {5},
              .review = {"=      ", 5, 2},
              .report = {"=       ", 5, 2}};
    // The existing slab of an overlay.
    case Parameter::base_slab_thickness:
      return {.label = "BASE SLAB THICKNESS",
              .report_label = "THICKNESS OF BASE SLAB",
              .real = inputs.base_slab_thickness,
              .review_item = {14},
              .report_item = {13},
              .review = {"=      ", 5, 2},
              .report = {"=  ", 5, 2, " INCHES"},
              .on_review = overlay,
              .on_report = overlay};
    case Parameter::base_slab_strength:
      return {.label = "SLAB CONCRETE STRENGTH",
              .real = inputs.base_slab_strength,
              .review_item = {16},
              .report_item = {14},
              .review = {"= ", 10, 2},
              .report = {"=  ", 8, 0, " PSI"},
              .on_review = overlay,
              .on_report = overlay};
    case Parameter::condition_index_rigid:
      return {.label = "CONDITION INDEX RIGID",
              .real = inputs.cond_index_rigid,
              .review_item = {18},
              .report_item = {15},
              .review = {"=       ", 4, 2},
              .report = {"=        ", 4, 2},
              .on_review = overlay,
              .on_report = overlay};
    case Parameter::condition_index_flexible:
      return {.label = "CONDITION INDEX FLEXIBLE",
              .real = inputs.cond_index_flexible,
              .review_item = {19},
              .report_item = {16},
              .review = {"=       ", 4, 2},
              .report = {"=        ", 4, 2},
              .on_review = overlay,
              .on_report = overlay};
    // The frost data, and the frost penetration derived from them: shown unnumbered,
    // and 65 percent of it for the frost code 0 only.
    case Parameter::degree_days:
      // This and the next three parameters keep the review columns in the report too, so their
      // values start at column offset 34 instead of 39, five columns to the left of the other
      // report lines.
      return {.label = "DEGREE DAYS",
              .real = inputs.degree_days,
              .review_item = {20},
              .report_item = {11},
              .review = {"= ", 10, 2},
              .report = {"=    ", 10, 0},
              .report_in_review_columns = true};
    case Parameter::dry_density:
      return {.label = "DRY DENSITY",
              .real = inputs.dry_density,
              .review_item = {21},
              .report_item = {12},
              .review = {"= ", 10, 2},
              .report = {"=    ", 10, 2},
              .report_in_review_columns = true};
    // No item is given for either layout, so item_tag writes blanks and the line offers no number
    // to select: the value follows from the frost data and is not entered by itself.
    case Parameter::frost_penetration:
      return {.label = "FROST PENETRATION",
              .real = inputs.frost_penetration,
              .review = {"= ", 10, 2},
              .report = {"=    ", 10, 2},
              .report_in_review_columns = true};
    // A penetration of 40.00 gives 26.00 here. The product is formed for any frost code; the two
    // flags alone keep the line out when the code is not 0.
    case Parameter::frost_penetration_65:
      return {.label = "65% OF FROST PENETRATION",
              .real = 0.65f * inputs.frost_penetration,
              .review = {"= ", 10, 2},
              .report = {"=    ", 10, 2},
              .on_review = inputs.frost_code == 0,
              .on_report = inputs.frost_code == 0,
              .report_in_review_columns = true};
  }
  // Reached only by a value that matches no case. The switch has no default, so compilers that
  // warn about unhandled enumerators can point out a newly added parameter; until it has a case,
  // it yields an entry with nothing but defaults.
  return {};
}

// The review members are the base set, so no fallback is needed here as it is for the report.
Record review_parameter_line(const DesignParameter& parameter) {
  return parameter_line(parameter, parameter.review_item, kReviewColumns, parameter.label,
                        parameter.review, parameter.text);
}

Record report_parameter_line(const DesignParameter& parameter) {
  // The nonfrost base has a report label, "THICKNESS OF NONFROST BASE", and uses it; the degree
  // days have none and keep the review label.
  const std::string_view label =
      parameter.report_label.empty() ? parameter.label : parameter.report_label;
  // The same fallback for the text. Both operands are members of the parameter, so the reference
  // binds to one of them without a copy and stays valid while the line is built.
  const std::string& text = parameter.report_text.empty() ? parameter.text : parameter.report_text;
  return parameter_line(parameter, parameter.report_item,
                        parameter.report_in_review_columns ? kReviewColumns : kReportColumns, label,
                        parameter.report, text);
}

}  // namespace pave::rigid
