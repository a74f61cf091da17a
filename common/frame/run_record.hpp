// The record of a design run that its JSON and HTML report carry in their title: when
// it ran, the program's version and the aircraft catalogue it read (file name and
// SHA-256 digest, and whether the catalogue is the illustrative sample shipped with
// the program, whose figures must be checked against the manufacturer's data).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/json_results.hpp"

namespace pave::frame {

struct RunRecord {
  std::string date;              // ISO 8601 with zone, "2027-01-01T03:46:00+00:00"
  std::string catalogue_name;    // the catalogue's file name, without its folder
  std::string catalogue_sha256;  // 64 lower-case hexadecimal digits
  bool shipped_sample = false;   // the catalogue is byte for byte the shipped sample
};

// The date and time `when` in ISO 8601 with seconds and the zone offset: the
// machine's local time, or UTC when `utc`.
std::string iso8601_time(std::time_t when, bool utc);

// The time of a run: the seconds since 1970 of `source_date_epoch` (the value of
// SOURCE_DATE_EPOCH, which fixes the date of reproducible outputs) in UTC when it is
// given, otherwise `now` in local time. A value that is not a whole number of seconds
// from 0 to 253402300799 (the end of year 9999) gives nothing.
std::optional<std::string> run_time(const char* source_date_epoch, std::time_t now);

// Whether a catalogue of SHA-256 `digest` is the sample shipped as `catalogue_file`
// (FCRAFT.ZBX, RCRAFT.ZBX): the digests of the samples are taken when the programs
// are built.
bool is_shipped_sample(std::string_view catalogue_file, std::string_view digest);

// The record of a run against the catalogue at `path`, read from its file as
// `catalogue_file` (FCRAFT.ZBX, RCRAFT.ZBX): its file name, digest and whether it is
// the shipped sample; the date is left to the caller.
RunRecord catalogue_record(std::string_view catalogue_file, const std::string& path);

// The run block of the JSON results: date, version, catalogue name and digest, and
// the sample flag.
Json run_json(const RunRecord& run);

// The results document with its run block put after the catalogue path.
Json with_run_block(const Json& document, const RunRecord& run);

}  // namespace pave::frame
