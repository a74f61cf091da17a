// A refused answer never reaches its field: the field keeps the value accepted before,
// and a null answer right after the refusal is judged on that kept value, which is
// accepted, so the dialogue moves on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rigid_shell_support.hpp"
#include "rigidpave/dialogue/concrete_entry.hpp"
#include "rigidpave/dialogue/design_parameters.hpp"
#include "rigidpave/dialogue/traffic_mix_entry.hpp"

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

// The review screen's item 1 enters the mix anew; entry 1 still holds the earlier
// departures.
void reenter_mix(RigidInputs& state, Console& console) {
  enter_traffic_mix(shell_catalogue(), state, console, false);
}

void ask_degree_days(RigidInputs& state, Console& console) {
  ask_frost_depth_data(state, console, FrostDepthData::degree_days);
}

TEST(RefusedAnswers, FieldKeepsItsAcceptedValueAndANullAnswerTakesIt) {
  struct Case {
    const char* question;
    std::function<void(RigidInputs&, Console&)> ask;
    std::string answers;  // a refused answer, a null one, then what the dialogue needs
    std::function<float(const RigidInputs&)> field;
    float kept;
  } cases[] = {
      {"ENTER THE MODULUS OF SUBGRADE REACTION (K).", ask_subgrade_modulus, "-5\n,\n",
       [](const RigidInputs& s) { return s.subgrade_k; }, 120.0f},
      {"ENTER NUMBER OF DESIGN DEPARTURES.", reenter_mix, "1\n0\n0\n,\n0\n",
       [](const RigidInputs& s) { return s.traffic.mix[1].mix_departures; }, 700.0f},
      {"ENTER NUMBER OF DESIGN DEPARTURES.", reenter_mix, "1\n0\n-5\n/\n0\n",
       [](const RigidInputs& s) { return s.traffic.mix[1].mix_departures; }, 700.0f},
      {"INPUT THE NUMBER OF DEGREE DAYS.", ask_degree_days, "100\n,\n",
       [](const RigidInputs& s) { return s.degree_days; }, 1000.0f},
      {"FOR RIGID OVERLAY.", ask_condition_indexes, "1.5\n,\n0.5\n",
       [](const RigidInputs& s) { return s.cond_index_rigid; }, 0.75f},
  };
  for (const Case& c : cases) {
    RigidInputs state;
    state.subgrade_k = 120.0f;
    state.traffic.mix_count = 1;
    state.traffic.mix[1].mix_type = 1;
    state.traffic.mix[1].mix_departures = 700.0f;
    state.degree_days = 1000.0f;
    state.dry_density = 120.0f;
    state.cond_index_rigid = 0.75f;
    StringConsole io(c.answers);
    EXPECT_NO_THROW(c.ask(state, io.console)) << c.question;
    EXPECT_EQ(c.field(state), c.kept) << c.question;
    EXPECT_EQ(occurrences(io.screen.str(), c.question), 2u) << c.question;
  }
}

}  // namespace
}  // namespace pave::rigid
