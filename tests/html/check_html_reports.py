#!/usr/bin/env python3
"""The HTML reports of a program's shipped examples, checked against the JSON of the
same run.

  check_html_reports.py parse PROGRAM EXAMPLES CATALOGUE [SI_EXAMPLES]
  check_html_reports.py print PROGRAM EXAMPLES CATALOGUE [SI_EXAMPLES]
SI_EXAMPLES: a folder of the same designs with units = "SI", whose reports are checked
the same way against their SI JSON, and are to show SI units only.

parse: every report is a valid HTML5 document (html5lib in strict mode: any parse
error fails), self-contained (no script, no external file), its title block holds the
run block of the JSON, every number it draws from the JSON is that number rounded to
the decimals shown, the numbers an engineer needs are all there, every numeric
column heading carries its unit, and the appendix is the printed report.

print: every report printed by headless Chromium on Letter (its default) and on A4
makes a PDF of a sensible number of pages whose first page, turned to PNG, is not
blank and holds the project title.
"""
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

import html5lib

FIXED_EPOCH = "1798761600"
FIXED_DATE = "2027-01-01T00:00:00+00:00"

# The numbers of the JSON each report must show, as patterns of JSON pointers: every
# number of the document matched by a pattern is shown.
REQUIRED = {
    "flexpave": [
        r"/inputs/(subgrade_cbr|subgrade_design_strength|degree_days|dry_density_lb_per_cu_ft)",
        r"/inputs/derived/frost_penetration_in",
        r"/inputs/subbases/\d+/(cbr|design_strength)",
        r"/inputs/stabilized/\w+_equivalency_factor",
        r"/inputs/swelling/\w+",
        r"/results/mix/\d+/(load_lb|annual_departures|coverages|equivalent_annual_departures)",
        r"/results/controlling_aircraft/(load_lb|equivalent_annual_departures)",
        r"/results/total_above_subgrade/thickness_in",
        r"/results/total_above_subbases/\d+/thickness_in",
        r"/results/(stabilized/)?traffic_areas/\w+/(surface_in|base_in|total_in|subbases_in/\d+)",
        r"/results/stabilized/minimum_total/thickness_in",
        r"/results/compaction/depths_in/\d+",
    ],
    "rigidpave": [
        r"/inputs/(flexural_strength_psi|elastic_modulus_psi|poissons_ratio|degree_days)",
        r"/inputs/(nonfrost|granular|stabilized)_base_thickness_in",
        r"/inputs/overlay/\w+",
        r"/inputs/steel/(steel_area_sq_in_per_ft|slab_length_ft|yield_strength_psi|working_stress_psi)",
        r"/inputs/derived/frost_penetration_in",
        r"/results/mix/\d+/(load_lb|annual_departures|coverages|equivalent_annual_departures)",
        r"/results/controlling_aircraft/(load_lb|equivalent_annual_departures|equivalent_coverages)",
        r"/results/(design_subgrade_k_pci|k_used_in_design_pci|k_on_base_layers_pci/\d+)",
        r"/results/slab/thickness_in",
        r"/results/new_pavement/\w+/(shown_thickness_in|steel/steel_area_sq_in_per_ft)",
        r"/results/new_pavement/\w+/dowels_and_joints/(min_dowel_length_in|max_dowel_spacing_in)",
        r"/results/overlay/areas/\w+/(required/shown_in|effective_existing_thickness_in|flexible/shown_in)",
        r"/results/overlay/areas/\w+/(partially_bonded|unbonded)/(shown_in|steel/steel_area_sq_in_per_ft)",
        r"/results/overlay/areas/\w+/(partially_bonded|unbonded)/dowels_and_joints/\w+_in",
    ],
}
# And those of a light-aircraft design.
REQUIRED_LIGHT = {
    "flexpave": [
        r"/inputs/(subgrade_design_strength|degree_days|dry_density_lb_per_cu_ft)",
        r"/inputs/mix/0/load_lb",
        r"/inputs/derived/frost_penetration_in",
        r"/results/total_above_subgrade/thickness_in",
        r"/results/section/(surface_in|base_in|subbases_in/\d+)",
        r"/results/(base_cbr|subbase_cbr)",
    ],
    "rigidpave": [
        r"/inputs/mix/0/load_lb",
        r"/inputs/light_aircraft/soil_condition",
        r"/results/concrete_thickness_in",
    ],
}

