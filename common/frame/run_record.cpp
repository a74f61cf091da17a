/*
 * Builds the facts that tie a result to its run, which are its time, the program version and the
 * identity of the catalogue file, and merges them into the JSON results. The catalogue's digest is
 * taken from the file and compared with the table of shipped samples. The date is worked out
 * separately, so a caller has to set it in the record before the JSON is made.
 */
#include "common/frame/run_record.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/core/printable_text.hpp"
#include "common/files/file_digest.hpp"
#include "common/sample_catalogues.hpp"
#include "common/version.hpp"

namespace pave::frame {

namespace {

// The last second of year 9999: later dates do not have four digits.
constexpr long long kLastFourDigitSecond = 253402300799LL;

}  // namespace

std::string iso8601_time(std::time_t when, bool utc) {
  std::tm parts{};
  if (utc) {
    gmtime_r(&when, &parts);
  } else {
    localtime_r(&when, &parts);
  }
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  const long offset = utc ? 0 : parts.tm_gmtoff;  // seconds east of UTC
  // The sign is dropped before dividing and printed on its own, so that hours and minutes are both
  // positive: -12600 s gives 210 minutes, written -03:30.
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  char zone[48];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return std::string(text) + zone;
}

std::optional<std::string> run_time(const char* source_date_epoch, std::time_t now) {
  if (source_date_epoch == nullptr) return iso8601_time(now, false);
  const char* end = source_date_epoch + std::strlen(source_date_epoch);
  long long seconds = -1;
  const auto [stop, error] = std::from_chars(source_date_epoch, end, seconds);
  // The number must fill the whole text: for "12x" the parse stops at the x, short of the end, and
  // nothing is returned.
  if (error != std::errc{} || stop != end || stop == source_date_epoch || seconds < 0 ||
      seconds > kLastFourDigitSecond) {
    return std::nullopt;
  }
  return iso8601_time(static_cast<std::time_t>(seconds), true);
}

bool is_shipped_sample(std::string_view catalogue_file, std::string_view digest) {
  for (const ShippedSample& sample : kShippedSamples) {
    // The first entry with this file name decides. An empty digest is never a match.
    if (sample.file == catalogue_file) return !digest.empty() && sample.sha256 == digest;
  }
  return false;
}

Json run_json(const RunRecord& run) {
  return Json{{"date", run.date},
              {"version", kVersion},
              {"catalogue_name", run.catalogue_name},
              {"catalogue_sha256", run.catalogue_sha256},
              {"shipped_sample_catalogue", run.shipped_sample}};
}

Json with_run_block(const Json& document, const RunRecord& run) {
  Json json = Json::object();
  for (const auto& [key, value] : document.items()) {
    json[key] = value;
    if (key == "catalogue") json["run"] = run_json(run);
  }
  // A document without a catalogue key got no block in the loop, so it is added here.
  if (!json.contains("run")) json["run"] = run_json(run);
  return json;
}

RunRecord catalogue_record(std::string_view catalogue_file, const std::string& path) {
  RunRecord record;
  record.catalogue_name = utf8_or_escaped(std::filesystem::path(path).filename().string());
  // When no digest can be had the field stays empty and the record is still made, with the sample
  // flag false.
  record.catalogue_sha256 = file_sha256_hex(path).value_or("");
  record.shipped_sample = is_shipped_sample(catalogue_file, record.catalogue_sha256);
  return record;
}

}  // namespace pave::frame
