// The design parameter review screen.
#include "flexpave/dialogue/review_screen.hpp"

#include "flexpave/dialogue/frost_data_entry.hpp"
#include "flexpave/dialogue/parameter_list.hpp"
#include "flexpave/dialogue/soil_inputs.hpp"
#include "flexpave/dialogue/traffic_mix_entry.hpp"

namespace pave::flex {

namespace {

// Shows the inputs on one numbered screen and runs the matching dialogue for each number chosen,
// until the user stops or continues. Each round builds the screen from the current inputs, accepts
// only a number that offered allows, and lets change_item alter the inputs in place. The numbers
// are not stored anywhere: they follow from the subbase count and must match those that
// design_parameter_list prints. This constant and the next repeat the fixed numbers of the degree
// days and the dry density there.
constexpr int32_t kDegreeDaysItem = 15;
constexpr int32_t kDryDensityItem = 16;
// The numbers 17 and 18 are also written out in the menu text and the prompt of review_screen,
// which have to change with these constants.
constexpr int32_t kStopItem = 17;
constexpr int32_t kContinueItem = 18;

// Item number of the base type: the subbase items 5 .. 4 + 2c come before it.
int32_t base_type_item(const FlexInputs& inputs) {
  // No subbases give 5 and three give 11, which stays below the fixed items from 15 on.
  return 5 + 2 * inputs.subbase_count;
}

Lines review_screen(const Catalogue& catalogue, const FlexInputs& inputs) {
  Lines screen;
  screen.empty(10)
      .line(record().blanks(13).text("***************** DESIGN  PARAMETERS *****************"))
      .empty(1)
      .line(record()
                .blanks(13)
                .text("<  1 >  AIRCRAFT")
                .blanks(7)
                .text("DESIGN LOAD   DESIGN DEPARTURES"))
      .empty(1);
  for (int32_t m = 1; m <= inputs.traffic.mix_count; ++m) {
    const MixEntry& entry = inputs.traffic.mix[m];
    screen.line(
        record()
            .blanks(21)
            .text(padded(catalogue.aircraft[entry.mix_type].aircraft_name, kAircraftNameWidth))
            .blanks(4)
            .real(entry.mix_design_load, 8, 0)
            .blanks(9)
            .real(entry.mix_departures, 8, 0));
  }
  screen.empty(1);
  for (const DesignParameter& parameter : design_parameter_list(inputs)) {
    if (parameter.on_review) screen.line(review_parameter_line(parameter));
  }
  // The upper end of the first range moves with the subbases: with two of them the prompt offers 1
  // to 9 and 15 to 18.
  screen.line(record().blanks(18).text("< 17 >  *******     STOP PROGRAM     *******"))
      .line(record().blanks(18).text("< 18 >  ******  CONTINUE CALCULATIONS  *****"))
      .empty(1)
      .line(record()
                .text(" SELECT NUMBER TO CHANGE < 1 - ")
                .integer(base_type_item(inputs), 2)
                .text(", 15 - 18 >  ====> "));
  return screen;
}

bool offered(const FlexInputs& inputs, int32_t item) {
  // The numbers between the base type and 15 belong to no line and are refused; with two subbases
  // these are 10 to 14. The last branch of change_item relies on this.
  return (item >= 1 && item <= base_type_item(inputs)) ||
         (item >= kDegreeDaysItem && item <= kContinueItem);
}

// Runs the dialogue that asked the input of `item`.
void change_item(const Catalogue& catalogue, FlexInputs& inputs, Console& console, int32_t item) {
  if (item == 1) {
    enter_traffic_mix(catalogue, inputs, console, MixEntryMode::re_entry);
  } else if (item == 2) {
    ask_subgrade_frost(inputs, console);
  } else if (item == 3) {
    // A frost support index follows from the frost code, so changing it means asking the frost
    // question again; only a layer on its CBR gets the plain CBR question.
    if (inputs.subgrade_frost_code >= 1 && inputs.subgrade_frost_code <= 4) {
      ask_subgrade_frost(inputs, console);
    } else {
      ask_subgrade_cbr(inputs, console);
    }
  } else if (item == 4) {
    ask_subbase_count(inputs, console);
  } else if (item == base_type_item(inputs)) {
    ask_base_type(inputs, console);
  } else if (item >= 5 && item < base_type_item(inputs)) {
    // Undoes the numbering of the list by integer division: 5 and 6 give subbase 1, 7 and 8 give
    // 2, 9 and 10 give 3. Either number asks both the frost code and the strength of that one
    // subbase.
    const int32_t j = (item - 3) / 2;
    ask_subbases(inputs, console, j, j);
  } else {
    // Of the offered numbers only 15 and 16 get this far, since 17 and 18 return before
    // change_item is called.
    ask_frost_data(inputs, console, item);
  }
}

}  // namespace

ReviewChoice review_design_parameters(const Catalogue& catalogue, FlexInputs& inputs,
                                      SectionAnswers& answers, Console& console) {
  for (;;) {
    int32_t item = 0;
    // The screen is an argument built anew on each round, so it shows the last change and, after a
    // new subbase count, the new numbers.
    console.ask_int(
        review_screen(catalogue, inputs), item,
        [&](int32_t value) { return offered(inputs, value); }, OnNull::ask_again);
    if (item == kStopItem) return ReviewChoice::stop;
    if (item == kContinueItem) return ReviewChoice::continue_design;
    // Cleared before the dialogue runs, so choosing an item drops the requests even when the same
    // value is typed again. Stop and continue have returned by now and leave them as they are.
    answers.clear_requests();
    change_item(catalogue, inputs, console, item);
  }
}

}  // namespace pave::flex
