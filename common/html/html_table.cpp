/*
 * Turns table descriptions into HTML; quantities_html only fills a three-column Table and hands it
 * to table_html, which does all the writing.
 */
#include "common/html/html_table.hpp"

#include "common/html/html_text.hpp"

namespace pave::html {

// Caption and headings are escaped here, but cells and the style class are inserted as they stand,
// so callers must escape cell text first.
std::string table_html(const Table& table) {
  std::string html =
      table.style_class.empty() ? "<table>\n" : "<table class=\"" + table.style_class + "\">\n";
  if (!table.caption.empty()) html += "<caption>" + escaped(table.caption) + "</caption>\n";
  html += "<thead><tr>";
  for (const Column& column : table.columns) {
    html += column.numeric ? "<th class=\"n\" scope=\"col\">" : "<th scope=\"col\">";
    html += escaped(column.heading) + "</th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  for (const std::vector<std::string>& row : table.rows) {
    html += "<tr>";
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The bounds test lets a row be longer than the column list: extra cells are written
      // left-aligned.
      const bool numeric = c < table.columns.size() && table.columns[c].numeric;
      html += (numeric ? "<td class=\"n\">" : "<td>") + row[c] + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n";
}

std::string quantities_html(const std::string& caption, const std::vector<Quantity>& quantities) {
  Table table{caption, {{"Quantity", false}, {"Value", true}, {"Unit", false}}, {}, "quantities"};
  for (const Quantity& quantity : quantities) {
    table.rows.push_back({escaped(quantity.label), quantity.value, escaped(quantity.unit)});
  }
  return table_html(table);
}

// An unknown key is returned unchanged and unescaped.
std::string traffic_area_name(std::string_view key) {
  if (key == "critical") return "Critical";
  if (key == "noncritical") return "Noncritical";
  if (key == "edge") return "Edge";
  return std::string(key);
}

}  // namespace pave::html
