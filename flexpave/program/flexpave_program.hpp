// flexpave as the program frame runs it: design of flexible airport pavements by the
// CBR method.
#pragma once

#include "common/frame/program.hpp"

namespace pave::flex {

const frame::Program& flexpave_program();

}  // namespace pave::flex
