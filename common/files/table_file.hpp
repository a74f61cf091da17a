// Reading the aircraft table (data/aircraft.csv) from disk, for the catalogue tool
// and acnpcn. Only a regular file is read: a FIFO would wait for a writer and a
// device such as /dev/zero never ends. A table is a few kilobytes; a file above
// kMaxTableBytes is refused.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pave::catalogue {

class TableFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxTableBytes = 16u << 20;

// The whole file. Throws TableFileError "PATH: cannot read: REASON", the reason
// being the system's or what kind of file it is ("Is a FIFO, not a regular file").
std::string read_table_file(const std::string& path);

// The table read when none is named: data/aircraft.csv below the working directory
// when it exists (a run from the source tree), else `installed` (the aircraft.csv
// installed beside the program) when that exists, else data/aircraft.csv.
std::string default_table_path(const std::string& installed);

inline constexpr const char* kSourceTreeTable = "data/aircraft.csv";

}  // namespace pave::catalogue
