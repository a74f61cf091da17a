// acnpcn: aircraft and pavement classification numbers by the ICAO ACN-PCN method.
#include <iostream>

#include "acnpcn/program/acnpcn_program.hpp"

int main(int argc, char* argv[]) {
  return pave::acn::run_acnpcn(argc, argv, std::cout, std::cerr);
}
