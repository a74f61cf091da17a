// The questions of two numbered answers (pavement type, frost considered, gear
// orientation, granular base type): the answer is read as its number, < 1 > or < 2 >,
// and stored as the design input it stands for. A null answer (a lone comma or slash)
// keeps the answer the question holds; a question that holds none yet has nothing to
// keep, so there the null answer is refused and the page comes again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rigid_shell_support.hpp"
#include "rigidpave/dialogue/design_parameters.hpp"
#include "rigidpave/dialogue/driver.hpp"
#include "rigidpave/dialogue/review_screen.hpp"
#include "support/scratch_directory.hpp"
#include "support/string_console.hpp"

namespace pave::rigid {
namespace {

using testing::StringConsole;

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// One asking of a question on the inputs left by the askings before it: what is done
// to the inputs first, the answers typed, the answer number the inputs then hold and
// how often the page was written.
struct Asking {
  std::function<void(RigidInputs&)> before;
  const char* answers;
  int32_t number;
  std::size_t pages;
};

struct Question {
  const char* prompt;
  std::function<void(RigidInputs&, AnsweredQuestions&, Console&)> ask;
  // The answer the inputs hold, as the page numbers it; 0 for none.
  std::function<int32_t(const RigidInputs&)> number;
  std::vector<Asking> askings;
};

TEST(TwoWayQuestions, NullAnswerKeepsTheAnswerHeldAndIsRefusedWhileThereIsNone) {
  const Catalogue catalogue = shell_catalogue();
  const auto nothing = [](RigidInputs&) {};
  const Question questions[] = {
      {"SELECT PAVEMENT TYPE.",
       ask_pavement_type,
       [](const RigidInputs& s) { return s.pavement_type == PavementType::overlay ? 2 : 1; },
       {{nothing, ",\n2\n", 2, 2},
        {nothing, ",\n", 2, 1},
        {nothing, "3\n1\n", 1, 2},
        {nothing, "/\n", 1, 1}}},
      {"ENTER YOUR ANSWER. < 1 - 2 >",
       ask_frost_considered,
       [](const RigidInputs& s) { return s.frost_considered ? 1 : 2; },
       {{nothing, "/\n1\n", 1, 2},
        {nothing, ",\n", 1, 1},
        {nothing, "0\n2\n", 2, 2},
        {nothing, ",\n", 2, 1}}},
      // The page sets the standard design before it asks, so a null answer takes the
      // standard design whatever was chosen before.
      {"SELECT A DESIGN OPTION.",
       [&](RigidInputs& s, AnsweredQuestions&, Console& c) {
         ask_gear_orientation(catalogue, s, c);
       },
       [](const RigidInputs& s) { return s.design_option == GearOrientation::angled ? 2 : 1; },
       {{[](RigidInputs& s) {
           s.traffic.mix_count = 1;
           s.traffic.mix[1].mix_type = 3;  // the dual tandem
         },
         ",\n", 1, 1},
        {nothing, "2\n", 2, 1},
        {nothing, ",\n", 1, 1}}},
      // Asked after a thickness above 0 only. A frost code above 0 clears the base and
      // its type, so the type is asked as if for the first time.
      {"SELECT GRANULAR BASE TYPE.",
       [](RigidInputs& s, AnsweredQuestions&, Console& c) { ask_granular_base(s, c); },
       [](const RigidInputs& s) {
         switch (s.granular_base_type) {
           case GranularBaseType::none:
             return 0;
           case GranularBaseType::crushed:
             return 1;
           case GranularBaseType::uncrushed:
             return 2;
         }
         return -1;
       },
       {{nothing, "6\n,\n2\n", 2, 2},
        {nothing, "8\n,\n", 2, 1},
        {nothing, "0\n", 2, 0},
        {nothing, "4\n1\n", 1, 1},
        {[](RigidInputs& s) {
           s.frost_code = 1;
           clear_bases_for_frost_code(s);
           s.frost_code = 0;
         },
         "6\n,\n2\n", 2, 2}}},
  };
  for (const Question& q : questions) {
    RigidInputs state;
    AnsweredQuestions answered;
    for (const Asking& a : q.askings) {
      SCOPED_TRACE(std::string(q.prompt) + " answers " + a.answers);
      a.before(state);
      StringConsole io(a.answers);
      EXPECT_NO_THROW(q.ask(state, answered, io.console));
      EXPECT_EQ(q.number(state), a.number);
      EXPECT_EQ(occurrences(io.screen.str(), q.prompt), a.pages);
      EXPECT_EQ(io.unread(), "");
    }
  }
}

class TwoWayQuestionsInTheDialogue : public testing_support::ScratchDirectoryTest {};

// An overlay with frost considered, each answer after a refused null answer; a restart
// from the review screen answers both questions with null answers, which keep them:
// the frost code and the existing slab are asked again, and the review screen still
// shows the overlay.
TEST_F(TwoWayQuestionsInTheDialogue, ARestartKeepsTheAnswersOfTheFirstPass) {
  const std::string first_pass =
      "\n"                       // title page
      "1\n0\n2000\n0\n"          // SINGLE-45 at its gross load, 2000 departures; no more
      ",\n2\n"                   // pavement type: null refused, overlay
      "/\n1\n"                   // frost considered: null refused, yes
      "0\n1500\n120\n200\n"      // frost code 0, degree days, dry density, k
      "0\n10\n600\n0.75\n1.0\n"  // no stabilized subbase; the existing slab
      "650\n0\n";                // new concrete, no steel
  const std::string restart =
      "2\n"                              // review item 2: the input sequence again
      ",\n,\n"                           // both questions keep their answers
      "0\n"                              // frost code 0, without its follow-up screens
      "0\n10\n600\n0.75\n1.0\n650\n0\n"  // as before
      "22\n";                            // stop
  StringConsole io(first_pass + restart);
  EXPECT_EQ(run_rigidpave(io.console, std::string(PAVE_SOURCE_DIR) +
                                          "/tests/sessions/rigidpave/catalogue/RCRAFT.ZBX"),
            kExitNormal);
  EXPECT_EQ(io.unread(), "");
  const std::string screen = io.screen.str();
  EXPECT_EQ(occurrences(screen, "SELECT PAVEMENT TYPE."), 3u);
  EXPECT_EQ(occurrences(screen, "ENTER YOUR ANSWER. < 1 - 2 >"), 3u);
  EXPECT_EQ(occurrences(screen, "SELECT FROST CODE."), 2u);
  EXPECT_EQ(occurrences(screen, "ENTER THE EXISTING BASE SLAB THICKNESS."), 2u);
  const std::string last_review = screen.substr(screen.rfind("DESIGN PARAMETERS"));
  EXPECT_NE(last_review.find("<  2 >   PAVEMENT TYPE            =   OVERLAY \n"), std::string::npos)
      << last_review;
}

}  // namespace
}  // namespace pave::rigid