# The JSON keys of an SI document: the US unit suffixes replaced by the SI ones.
SI_KEYS = [("lb_per_cu_ft", "kg_per_m3"), ("sq_in_per_ft", "sq_mm_per_m"),
           ("degree_days", "celsius_degree_days"), (r"_in\b", "_mm"), (r"_lb\b", "_kg"),
           (r"_psi\b", "_mpa"), (r"_pci\b", "_mn_per_m3"), (r"_ft\b", "_m")]
# The US units an SI report must not show in its column headings and unit cells.
US_UNITS = {"in", "lb", "psi", "pci", "ft", "in\u00b2/ft", "\u00b0F-days", "lb/ft\u00b3"}


def si_pattern(pattern):
    for us, si in SI_KEYS:
        pattern = re.sub(us, si, pattern)
    return pattern


# Numeric column headings without a unit: counts and ratios.
UNITLESS_HEADINGS = {"Value", "CBR", "CDF", "Annual departures",
                     "Equivalent annual departures of the controlling aircraft",
                     "Coverages to failure"}

NUMBER = re.compile(r"^-?\d{1,3}(,\d{3})*(\.\d+)?$")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def examples_of(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.endswith(".toml") and not name.startswith("chart_"))


def run_design(program, design, catalogue, folder):
    """The printed report, the JSON and the HTML of a design run."""
    stem = os.path.splitext(os.path.basename(design))[0]
    json_file = os.path.join(folder, stem + ".json")
    html_file = os.path.join(folder, stem + ".html")
    env = dict(os.environ, SOURCE_DATE_EPOCH=FIXED_EPOCH)
    run = subprocess.run([program, "--design", design, "--catalogue", catalogue, "--json",
                          json_file, "--html", html_file, "--force"],
                         capture_output=True, env=env, timeout=60)
    if run.returncode != 0:
        fail(f"{design}: exit status {run.returncode}: {run.stderr.decode()}")
    with open(json_file, encoding="utf-8") as f:
        results = json.load(f)
    return run.stdout.decode("utf-8"), results, html_file


def text(element):
    return "".join(element.itertext())


def resolve(document, pointer):
    value = document
    for token in pointer.split("/")[1:]:
        token = token.replace("~1", "/").replace("~0", "~")
        value = value[int(token)] if isinstance(value, list) else value[token]
    return value


def numeric_leaves(value, pointer=""):
    if isinstance(value, dict):
        for key, item in value.items():
            yield from numeric_leaves(item, pointer + "/" + key.replace("~", "~0").replace("/", "~1"))
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from numeric_leaves(item, f"{pointer}/{index}")
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        yield pointer


def printed_pages(printed):
    pages = []
    for page in printed.split("\f"):
        page = page.lstrip("\n").rstrip("\n ")
        if page:
            pages.append(page)
    return pages


