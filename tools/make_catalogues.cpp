// make_catalogues: writes the aircraft data files FCRAFT.ZBX (flexpave) and
// RCRAFT.ZBX (rigidpave) from a table of aircraft gear data.
#include <iostream>

#include "common/files/installed_data.hpp"
#include "tools/catalogue_tool.hpp"

int main(int argc, char* argv[]) {
  return pave::catalogue::run_catalogue_tool(argc, argv, std::cout, std::cerr,
                                             pave::installed_data_file("aircraft.csv"));
}
