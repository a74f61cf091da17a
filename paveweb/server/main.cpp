/*
 * Hands the command line to run_paveweb and returns its status.
 */
#include "paveweb/server/paveweb_main.hpp"

int main(int argc, char* argv[]) {
  return pave::web::run_paveweb(argc, argv);
}