def check_report(program_name, design, printed, results, html_file):
    where = os.path.basename(design)
    with open(html_file, "rb") as f:
        source = f.read()
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    try:
        document = parser.parse(source)
    except html5lib.html5parser.ParseError as error:
        fail(f"{where}: not valid HTML5: {error}")

    # Self-contained: nothing to run, nothing to fetch.
    if document.findall(".//script") or document.findall(".//link") or \
            document.findall(".//iframe") or document.findall(".//img"):
        fail(f"{where}: a script, link, frame or image element")
    for element in document.iter():
        for name, value in element.attrib.items():
            if name in ("src", "href", "xlink:href", "action") and not value.startswith("#"):
                fail(f"{where}: {element.tag} {name}={value} fetches a file")
            if name.startswith("on"):
                fail(f"{where}: event handler {name}")
    style = "".join(text(s) for s in document.findall(".//style"))
    if "@import" in style or "url(" in style:
        fail(f"{where}: the style sheet fetches a file")
    if "@page" not in style or "break-before: page" not in style:
        fail(f"{where}: no print style")

    # The order of the major sections.
    ids = [s.get("id") for s in document.findall(".//section")]
    expected = ["inputs", "results", "checks-and-notes", "section-drawing", "printed-report"]
    if [i for i in ids if i != "cumulative-damage"] != expected:
        fail(f"{where}: sections {ids}")
    drawing = document.find(".//section[@id='section-drawing']")
    if not any(e.tag == "{http://www.w3.org/2000/svg}svg" for e in drawing.iter()):
        fail(f"{where}: no inline section drawing")

    # The title block holds the run block.
    run = results["run"]
    header = document.find(".//header")
    if text(header.find(".//h1")) != results["inputs"]["project_title"]:
        fail(f"{where}: title {text(header.find('.//h1'))!r}")
    if text(header.find(".//time")) != run["date"] or run["date"] != FIXED_DATE:
        fail(f"{where}: date {text(header.find('.//time'))!r}, JSON {run['date']!r}")
    if text(header.find(".//code")) != run["catalogue_sha256"]:
        fail(f"{where}: catalogue digest")
    header_text = text(header)
    for shown in (run["catalogue_name"], f"{results['program']} {run['version']}"):
        if shown not in header_text:
            fail(f"{where}: {shown!r} missing from the title block")
    warned = header.find(".//p[@class='warning']") is not None
    if warned != run["shipped_sample_catalogue"]:
        fail(f"{where}: sample warning {warned}, JSON flag {run['shipped_sample_catalogue']}")

    # Every number drawn from the JSON is that number as rounded.
    shown = set()
    for span in document.iter("span"):
        pointer = span.get("data-json")
        if pointer is None:
            continue
        shown.add(pointer)
        value = resolve(results, pointer)
        written = text(span)
        if isinstance(value, str):
            if written != value.strip():
                fail(f"{where}: {pointer} shows {written!r} for {value!r}")
            continue
        if not NUMBER.match(written):
            fail(f"{where}: {pointer} shows {written!r}, not a number")
        decimals = len(written.split(".")[1]) if "." in written else 0
        if results.get("units") == "SI" and decimals > 0 and \
                re.search(r"_(mm|kg)(/\d+)?$", pointer):
            fail(f"{where}: {pointer} shows {written}, not whole millimetres or kilograms")
        number = float(written.replace(",", ""))
        if abs(number - value) > 0.5 * 10 ** -decimals + 1e-6 * max(1.0, abs(value)):
            fail(f"{where}: {pointer} shows {written} for {value}")
    light = results["inputs"]["light_aircraft_design"]
    si = results.get("units") == "SI"
    patterns = [re.compile("^" + (si_pattern(p) if si else p) + "$")
                for p in (REQUIRED_LIGHT if light else REQUIRED)[program_name]]
    if si:
        for cell in document.iter():
            if cell.tag in ("th", "td") and (text(cell) in US_UNITS or any(
                    text(cell).endswith(f"({unit})") for unit in US_UNITS)):
                fail(f"{where}: a US unit {text(cell)!r} in an SI report")
        if "Depth (mm)" not in text(drawing):
            fail(f"{where}: the section drawing of an SI report is not in mm")
    missing = [p for p in numeric_leaves(results)
               if any(r.match(p) for r in patterns) and p not in shown]
    if missing:
        fail(f"{where}: numbers of the JSON not shown: {missing}")
    if len(shown) < (3 if light else 12):
        fail(f"{where}: only {len(shown)} numbers from the JSON")

    # Every table of figures repeats its headings on each printed page.
    for table in document.iter("table"):
        if table.get("class") != "signature" and table.find("thead") is None:
            fail(f"{where}: a table without headings (thead)")
    if "thead { display: table-header-group; }" not in style:
        fail(f"{where}: table headings are not repeated on printed pages")

    # Numeric column headings carry their units.
    for heading in document.findall(".//thead//th"):
        if "n" in (heading.get("class") or "").split():
            label = text(heading)
            if not re.search(r"\(.+\)$", label) and label not in UNITLESS_HEADINGS:
                fail(f"{where}: column heading {label!r} has no unit")

    # The appendix is the printed report, page by page.
    appendix = [text(pre) for pre in document.findall(".//pre")]
    if appendix != printed_pages(printed):
        fail(f"{where}: the appendix is not the printed report")
    return len(shown)


