// flexpave: the output files of its design runs and chart runs, under their one rule.
#include "support/output_files_check.hpp"

namespace pave::flex {
namespace {

// Runs output-file checks shared through the support code against flexpave: each test only passes
// its own fixture and the program name, so the cases and expectations are changed there, not here.
class OutputFiles : public testing_support::OutputFilesTest {
 protected:
  // GoogleTest calls just this override, so the base set-up runs only because it is called here,
  // ahead of naming the sources.
  void SetUp() override {
    OutputFilesTest::SetUp();
    SetUpSources({"flexpave", "FCRAFT.ZBX", "chart_b727_cbr", "runway_mix_frost"});
  }
};

TEST_F(OutputFiles, ThoseThatAreNoFilesAreRefusedWithoutOpeningThem) {
  testing_support::expect_outputs_that_are_no_files_refused(*this, "flexpave");
}

TEST_F(OutputFiles, ThoseNamingAnInputOrAnotherOutputAreRefused) {
  testing_support::expect_outputs_naming_other_files_refused(*this, "flexpave");
}

TEST_F(OutputFiles, ExistingOnesAreReplacedOnlyWithForce) {
  testing_support::expect_existing_outputs_replaced_only_with_force(*this, "flexpave");
}

TEST_F(OutputFiles, FailedWritesLeaveTheEarlierFilesAndNoTemporaryFile) {
  testing_support::expect_failed_writes_leave_earlier_files(*this, "flexpave");
}

}  // namespace
}  // namespace pave::flex
