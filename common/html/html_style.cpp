#include "common/html/html_style.hpp"

namespace pave::html {

// The page box leaves a text block of 170 mm by 245 mm, which A4 (210 x 297 mm) and
// Letter (216 x 279 mm) both hold; the size itself is the printer's.
const std::string_view kReportStyle = R"(:root { color: #111; background: #fff; }
body { font: 10.5pt/1.35 "DejaVu Serif", "Liberation Serif", Georgia, serif;
  max-width: 180mm; margin: 12mm auto; padding: 0 6mm; }
h1, h2, h3, caption, th, .kind, dt { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; }
header.title { border-top: 3px double #111; border-bottom: 3px double #111; padding: 3mm 0 4mm; }
.kind { margin: 0; font-size: 9pt; letter-spacing: 0.08em; text-transform: uppercase; color: #444; }
h1 { font-size: 18pt; margin: 1mm 0 3mm; }
h2 { font-size: 13pt; border-bottom: 1px solid #111; padding-bottom: 1mm; margin: 8mm 0 3mm; }
h3 { font-size: 11pt; margin: 5mm 0 2mm; }
h4 { font-size: 10pt; margin: 4mm 0 1.5mm; }
dl.run { display: grid; grid-template-columns: max-content 1fr; gap: 0.6mm 6mm; margin: 0; }
dl.run dt { font-weight: bold; font-size: 9.5pt; }
dl.run dd { margin: 0; }
code { font: 8.5pt "DejaVu Sans Mono", "Liberation Mono", monospace; word-break: break-all; }
.warning { border: 1.5px solid #a40000; background: #fff4f2; padding: 2mm 3mm; margin: 4mm 0 0; }
table { border-collapse: collapse; width: 100%; margin: 1mm 0 4mm; font-size: 9.5pt; }
caption { text-align: left; font-weight: bold; font-size: 9.5pt; padding-bottom: 1mm; }
th, td { border: 0.6pt solid #777; padding: 0.8mm 2mm; vertical-align: top; }
thead th { background: #e8e8e8; font-size: 8.5pt; text-align: left; }
th.n, td.n { text-align: right; font-variant-numeric: tabular-nums; }
tbody tr:nth-child(even) td { background: #f7f7f7; }
tbody td:first-child { white-space: nowrap; }
table.quantities td:first-child { white-space: normal; width: 58%; }
table.quantities td:nth-child(2) { width: 22%; white-space: nowrap; }
.pass { color: #1a5e1a; }
.fail { color: #a40000; }
.finding { margin: 0 0 3mm; }
table.signature { margin-top: 10mm; }
table.signature th { width: 18%; text-align: left; background: #f0f0f0; }
table.signature td { height: 11mm; }
figure.drawing { margin: 0; }
figure.drawing svg { width: 100%; height: auto; max-height: 230mm; }
figcaption { font-size: 9pt; color: #444; }
pre.printed { font: 7.4pt/1.2 "DejaVu Sans Mono", "Liberation Mono", monospace;
  border: 0.6pt solid #999; padding: 2mm; margin: 0 0 3mm; overflow-x: auto; }
@page { margin: 16mm 18mm 18mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; }
  section.major { break-before: page; }
  section#inputs { break-before: auto; }
  thead { display: table-header-group; }
  table, tr, .warning, dl.run, figure.drawing { break-inside: avoid; }
  h2, h3, h4, caption { break-after: avoid; }
  pre.printed { overflow: visible; break-inside: avoid; }
  pre.printed + pre.printed { break-before: page; }
}
)";

}  // namespace pave::html
