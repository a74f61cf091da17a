// A catalogue record read back as an aircraft file of one type: how a program turns
// the record it derives for an aircraft defined by its gear into its own catalogue
// entry, through its own aircraft-file reader, so that the entry is exactly the one a
// catalogue file holding that record would give.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/files/aircraft_file_reader.hpp"

namespace pave {

// The one type of the aircraft file made of the two header lines "<file_name>" and
// "DERIVED FROM A DESIGN FILE" and `record_text` (a name line and its numbers), read by
// `load(catalogue, stream, file_name)`; nothing when the reader refuses it.
template <class Catalogue, class Load>
auto read_back_record(std::string_view file_name, const std::string& record_text, Load load)
    -> std::optional<std::decay_t<decltype(Catalogue{}.aircraft[1])>> {
  std::istringstream file(std::string(file_name) + "\nDERIVED FROM A DESIGN FILE\n" + record_text);
  Catalogue one;
  try {
    load(one, file, std::string(file_name));
  } catch (const AircraftFileError&) {
    return std::nullopt;
  }
  if (one.aircraft_type_count != 1) return std::nullopt;
  return one.aircraft[1];
}

}  // namespace pave
