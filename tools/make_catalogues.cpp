// make_catalogues: writes the aircraft data files FCRAFT.ZBX (flexpave) and
// RCRAFT.ZBX (rigidpave) from a table of aircraft gear data.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "tools/catalogue_writer.hpp"
#include "tools/csv_table.hpp"
#include "tools/gear_model.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: make_catalogues [--csv FILE] [--out-dir DIR] [--threads N] [--markdown] [--quiet]\n"
    "\n"
    "Reads a table of aircraft gear data (default data/aircraft.csv; the columns are described\n"
    "in data/README.md) and writes DIR/FCRAFT.ZBX and DIR/RCRAFT.ZBX (default DIR: the current\n"
    "directory) in the formats flexpave and rigidpave read, with a \"LIGHT AC\" entry first.\n"
    "\n"
    "Flexible records: ESWL factors at depths 0..90 in by equal Boussinesq deflection\n"
    "(Poisson's ratio 0.5), load-repetition curve from the wheels of one gear, contact area =\n"
    "wheel load / tire pressure, pass-to-coverage ratios, minimum surface and base class by\n"
    "gear type and weight.\n"
    "Rigid records: stress coefficients a, b, c of sigma h^2 / P = a + b ln l + c (ln l)^2,\n"
    "fitted over l = 20..80 in to the free-edge stress of a plate on a dense-liquid\n"
    "foundation (gear parallel to the edge, and rotated for dual-tandem gears).\n"
    "\n"
    "The method, the records and the fit residuals are printed on standard output.\n"
    "\n"
    "  --csv FILE      the aircraft table\n"
    "  --out-dir DIR   where FCRAFT.ZBX and RCRAFT.ZBX are written\n"
    "  --threads N     worker threads for the plate solutions (default: the processors)\n"
    "  --markdown      print the fit residuals as a Markdown table instead of the report\n"
    "  --quiet         print nothing but errors\n"
    "  --help          this text\n";

int fail(const std::string& message) {
  std::cerr << "make_catalogues: " << message << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string csv_path = "data/aircraft.csv";
  std::string out_dir = ".";
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  bool markdown = false;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
      } else if (arg == "--csv") {
        csv_path = value();
      } else if (arg == "--out-dir") {
        out_dir = value();
      } else if (arg == "--threads") {
        const std::string text = value();
        std::size_t used = 0;
        int n = 0;
        try {
          n = std::stoi(text, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        if (used == 0 || used != text.size() || n < 1 || n > 1024) {
          return fail("--threads needs a whole number from 1 to 1024, found \"" + text + "\"");
        }
        threads = unsigned(n);
      } else if (arg == "--markdown") {
        markdown = true;
      } else if (arg == "--quiet") {
        quiet = true;
      } else {
        std::cerr << kUsage;
        return fail("unknown option " + arg);
      }
    } catch (const std::exception& e) {
      return fail(e.what());
    }
  }

  using namespace pave::catalogue;
  std::ifstream in(csv_path, std::ios::binary);
  if (!in) return fail("cannot open " + csv_path);
  Catalogues cat;
  try {
    const CsvTable table = CsvTable::read(in, csv_path);
    cat = build_catalogues(read_aircraft_models(table), csv_path, threads);
  } catch (const std::exception& e) {
    return fail(e.what());
  }

  for (const bool flexible : {true, false}) {
    const std::string path = out_dir + (flexible ? "/FCRAFT.ZBX" : "/RCRAFT.ZBX");
    std::ostringstream text;
    flexible ? write_flexible_file(text, cat) : write_rigid_file(text, cat);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) return fail("cannot write " + path);
  }
  if (!quiet) {
    if (markdown) {
      write_markdown_report(std::cout, cat);
    } else {
      write_report(std::cout, cat);
      std::cout << "\nWrote " << out_dir << "/FCRAFT.ZBX and " << out_dir << "/RCRAFT.ZBX\n";
    }
  }
  return 0;
}
