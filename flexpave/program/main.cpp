// flexpave: design of flexible airport pavements by the CBR method.
#include "common/frame/program_main.hpp"
#include "flexpave/program/flexpave_program.hpp"

int main(int argc, char* argv[]) {
  return pave::frame::run(pave::flex::flexpave_program(), argc, argv);
}
