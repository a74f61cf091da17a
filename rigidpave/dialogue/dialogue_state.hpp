// What the rigidpave dialogue remembers between its screens besides the design
// inputs: where the reports go, and what the review screen has seen.
#pragma once

#include <cstdint>
#include <string>

#include "common/console/channels.hpp"

namespace pave::rigid {

// The title field of a report heading: 40 characters, which the headings print as
// they stand. The dialogue's answer fills it with 40 bytes; a design file's title,
// counted in characters, is padded to 40 characters (padded_characters()).
inline constexpr int kProjectTitleWidth = 40;
inline constexpr int kFileNameWidth = 8;

// The destination of the reports, chosen at the end-of-run menu.
struct ReportDestination {
  OutputRange range = kScreenPass;  // the channels of the next design pass
  std::string project_title = std::string(kProjectTitleWidth, ' ');
  std::string disk_file_name = std::string(kFileNameWidth, ' ');
  // Shown as the last file name; "RADOUT" once the end-of-run menu is reached while
  // no report file has been opened.
  std::string last_disk_file_name = std::string(kFileNameWidth - 1, ' ') + "X";
  bool disk_file_open = false;  // a disk report file has been opened
};

// The questions of the input sequence whose answer the design inputs hold with no
// value for "not answered" (the pavement type, whether frost is considered): whether
// each has been answered yet. Until then a null answer has no answer to keep and is
// refused.
struct AnsweredQuestions {
  bool pavement_type = false;
  bool frost_considered = false;
};

// The review screen's memory, which decides what the frost screens ask after it.
struct ReviewMemory {
  bool review_done = false;       // the review screen has been left once
  int32_t review_frost_code = 0;  // -1: frost not considered, review not yet left
};

}  // namespace pave::rigid
