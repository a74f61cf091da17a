// A refused answer never reaches its field: the field keeps the value accepted before,
// and a null answer right after the refusal is judged on that kept value, which is
// accepted, so the dialogue moves on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flexpave/soil_inputs.hpp"
#include "flexpave/stabilized_layers.hpp"
#include "flexpave/traffic_mix_entry.hpp"
#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using namespace pave::flex::testing;

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(RefusedAnswers, FieldKeepsItsAcceptedValueAndANullAnswerTakesIt) {
  struct Case {
    const char* question;
    std::function<void(FlexState&)> accepted_before;
    std::function<void(FlexState&, Console&)> ask;
    std::string answers;  // a refused answer, a null one, then what the dialogue needs
    std::function<float(const FlexState&)> field;
    float kept;
  } cases[] = {
      {"ENTER THE NUMBER OF SUBBASES.", [](FlexState& s) { s.subbase_count = 0; },
       ask_subbase_count, "4\n,\n", [](const FlexState& s) { return float(s.subbase_count); },
       0.0f},
      {"ENTER CBR FOR SUBGRADE", [](FlexState& s) { s.subgrade_cbr = 6.0f; }, ask_subgrade_cbr,
       "-3\n/\n", [](const FlexState& s) { return s.subgrade_cbr; }, 6.0f},
      {"ENTER CBR FOR SUBBASE (1)",
       [](FlexState& s) {
         s.subgrade_frost_code = -1;
         s.subbase_cbr[1] = 20.0f;
       },
       [](FlexState& s, Console& c) { ask_subbases(s, c, 1, 1); }, "0\n,\n",
       [](const FlexState& s) { return s.subbase_cbr[1]; }, 20.0f},
      // Review item 1 enters the mix anew; entry 1 still holds the earlier departures.
      {"ENTER NUMBER OF DESIGN ANNUAL DEPARTURES.",
       [](FlexState& s) { s.mix[1].mix_departures = 1200.0f; },
       [](FlexState& s, Console& c) { enter_traffic_mix(s, c, MixEntryMode::re_entry); },
       "1\n0\n-5\n,\n0\n", [](const FlexState& s) { return s.mix[1].mix_departures; }, 1200.0f},
      {"ENTER EQUIL. FACTOR FOR STABILIZED BASE",
       [](FlexState& s) { s.base_equivalency_factor = 1.4f; },
       [](FlexState& s, Console& c) { stabilized_layers(s, c, kScreen, kScreen); },
       "4\n-1\n,\n\n\n\n\n", [](const FlexState& s) { return s.base_equivalency_factor; }, 1.4f},
  };
  for (const Case& c : cases) {
    FlexState state = state_with_controlling_aircraft(1, 100000.0f);
    state.subbase_count = 0;
    c.accepted_before(state);
    StringConsole s(c.answers);
    EXPECT_NO_THROW(c.ask(state, s.console)) << c.question;
    EXPECT_EQ(c.field(state), c.kept) << c.question;
    EXPECT_EQ(occurrences(s.screen.str(), c.question), 2u) << c.question;
  }
}

}  // namespace
}  // namespace pave::flex
