// A refused answer never reaches its field: the field keeps the value accepted before,
// and a null answer right after the refusal is judged on that kept value, which is
// accepted, so the dialogue moves on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flexpave/dialogue/soil_inputs.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/traffic_mix_entry.hpp"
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
    std::function<void(SectionDesign&)> accepted_before;
    std::function<void(SectionDesign&, Console&)> ask;
    std::string answers;  // a refused answer, a null one, then what the dialogue needs
    std::function<float(const SectionDesign&)> field;
    float kept;
  } cases[] = {
      {"ENTER THE NUMBER OF SUBBASES.", [](SectionDesign& s) { s.inputs.subbase_count = 0; },
       [](SectionDesign& s, Console& c) { ask_subbase_count(s.inputs, c); }, "4\n,\n",
       [](const SectionDesign& s) { return float(s.inputs.subbase_count); }, 0.0f},
      {"ENTER CBR FOR SUBGRADE", [](SectionDesign& s) { s.inputs.subgrade_cbr = 6.0f; },
       [](SectionDesign& s, Console& c) { ask_subgrade_cbr(s.inputs, c); }, "-3\n/\n",
       [](const SectionDesign& s) { return s.inputs.subgrade_cbr; }, 6.0f},
      {"ENTER CBR FOR SUBBASE (1)",
       [](SectionDesign& s) {
         s.inputs.subgrade_frost_code = -1;
         s.inputs.subbase[1].cbr = 20.0f;
       },
       [](SectionDesign& s, Console& c) { ask_subbases(s.inputs, c, 1, 1); }, "0\n,\n",
       [](const SectionDesign& s) { return s.inputs.subbase[1].cbr; }, 20.0f},
      // Review item 1 enters the mix anew; entry 1 still holds the earlier departures.
      {"ENTER NUMBER OF DESIGN ANNUAL DEPARTURES.",
       [](SectionDesign& s) { s.inputs.traffic.mix[1].mix_departures = 1200.0f; },
       [](SectionDesign& s, Console& c) {
         enter_traffic_mix(s.catalogue, s.inputs, c, MixEntryMode::re_entry);
       },
       "1\n0\n-5\n,\n0\n",
       [](const SectionDesign& s) { return s.inputs.traffic.mix[1].mix_departures; }, 1200.0f},
      {"ENTER EQUIL. FACTOR FOR STABILIZED BASE",
       [](SectionDesign& s) { s.answers.stabilization.base_equivalency_factor = 1.4f; },
       [](SectionDesign& s, Console& c) {
         stabilized_layers(s.context(), s.answers, kScreenPass, c);
       },
       "4\n-1\n,\n\n\n\n\n",
       [](const SectionDesign& s) { return s.answers.stabilization.base_equivalency_factor; },
       1.4f},
  };
  for (const Case& c : cases) {
    SectionDesign state = state_with_controlling_aircraft(1, 100000.0f);
    state.inputs.subbase_count = 0;
    c.accepted_before(state);
    StringConsole s(c.answers);
    EXPECT_NO_THROW(c.ask(state, s.console)) << c.question;
    EXPECT_EQ(c.field(state), c.kept) << c.question;
    EXPECT_EQ(occurrences(s.screen.str(), c.question), 2u) << c.question;
  }
}

}  // namespace
}  // namespace pave::flex
