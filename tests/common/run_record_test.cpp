// The run block of a design run's results: the date from SOURCE_DATE_EPOCH or the
// local time with its zone, the SHA-256 digest of the catalogue, the shipped-sample
// flag, and the place of the block in the results document.
#include "common/frame/run_record.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "common/files/file_digest.hpp"

namespace pave::frame {
namespace {

TEST(RunTime, SourceDateEpochGivesTheDateInUtcAndBadValuesNone) {
  const struct {
    const char* value;
    std::optional<std::string> date;
  } cases[] = {
      {"0", "1970-01-01T00:00:00+00:00"},
      {"1798761600", "2027-01-01T00:00:00+00:00"},
      {"951782400", "2000-02-29T00:00:00+00:00"},
      {"253402300799", "9999-12-31T23:59:59+00:00"},
      {"253402300800", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"12x", std::nullopt},
      {" 12", std::nullopt},
      {"+12", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // `now` must not count when the variable is given.
    EXPECT_EQ(run_time(c.value, 12345), c.date);
  }
}

// The zone of local time is written as an offset with a colon, east positive.
TEST(RunTime, LocalTimeCarriesItsZoneOffset) {
  const char* before = std::getenv("TZ");
  const std::string saved = before ? before : "";
  const struct {
    const char* zone;
    const char* date;
  } cases[] = {
      {"UTC0", "2027-01-01T00:00:00+00:00"},
      {"EST5", "2026-12-31T19:00:00-05:00"},
      {"IST-5:30", "2027-01-01T05:30:00+05:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    setenv("TZ", c.zone, 1);
    tzset();
    EXPECT_EQ(run_time(nullptr, 1798761600), c.date);
  }
  if (before) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(FileDigest, Sha256OfKnownTextsAndOfTheShippedSamples) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(file_sha256_hex("no such file"), std::nullopt);
  for (const char* sample : {"FCRAFT.ZBX", "RCRAFT.ZBX"}) {
    SCOPED_TRACE(sample);
    const auto digest = file_sha256_hex(std::string(PAVE_SOURCE_DIR) + "/data/" + sample);
    ASSERT_TRUE(digest);
    EXPECT_TRUE(is_shipped_sample(sample, *digest));
    // One digit changed, or the digest of the other program's sample, is not it.
    std::string changed = *digest;
    changed[10] = changed[10] == '0' ? '1' : '0';
    EXPECT_FALSE(is_shipped_sample(sample, changed));
    EXPECT_FALSE(is_shipped_sample(
        std::string(sample) == "FCRAFT.ZBX" ? "RCRAFT.ZBX" : "FCRAFT.ZBX", *digest));
  }
  EXPECT_FALSE(is_shipped_sample("FCRAFT.ZBX", ""));
  EXPECT_FALSE(is_shipped_sample("OTHER.ZBX", sha256_hex("")));
}

TEST(RunBlock, FollowsTheCataloguePathAndHoldsTheRecord) {
  const Json document{{"program", "flexpave"},
                      {"version", "1"},
                      {"catalogue", "data/FCRAFT.ZBX"},
                      {"inputs", Json::object()},
                      {"notes", Json::array()}};
  const RunRecord record{"2027-01-01T00:00:00+00:00", "FCRAFT.ZBX", std::string(64, 'a'), true};
  const Json json = with_run_block(document, record);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"program", "version", "catalogue", "run", "inputs",
                                            "notes"}));
  EXPECT_EQ(json["run"]["date"], record.date);
  EXPECT_EQ(json["run"]["catalogue_name"], "FCRAFT.ZBX");
  EXPECT_EQ(json["run"]["catalogue_sha256"], std::string(64, 'a'));
  EXPECT_EQ(json["run"]["shipped_sample_catalogue"], true);
}

}  // namespace
}  // namespace pave::frame
