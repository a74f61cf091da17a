// What the flexpave dialogue keeps besides the design inputs: where the reports go,
// and the choices by which its screens say what comes next.
#pragma once

#include <string>

#include "common/console/channels.hpp"

namespace pave::flex {

// The title field of a report heading: 40 characters, which the headings print as
// they stand. The dialogue's answer fills it with 40 bytes; a design file's title,
// counted in characters, is padded to 40 characters (padded_characters()).
inline constexpr int kProjectTitleWidth = 40;
inline constexpr int kFileNameWidth = 8;

// The destination of the reports, chosen at the end-of-run menu.
struct ReportDestination {
  OutputRange range = kScreenPass;  // the channels of the next pass
  std::string project_title = std::string(kProjectTitleWidth, ' ');
  std::string disk_file_name = "FADOUT  ";  // offered at the next disk file question
  std::string open_disk_file_name = std::string(kFileNameWidth, ' ');  // of the open file
};

// What the user chose to do after a parameter screen (the review screen, or the
// light-aircraft parameter screen).
enum class ReviewChoice {
  stop,             // end the program
  continue_design,  // a design on the screen
};

// What the user chose at the end-of-run menu.
enum class MenuChoice {
  end_program,    // choice 1
  review_inputs,  // choice 2: the parameter screen again; the next pass goes to the screen
  output,         // choices 6 to 8: a report on the channel range of the destination
};

}  // namespace pave::flex
