// The degree-day and dry-density questions of the frost penetration.
#include "flexpave/dialogue/frost_data_entry.hpp"

#include "common/console/computation_messages.hpp"

namespace pave::flex {

namespace {

// 15 empty lines, the note on what the depth is determined from, 9 empty lines and
// the question.
Lines frost_input_screen(std::string_view question) {
  return Lines()
      .empty(15)
      .line(record().blanks(21).text("NOTE: THE DEPTH OF FROST PENETRATION IS"))
      .line(record().blanks(21).text("      DETERMINED FROM THE DRY DENSITY OF"))
      .line(record().blanks(21).text("      THE SUBGRADE AND NO. OF DEGREE DAYS."))
      .empty(9)
      .line(question);
}

bool asks_degree_days(int32_t item) {
  return item == 4 || item == 15 || item == kAskBothFrostInputs;
}

bool asks_dry_density(int32_t item) {
  return item == 5 || item == 16 || item == kAskBothFrostInputs;
}

}  // namespace

void ask_frost_data(FlexInputs& inputs, Console& console, int32_t item) {
  for (;;) {
    if (asks_degree_days(item)) {
      inputs.degree_days = 0.0f;
      console.write_prompt(frost_input_screen(" INPUT THE NUMBER OF DEGREE DAYS. ==> "));
      if (console.read_real(inputs.degree_days) == Answer::error) continue;
    }
    if (asks_dry_density(item)) {
      inputs.dry_density = 0.0f;
      console.write_prompt(
          frost_input_screen(" INPUT THE DRY DENSITY OF THE SUBGRADE (#/CU. FT.) ==> "));
      if (console.read_real(inputs.dry_density) == Answer::error) continue;
    }
    break;
  }
  if (!look_up_frost_penetration(inputs).found) write_interpolation_failure(console);
}

}  // namespace pave::flex
