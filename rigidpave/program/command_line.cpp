/*
 * Supplies the one usage record that both the parsing of the command line and the help text draw
 * on. It joins the fixed description, the option table and the exit status help with the place of
 * the installed sample catalogue, which is looked up at run time.
 */
#include "rigidpave/program/command_line.hpp"

#include <string>

#include "common/files/installed_data.hpp"

namespace pave::rigid {

const ProgramUsage& rigidpave_usage() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const ProgramUsage usage{
      "rigidpave",
      "Designs rigid (portland cement concrete) airport pavements and concrete and\n"
      "flexible overlays for a mix of aircraft traffic. With no options it leads the\n"
      "engineer through the design dialogue on the terminal, or reads the answers piped\n"
      "to it: traffic mix, pavement type, frost, subgrade modulus, bases, concrete and\n"
      "existing slab, steel, a numbered review screen of every input, the slab\n"
      "thickness, steel, joints and dowels or the overlays, and reports to a disk file\n"
      "and to the printer file.\n",
      kOptions,
      "  RCRAFT.ZBX  the aircraft catalogue: the file named by --catalogue, otherwise\n"
      "              RCRAFT.ZBX in the working directory, otherwise the illustrative\n"
      "              sample installed with the program:\n"
      "              " +
          installed_data_file("RCRAFT.ZBX") +
          "\n"
          "  LPT1        the printer file in the working directory; printed reports are\n"
          "              appended to it (print it with lp LPT1)\n"
          "  NAME        a disk report file, named in the dialogue and written in the\n"
          "              working directory; an existing file of that name is replaced\n",
      kDesignRunExitStatusHelp,
  };
  return usage;
}

}  // namespace pave::rigid
