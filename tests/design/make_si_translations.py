#!/usr/bin/env python3
"""Writes the SI translation of every shipped example design and chart file (an
example already in SI is copied as it is):
  make_si_translations.py
examples/PROGRAM/NAME.toml becomes tests/design/PROGRAM/si/NAME.toml, the same file
with units = "SI" and every number of a key with a unit in its SI unit, to nine
significant digits, so that reading it back gives the float of the original. The unit
of each key is read from the key reference of examples/README.md (written from the
key tables); the factors are the exact ones of NIST SP 811, written here
independently of the programs' own table so that a wrong factor there shows.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

POUND_FORCE = 0.45359237 * 9.80665  # N
# US unit of the key reference: (SI unit, SI per US unit).
FACTORS = {
    "in": ("mm", 25.4),
    "lb": ("kg", 0.45359237),
    "psi": ("MPa", POUND_FORCE / 0.0254 ** 2 / 1e6),
    "pci": ("MN/m3", POUND_FORCE / 0.0254 ** 3 / 1e6),
    "ft": ("m", 0.3048),
    "lb/cu ft": ("kg/m3", 0.45359237 / 0.3048 ** 3),
    "degree days": ("°C-days", 5 / 9),
    "sq in per ft": ("mm2/m", 645.16 / 0.3048),
}
# The names of the [[aircraft]] columns in an SI file.
SI_SUFFIXES = {"_lb": "_kg", "_psi": "_mpa", "_in": "_mm"}


def key_units(program):
    """{(table, key): unit} of the program's key reference."""
    with open(os.path.join(ROOT, "examples", "README.md"), encoding="utf-8") as f:
        text = f.read()
    part = text.split(f"<!-- {program} keys: generated from the key tables -->")[1]
    part = part.split(f"<!-- end of {program} keys -->")[0]
    units, table = {}, ""
    for line in part.splitlines():
        heading = re.match(r"^#### (.*)$", line)
        if heading:
            table = "" if heading.group(1) == "Top level" else heading.group(1).strip("[]")
            continue
        row = re.match(r"^\| `(\w+)` \| \w+ \| ([^|]*) \|", line)
        if row:
            units[(table, row.group(1))] = row.group(2).strip()
    return units


def si_number(text, factor):
    value = float(text.replace("_", "")) * factor
    return f"{value:.9g}"


def translate(program, source):
    units = key_units(program)
    chart_units = {"load": "lb", "thickness": "in", "flexural_strength": "psi",
                   "subgrade_k": "pci"}
    lines = source.splitlines()
    # The inputs a [chart] table sweeps, for the units of its values.
    swept = {}
    for line in lines:
        m = re.match(r'^\s*(x|series)\s*=\s*"(\w+)"', line)
        if m:
            swept[m.group(1)] = m.group(2)
    out, table, placed = [], "", False
    for line in lines:
        stripped = line.strip()
        if not placed and stripped and not stripped.startswith("#"):
            out.append('units = "SI"')
            out.append("")
            placed = True
        header = re.match(r"^\[\[?([\w]+)\]\]?", stripped)
        if header:
            table = header.group(1)
            out.append(line)
            continue
        m = re.match(r"^(\s*)(\w+)(\s*=\s*)([^#]*?)(\s*)(#.*)?$", line)
        if not m or stripped.startswith("#"):
            out.append(line)
            continue
        indent, key, equals, value, _, comment = m.groups()
        unit = units.get((table, key), "")
        name = key
        if table == "chart":
            axis = key.split("_")[0]
            unit = chart_units.get(swept.get(axis, ""), "") if axis in swept else ""
            if key == "x_step" or key.startswith("x_"):
                unit = chart_units.get(swept.get("x", ""), "")
            if key.startswith("series_"):
                unit = chart_units.get(swept.get("series", ""), "")
        if unit not in FACTORS or not re.match(r"^[\[\]\d.,_\s eE+-]+$", value):
            out.append(line)
            continue
        si_unit, factor = FACTORS[unit]
        if table == "aircraft":
            for us, si in SI_SUFFIXES.items():
                if name.endswith(us):
                    name = name[: -len(us)] + si
        if value.startswith("["):
            numbers = [v.strip() for v in value.strip("[] ").split(",") if v.strip()]
            value = "[" + ", ".join(si_number(v, factor) for v in numbers) + "]"
        else:
            value = si_number(value, factor)
        out.append(f"{indent}{name}{equals}{value}  # {si_unit}")
    return "\n".join(out) + "\n"


def main():
    for program in ("flexpave", "rigidpave"):
        folder = os.path.join(ROOT, "examples", program)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".toml"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                source = f.read()
            if re.search(r'^units = "SI"', source, re.M):
                translated = source  # an example in SI already: its own translation
            else:
                translated = translate(program, source)
            target = os.path.join(ROOT, "tests", "design", program, "si", name)
            with open(target, "w", encoding="utf-8") as f:
                f.write(f"# The SI translation of examples/{program}/{name}, written by "
                        "tests/design/make_si_translations.py.\n")
                f.write(translated)


if __name__ == "__main__":
    main()
