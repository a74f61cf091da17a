// Which aircraft catalogue a program opens: the file named on the command line, the
// program's file in the working directory, or the installed sample.
#include "common/files/catalogue_lookup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_directory.hpp"

namespace pave {
namespace {

namespace fs = std::filesystem;

class CatalogueLookup : public testing_support::ScratchDirectoryTest {
 protected:
  static void make_file(const std::string& path) { std::ofstream(path) << "catalogue\n"; }
};

TEST_F(CatalogueLookup, CommandLineThenWorkingDirectoryThenInstalledSample) {
  fs::create_directories("share");
  const std::string sample = (dir_ / "share" / "FCRAFT.ZBX").string();
  make_file(sample);

  // Nothing here: the installed sample.
  CatalogueChoice choice = choose_catalogue("", "FCRAFT.ZBX", sample);
  EXPECT_EQ(choice.path, sample);
  EXPECT_TRUE(choice.installed_sample);

  // A file here wins over the sample.
  make_file("FCRAFT.ZBX");
  choice = choose_catalogue("", "FCRAFT.ZBX", sample);
  EXPECT_EQ(choice.path, "FCRAFT.ZBX");
  EXPECT_FALSE(choice.installed_sample);

  // The command line wins over both, also when its file does not exist.
  choice = choose_catalogue("other/MINE.ZBX", "FCRAFT.ZBX", sample);
  EXPECT_EQ(choice.path, "other/MINE.ZBX");
  EXPECT_FALSE(choice.installed_sample);
}

TEST_F(CatalogueLookup, AnythingOfTheNameHereIsChosenSoItsProblemIsReported) {
  const std::string sample = (dir_ / "sample.zbx").string();
  make_file(sample);
  fs::create_directory("FCRAFT.ZBX");
  fs::create_symlink("missing-target", "RCRAFT.ZBX");
  EXPECT_EQ(choose_catalogue("", "FCRAFT.ZBX", sample).path, "FCRAFT.ZBX");
  EXPECT_EQ(choose_catalogue("", "RCRAFT.ZBX", sample).path, "RCRAFT.ZBX");
}

TEST_F(CatalogueLookup, WithoutAUsableSampleTheWorkingDirectoryNameIsOpened) {
  fs::create_directory("sample-folder");
  for (const std::string& installed :
       {std::string(), (dir_ / "none.zbx").string(), (dir_ / "sample-folder").string()}) {
    const CatalogueChoice choice = choose_catalogue("", "RCRAFT.ZBX", installed);
    EXPECT_EQ(choice.path, "RCRAFT.ZBX") << installed;
    EXPECT_FALSE(choice.installed_sample) << installed;
  }
}

TEST_F(CatalogueLookup, LocatingAWorkingDirectoryFileSaysNothing) {
  make_file("FCRAFT.ZBX");
  std::ostringstream errors;
  EXPECT_EQ(locate_catalogue("flexpave", "", "FCRAFT.ZBX", errors), "FCRAFT.ZBX");
  EXPECT_EQ(locate_catalogue("flexpave", "mine.zbx", "FCRAFT.ZBX", errors), "mine.zbx");
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace pave
