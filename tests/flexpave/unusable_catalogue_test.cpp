// flexpave started beside a FCRAFT.ZBX that is no regular file, or cannot be read,
// ends at once with one line on standard error and exit status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"
#include "support/unusable_files.hpp"

namespace pave::flex {
namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::UnusableFile;

class UnusableCatalogue : public testing_support::ScratchDirectoryTest {};

TEST_F(UnusableCatalogue, ProgramEndsAtOnceWithStatus2) {
  for (const UnusableFile& file : testing_support::unusable_files()) {
    // A missing file is covered by the session tests.
    if (std::string(file.kind) == "missing file") continue;
    SCOPED_TRACE(file.kind);
    fs::remove_all("FCRAFT.ZBX");
    fs::remove_all("LPT1");
    file.make("FCRAFT.ZBX");
    const ProgramRun run = testing_support::run_program(PAVE_PROGRAM);
    ASSERT_TRUE(run.ended) << "flexpave did not end";
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors.rfind(file.message_start("flexpave", "FCRAFT.ZBX"), 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    // The catalogue is opened before the title: a file refused at opening leaves no
    // screen. The printer file is made only once the catalogue is read.
    EXPECT_EQ(run.screen.empty(), file.refused_at_open);
    EXPECT_FALSE(fs::exists("LPT1"));
  }
}

}  // namespace
}  // namespace pave::flex