# PNG: the fraction of the pixels of an 8-bit grey or colour image that are not white
# (any channel darker than 200).
def ink_of_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path}: not a PNG")
    at, idat, width, height, depth, colour, interlace = 8, b"", 0, 0, 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        fail(f"{path}: a PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    ink = 0
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 255
        colours = min(channels, 3)
        ink += sum(1 for x in range(width)
                   if min(line[x * channels:x * channels + colours]) < 200)
        previous = line
    return ink / (width * height)


def print_report(design, html_file, results, folder):
    where = os.path.basename(design)
    with open(html_file, encoding="utf-8") as f:
        page = f.read()
    a4 = html_file[:-5] + "-a4.html"
    with open(a4, "w", encoding="utf-8") as f:
        f.write(page.replace("</style>", "@page { size: A4; }\n</style>", 1))
    for paper, source in (("Letter", html_file), ("A4", a4)):
        pdf = source[:-5] + ".pdf"
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                        "--no-pdf-header-footer", "--user-data-dir=" + os.path.join(folder, "chromium"),
                        "--print-to-pdf=" + pdf, "file://" + os.path.abspath(source)],
                       capture_output=True, timeout=120)
        if not os.path.exists(pdf):
            fail(f"{where}: Chromium made no PDF on {paper}")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        width = float(size.group(1))
        if abs(width - (612 if paper == "Letter" else 595.28)) > 2:
            fail(f"{where}: {paper} printed {width} pt wide")
        # The title page and inputs, results, checks and notes, drawing, appendix.
        if not 5 <= pages <= 20:
            fail(f"{where}: {pages} pages on {paper}")
        first = os.path.join(folder, "first")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "30", "-gray", "-png",
                        "-singlefile", pdf, first], check=True)
        ink = ink_of_png(first + ".png")
        if not 0.01 < ink < 0.6:
            fail(f"{where}: page 1 on {paper} has {ink:.1%} ink")
        words = subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"],
                               capture_output=True, text=True).stdout
        if results["inputs"]["project_title"] not in words:
            fail(f"{where}: page 1 on {paper} lacks the project title")
        print(f"{where}: {pages} pages on {paper}, page 1 {ink:.1%} ink")


def main():
    if len(sys.argv) not in (5, 6) or sys.argv[1] not in ("parse", "print"):
        print(__doc__)
        sys.exit(2)
    mode, program, examples, catalogue = sys.argv[1:5]
    name = os.path.basename(program)
    with tempfile.TemporaryDirectory() as folder:
        designs = examples_of(examples)
        if len(designs) < 3:
            fail(f"only {len(designs)} examples in {examples}")
        if len(sys.argv) == 6:
            translations = examples_of(sys.argv[5])
            if [os.path.basename(d) for d in translations] != \
                    [os.path.basename(d) for d in designs]:
                fail(f"the SI translations in {sys.argv[5]} are not those of {examples}")
            designs += translations
        for design in designs:
            printed, results, html_file = run_design(program, design, catalogue, folder)
            if mode == "parse":
                count = check_report(name, design, printed, results, html_file)
                print(f"{os.path.basename(design)}: valid HTML5, {count} numbers match the JSON")
            else:
                print_report(design, html_file, results, folder)
    print(f"{name}: {len(designs)} reports passed")


if __name__ == "__main__":
    main()
