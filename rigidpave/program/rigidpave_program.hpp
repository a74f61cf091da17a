// rigidpave as the program frame runs it: design of rigidible airport pavements by the
// CBR method.
#pragma once

#include "common/frame/program.hpp"

namespace pave::rigid {

const frame::Program& rigidpave_program();

}  // namespace pave::rigid
