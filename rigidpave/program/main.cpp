// rigidpave: design of rigid (portland cement concrete) airport pavements.
#include "common/frame/program_main.hpp"
#include "rigidpave/program/rigidpave_program.hpp"

int main(int argc, char* argv[]) {
  return pave::frame::run(pave::rigid::rigidpave_program(), argc, argv);
}
