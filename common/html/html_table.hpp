// The tables of the HTML report: a heading row repeated on every printed page, every
// column heading with its unit, numbers aligned on the right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pave::html {

struct Column {
  std::string heading;   // with its unit, "Load (lb)"; plain text, escaped when written
  bool numeric = false;  // aligned on the right
};

struct Table {
  std::string caption;  // plain text; none when empty
  std::vector<Column> columns;
  std::vector<std::vector<std::string>> rows;  // cells as HTML, one per column
  std::string style_class = "";                // the table's class in the style sheet
};

// The table as HTML: <table> with <caption>, <thead> and <tbody>.
std::string table_html(const Table& table);

// One input or result of a design: a label, its value as HTML and its unit (plain
// text, empty for none).
struct Quantity {
  std::string label;
  std::string value;
  std::string unit;
};

// A list of quantities as a table of three columns: quantity, value, unit (`caption`
// empty for none).
std::string quantities_html(const std::string& caption, const std::vector<Quantity>& quantities);

// The name of the traffic area of the results' key "critical", "noncritical" or
// "edge", as the report headings write it.
std::string traffic_area_name(std::string_view key);

}  // namespace pave::html
