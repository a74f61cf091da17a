// An output file is written through a temporary file beside it and renamed into place:
// the name holds the earlier file or the whole new one, never a part, and a file that
// appears under the name while the run computes is not replaced without --force.
#include "common/files/output_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_directory.hpp"

namespace pave {
namespace {

class OutputFileTest : public testing_support::ScratchDirectoryTest {
 protected:
  static std::vector<std::string> names() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(OutputFileTest, NameHoldsNothingUntilCommittedAndNothingIsLeftWhenNotCommitted) {
  {
    OutputFile file("out.json", false);
    ASSERT_EQ(file.prepare(), "");
    EXPECT_FALSE(std::filesystem::exists("out.json"));
    ASSERT_EQ(names().size(), 1u);  // the temporary file, beside the name
    EXPECT_TRUE(names()[0].starts_with(".out.json.")) << names()[0];
  }
  EXPECT_TRUE(names().empty());

  OutputFile file("out.json", false);
  ASSERT_EQ(file.prepare(), "");
  EXPECT_EQ(file.commit("{}\n"), "");
  EXPECT_EQ(file_text("out.json"), "{}\n");
  EXPECT_EQ(names(), std::vector<std::string>{"out.json"});
}

TEST_F(OutputFileTest, FileThatAppearsMeanwhileIsKeptUnlessReplacing) {
  OutputFile file("out.json", false);
  ASSERT_EQ(file.prepare(), "");
  std::ofstream("out.json") << "another run's";
  EXPECT_EQ(file.commit("{}\n"), "File exists (--force replaces it)");
  EXPECT_EQ(file_text("out.json"), "another run's");
  EXPECT_EQ(names(), std::vector<std::string>{"out.json"});

  OutputFile replacing("out.json", true);
  ASSERT_EQ(replacing.prepare(), "");
  EXPECT_EQ(replacing.commit("{}\n"), "");
  EXPECT_EQ(file_text("out.json"), "{}\n");
}

// Also the permissions a new file would not get under the usual file mode mask
// (group write).
TEST_F(OutputFileTest, ReplacedFileKeepsItsPermissions) {
  std::ofstream("report.txt") << "earlier";
  ASSERT_EQ(::chmod("report.txt", 0660), 0);
  OutputFile file("report.txt", true);
  const mode_t mask = ::umask(022);
  const std::string prepared = file.prepare();
  ::umask(mask);
  ASSERT_EQ(prepared, "");
  EXPECT_EQ(file.commit("new"), "");
  struct stat status {};
  ASSERT_EQ(::stat("report.txt", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0660u);
}

}  // namespace
}  // namespace pave
