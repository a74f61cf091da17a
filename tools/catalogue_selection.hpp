// Which catalogued rows of the aircraft table go into the catalogues:
//   the default   the rows as the table marks them (the flexible flag), within the
//                 dialogue's limits of 30 flexible and 50 rigid types;
//   --only IDS    a project's own fleet, the rows IDS in that order, in both files,
//                 at most 30 types with "LIGHT AC" (a catalogue for the dialogue);
//   --all         every catalogued row in both files, without a limit (a catalogue
//                 for design and chart files).
#pragma once

#include <string>
#include <vector>

#include "common/gear/gear_model.hpp"

namespace pave::catalogue {

struct RowSelection {
  enum class Kind { table_flags, only, all };
  Kind kind = Kind::table_flags;
  std::vector<std::string> ids;  // Kind::only, in the order given
};

// The models of the selected rows, each marked for the flexible catalogue when it
// goes into it. Throws CsvError naming the id for an id of --only that the table
// does not hold, holds without a catalogue name (with the table's reason) or names
// twice.
AircraftTableModels select_rows(const AircraftTableModels& models, const RowSelection& selection,
                                const std::string& source_name);

// Reads the value of --only: ids separated by commas, none empty. False when one is
// empty.
bool read_row_ids(const std::string& text, std::vector<std::string>& ids);

}  // namespace pave::catalogue
