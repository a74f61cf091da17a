// The design parameter list of the review screen and the report heading.
#include "flexpave/dialogue/parameter_list.hpp"

namespace pave::flex {

namespace {

// Builds the design parameters as one ordered list and turns each entry into a line for the review
// screen or the report heading. design_parameter_list copies values, labels, item numbers and
// formats out of the inputs, so a list goes stale as soon as an input changes. The two line
// writers only format the entry they are given; the caller tests on_review or on_report first.
// Item numbers are settled while the list is built, and the review dialogue finds its way back
// from a number to an input by the same arithmetic.
constexpr int kReviewLabelWidth = 25;
// The longest report label, DEPTH OF FROST PENETRATION, takes 26 of these columns; the longest
// review label, 65% OF FROST PENETRATION, takes 24 of its 25. A longer label needs a wider column
// to keep the equals signs in line.
constexpr int kReportLabelWidth = 30;

// "< nn >  " for an item number, 8 blanks without one.
void item_tag(Record& line, int32_t item) {
  // Both branches fill 8 columns (2 + 2 + 4 with a number), so numbered and unnumbered lines stay
  // aligned.
  if (item == 0) {
    line.blanks(8);
  } else {
    line.text("< ").integer(item, 2).text(" >  ");
  }
}

// The sign of decimals chooses the member that is printed, so an entry must fill integer for a
// format without decimals and real otherwise, and its two formats must agree on this.
void value_field(Record& line, const ValueFormat& format, const DesignParameter& parameter) {
  line.text(format.prefix);
  if (format.decimals < 0) {
    line.integer(parameter.integer, format.width);
  } else {
    line.real(parameter.real, format.width, format.decimals);
  }
}

// The subbase number gets a single column, which is enough while a design has at most 3 subbases.
std::string subbase_label(int32_t j, std::string_view what) {
  return record().text("SUBBASE (").integer(j, 1).text(") ").text(what).str();
}

}  // namespace

std::vector<DesignParameter> design_parameter_list(const FlexInputs& inputs) {
  // Codes -1 and 0 leave the strength line labelled as a CBR; a code of 1 or more labels it as a
  // frost support index.
  const bool frost_group = inputs.subgrade_frost_code > 0;
  std::vector<DesignParameter> list;
  list.push_back({.label = "SUBGRADE FROST CODE",
                  .integer = inputs.subgrade_frost_code,
                  .review_item = 2,
                  .report_item = 1,
                  .review = {"     F - ", 1},
                  .report = {"   F - ", 1}});
  list.push_back({.label = frost_group ? "FROST SUPPORT INDEX" : "SUBGRADE CBR",
                  .real = subgrade_strength(inputs),
                  .review_item = 3,
                  .report_item = 2,
                  .review = {"", 10, 1},
                  .report = {"", 8, 1}});
  list.push_back({.label = "NUMBER OF SUBBASES",
                  .integer = inputs.subbase_count,
                  .review_item = 4,
                  .report_item = 3,
                  .review = {"         ", 1},
                  .report = {"      ", 1}});
  // Running review number: 1 is the aircraft mix and 2 to 4 are used above. With two subbases the
  // loop gives out 5 to 8 and the base type gets 9, which the report prints as 4 to 7 and 8.
  int32_t item = 5;
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    const bool subbase_frost_group = inputs.subbase[j].frost_code > 0;
    list.push_back({.label = subbase_label(j, "FROST CODE"),
                    .integer = inputs.subbase[j].frost_code,
                    .review_item = item,
                    .report_item = item - 1,
                    .review = {"     F - ", 1},
                    .report = {"    F - ", 1}});
    list.push_back({.label = subbase_label(j, subbase_frost_group ? "FROST INDEX" : "CBR"),
                    .real = subbase_strength(inputs, j),
                    .review_item = item + 1,
                    .report_item = item,
                    .review = {"    ", 6, 1},
                    .report = {"", 6, 1}});
    // Two numbers per subbase; base_type_item and change_item of the review screen count on this
    // step and on the start at 5.
    item += 2;
  }
  list.push_back({.label = "BASE TYPE",
                  .integer = inputs.base_item,
                  .review_item = item,
                  .report_item = item - 1,
                  .review = {"     P-", 3},
                  .report = {"  P-", 3}});
  // The degree days get a report field of width 8 so that values of 1000 and more
  // print.
  list.push_back({.label = "DEGREE DAYS",
                  .real = inputs.degree_days,
                  .review_item = 15,
                  .report_item = 14,
                  .review = {"", 10, 0},
                  .report = {" ", 8, 2}});
  // Fixed number, like the degree days before it. Three subbases bring the base type to 11 at
  // most, so the running numbers never reach 15.
  list.push_back({.label = "DRY DENSITY",
                  .report_label = "DRY DENSITY(#/CU. FT.)",
                  .real = inputs.dry_density,
                  .review_item = 16,
                  .report_item = 15,
                  .review = {"", 10, 2},
                  .report = {" ", 6, 2}});
  // The frost penetration is derived: the review screen shows it unnumbered; the
  // report lists it, and 65 percent of it, for the frost depth code 0 only.
  const bool frost_depth_only = inputs.subgrade_frost_code == 0;
  list.push_back({.label = "FROST PENETRATION",
                  .report_label = "DEPTH OF FROST PENETRATION",
                  .real = inputs.frost_penetration,
                  .report_item = 16,
                  .review = {"", 10, 2},
                  .report = {" ", 6, 2},
                  .on_report = frost_depth_only});
  // Unlike the full penetration, this line is left out of the review screen too unless the frost
  // code is 0. A penetration of 40.00 gives 26.00.
  list.push_back({.label = "65% OF FROST PENETRATION",
                  .real = 0.65f * inputs.frost_penetration,
                  .report_item = 17,
                  .review = {"", 10, 2},
                  .report = {" ", 6, 2},
                  .on_review = frost_depth_only,
                  .on_report = frost_depth_only});
  return list;
}

Record review_parameter_line(const DesignParameter& parameter) {
  Record line = record().blanks(18);
  item_tag(line, parameter.review_item);
  line.text(padded(parameter.label, kReviewLabelWidth)).text("=");
  value_field(line, parameter.review, parameter);
  return line;
}

Record report_parameter_line(const DesignParameter& parameter) {
  Record line = record().blanks(17);
  item_tag(line, parameter.report_item);
  // Both arms are members of the parameter, so the reference binds to one of them without a
  // temporary. An empty report_label means the report uses the review wording.
  const std::string& label =
      parameter.report_label.empty() ? parameter.label : parameter.report_label;
  line.text(padded(label, kReportLabelWidth)).text("=");
  value_field(line, parameter.report, parameter);
  return line;
}

}  // namespace pave::flex
