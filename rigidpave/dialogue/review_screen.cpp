// Review screen of rigidpave.
#include "rigidpave/dialogue/review_screen.hpp"

#include "rigidpave/dialogue/concrete_entry.hpp"
#include "rigidpave/dialogue/design_parameters.hpp"
#include "rigidpave/dialogue/parameter_list.hpp"
#include "rigidpave/dialogue/steel_screen.hpp"
#include "rigidpave/dialogue/traffic_mix_entry.hpp"

namespace pave::rigid {

namespace {

// A line of the list: 16 blanks and the item text.
Record item(std::string_view text) {
  return record().blanks(16).text(text);
}

// Performs the change of item `number` (not 2, 22 or 23).
void change_item(const Catalogue& catalogue, RigidInputs& inputs, ReviewMemory& review,
                 Console& console, int32_t number) {
  // The caller has already limited the number to 1 to 23 and handled 2, 22 and 23 itself, so the
  // default is reached by 17 alone.
  switch (number) {
    case 1:
      enter_traffic_mix(catalogue, inputs, console, false);
      break;
    case 3:
      ask_frost_code(inputs, review, console);
      // Must follow the question, so that the memory holds the new code. Item 5 tests this memory
      // and not the input, and a remembered -1 would keep its question open.
      review.review_frost_code = inputs.frost_code;
      nonfrost_base(inputs, console, false);
      break;
    case 4:
      ask_subgrade_modulus(inputs, console);
      break;
    case 5:
      // Asks during the first review, when no thickness is entered, or when the remembered code is
      // -1. After the first review, a thickness of 6 with a remembered code of 2 asks nothing and
      // the screen is shown again.
      if (!review.review_done || inputs.nonfrost_base_thickness == 0.0f ||
          review.review_frost_code == -1) {
        nonfrost_base(inputs, console, true);
      }
      break;
    case 6:
    // One dialogue serves both items, as with 14 and 15 or 18 and 19, so either number leads to
    // the same questions.
    case 7:
      ask_granular_base(inputs, console);
      break;
    case 8:
      ask_stabilized_subbase(inputs, console);
      break;
    case 9:
      ask_gear_orientation(catalogue, inputs, console);
      break;
    case 10:
      // Only the strength field is passed, since item 16 uses the same dialogue for the base slab
      // with another label and field.
      ask_flexural_strength(console, kNewConcreteLabel, inputs.new_concrete_strength);
      break;
    case 11:
      ask_steel(inputs, console);
      break;
    case 12:
      ask_elastic_modulus(inputs, console);
      break;
    case 13:
      ask_poissons_ratio(inputs, console);
      break;
    case 14:
    case 15:
      ask_existing_slab_thickness(inputs, console);
      break;
    case 16:
      ask_flexural_strength(console, kBaseSlabLabel, inputs.base_slab_strength);
      break;
    case 18:
    case 19:
      ask_condition_indexes(inputs, console);
      break;
    case 20:
      ask_frost_depth_data(inputs, console, FrostDepthData::degree_days);
      break;
    case 21:
      ask_frost_depth_data(inputs, console, FrostDepthData::dry_density);
      break;
    default:  // 17: nothing changes
      break;
  }
}

}  // namespace

void clear_bases_for_frost_code(RigidInputs& inputs) {
  // Leaves at most one of the two bases. With code 2 the granular type becomes none and its
  // thickness 0, while the non-frost thickness stays; with code 0 it is the reverse. The
  // stabilized base is not touched.
  if (inputs.frost_code > 0) {
    inputs.granular_base_type = GranularBaseType::none;
    inputs.granular_base_thickness = 0.0f;
  } else {
    inputs.nonfrost_base_thickness = 0.0f;
  }
}

Lines review_screen(const Catalogue& catalogue, const RigidInputs& inputs) {
  Lines screen;
  screen.empty(10).line(item("************** DESIGN PARAMETERS **************"));
  screen.empty().line(
      item("<  1 >   AIRCRAFT").blanks(7).text("DESIGN LOAD").blanks(3).text("DESIGN DEPARTURES"));
  const TrafficMix& traffic = inputs.traffic;
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    const MixEntry& entry = traffic.mix[i];
    const AircraftType& type = catalogue.aircraft[entry.mix_type];
    screen.line(record()
                    .blanks(25)
                    .text(padded(type.aircraft_name, kAircraftNameWidth))
                    .text(type.aircraft_code, kAircraftCodeWidth)
                    .blanks(3)
                    .real(entry.mix_design_load, 8, 0)
                    .blanks(9)
                    .real(entry.mix_departures, 8, 0));
  }
  // Rows that do not apply to these inputs are dropped, so the length of the screen varies, but
  // the item numbers come from the parameter and do not shift.
  for (Parameter parameter : kReviewOrder) {
    const DesignParameter row = design_parameter(inputs, parameter);
    if (row.on_review) screen.line(review_parameter_line(row));
  }
  screen.line(item("< 22 >   ********     STOP PROGRAM     ********"));
  screen.line(item("< 23 >   *******  CONTINUE CALCULATIONS  ******"));
  if (inputs.pavement_type == PavementType::new_pavement) screen.empty();
  screen.line(" SELECT NUMBER TO CHANGE. < 1 - 23 > ====> ");
  return screen;
}

ReviewChoice review_design_parameters(const Catalogue& catalogue, RigidInputs& inputs,
                                      ReviewMemory& review, Console& console) {
  // Without frost, the memory is set to -1 before the first review only; later visits keep what it
  // holds. With frost, it takes the current code on each visit.
  if (!inputs.frost_considered) {
    if (!review.review_done) review.review_frost_code = -1;
  } else {
    review.review_frost_code = inputs.frost_code;
  }
  ReviewChoice choice = ReviewChoice::continue_design;
  for (;;) {
    // Runs before each display, so a new frost code clears the other base before the list is
    // shown. Leaving also passes through here, so the caller does not get both bases.
    clear_bases_for_frost_code(inputs);
    console.write_prompt(review_screen(catalogue, inputs));
    int32_t number = 0;
    // An answer without a value or out of range, such as 24, changes nothing and shows the screen
    // again.
    if (console.read_int(number) != Answer::value || number < 1 || number > 23) continue;
    if (number == kReviewStop) {
      choice = ReviewChoice::stop;
      break;
    }
    if (number == kReviewContinue) break;
    // Only reports the choice; running the input sequence again is left to the caller.
    if (number == kReviewRestart) {
      choice = ReviewChoice::restart;
      break;
    }
    change_item(catalogue, inputs, review, console, number);
  }
  // Set on all three ways out. It closes the first review, which changes the test of item 5 and
  // keeps the remembered frost code on later visits.
  review.review_done = true;
  return choice;
}

}  // namespace pave::rigid
