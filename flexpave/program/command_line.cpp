/*
 * Assembles the usage text of flexpave: its name, description, options, notes on the files it uses
 * and exit status help.
 */
#include "flexpave/program/command_line.hpp"

#include <string>

#include "common/files/installed_data.hpp"

namespace pave::flex {

const ProgramUsage& flexpave_usage() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The path of the installed sample catalogue is worked out once, at that moment, and
  // later calls return the same text.
  static const ProgramUsage usage{
      "flexpave",
      "Designs flexible (asphalt-surfaced) airport pavements for a mix of aircraft\n"
      "traffic by the CBR method. With no options it leads the engineer through the\n"
      "design dialogue on the terminal, or reads the answers piped to it: traffic mix,\n"
      "frost, subgrade and subbases, base course, a numbered review screen of every\n"
      "input, the thicknesses, and reports to a disk file and to the printer file.\n",
      kOptions,
      "  FCRAFT.ZBX  the aircraft catalogue: the file named by --catalogue, otherwise\n"
      "              FCRAFT.ZBX in the working directory, otherwise the illustrative\n"
      "              sample installed with the program:\n"
      "              " +
          installed_data_file("FCRAFT.ZBX") +
          "\n"
          "  LPT1        the printer file in the working directory; printed reports are\n"
          "              appended to it (print it with lp LPT1)\n"
          "  NAME        a disk report file, named in the dialogue and created in the\n"
          "              working directory; an existing file is never overwritten\n",
      kDesignRunExitStatusHelp,
  };
  return usage;
}

}  // namespace pave::flex
