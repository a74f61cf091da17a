// The design parameter review screen.
#include "flexpave/review_screen.hpp"

#include "flexpave/frost_data_entry.hpp"
#include "flexpave/soil_inputs.hpp"
#include "flexpave/traffic_mix_entry.hpp"

namespace pave::flex {

namespace {

// These numbers also stand as plain text in review_screen, so both must change together. The base
// type item has to stay below 15: four subbases put it at 13, while a fifth would put it at 15, on
// top of the degree days.
constexpr int32_t kDegreeDaysItem = 15;
constexpr int32_t kDryDensityItem = 16;
constexpr int32_t kStopItem = 17;
constexpr int32_t kContinueItem = 18;

// Item number of the base type: the subbase items 5 .. 4 + 2c come before it.
int32_t base_type_item(const FlexState& state) {
  // With two subbases the subbase items are 5 to 8 and the base type is 9. The screen, the check
  // of the answer and change_item all take the number from here, which keeps them in step when the
  // subbase count changes.
  return 5 + 2 * state.subbase_count;
}

Lines review_screen(const FlexState& state) {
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
  // The aircraft rows carry no numbers of their own, since item 1 re-enters the mix as a whole.
  for (int32_t m = 1; m <= state.mix_count; ++m) {
    const MixEntry& entry = state.mix[m];
    screen.line(record()
                    .blanks(21)
                    .text(state.aircraft[entry.mix_type].aircraft_name, kAircraftNameWidth)
                    .blanks(4)
                    .real(entry.mix_design_load, 8, 0)
                    .blanks(9)
                    .real(entry.mix_departures, 8, 0));
  }
  // subgrade_cbr holds the subgrade strength under either label: with a frost code above 0 it is
  // shown as the frost support index, otherwise as the CBR.
  screen.empty(1)
      .line(record()
                .blanks(18)
                .text("<  2 >  SUBGRADE FROST CODE      =     F - ")
                .integer(state.subgrade_frost_code, 1))
      .line(record()
                .blanks(18)
                .text(state.subgrade_frost_code > 0 ? "<  3 >  FROST SUPPORT INDEX      ="
                                                    : "<  3 >  SUBGRADE CBR             =")
                .real(state.subgrade_cbr, 10, 1))
      .line(record()
                .blanks(18)
                .text("<  4 >  NUMBER OF SUBBASES       =")
                .blanks(9)
                .integer(state.subbase_count, 1));
  // Subbase j gets items 3 + 2j for its frost code and 4 + 2j for its strength. change_item turns
  // the number back into j, so a change of this layout must be made there as well.
  int32_t n = 5;
  for (int32_t j = 1; j <= state.subbase_count; ++j) {
    screen
        .line(record()
                  .blanks(18)
                  .text("< ")
                  .integer(n, 2)
                  .text(" >  SUBBASE (")
                  .integer(j, 1)
                  .text(") FROST CODE   =")
                  .blanks(5)
                  .text("F - ")
                  .integer(state.subbase_frost_code[j], 1))
        .line(record()
                  .blanks(18)
                  .text("< ")
                  .integer(n + 1, 2)
                  .text(" >  SUBBASE (")
                  .integer(j, 1)
                  .text(state.subbase_frost_code[j] > 0 ? ") FROST INDEX  =" : ") CBR          =")
                  .blanks(4)
                  .real(state.subbase_cbr[j], 6, 1));
    n += 2;
  }
  // The base type's number moves with the subbase count, while degree days and dry density keep
  // theirs. The frost penetration is shown without a number and so cannot be chosen for change.
  screen
      .line(record()
                .blanks(18)
                .text("< ")
                .integer(base_type_item(state), 2)
                .text(" >  BASE TYPE")
                .blanks(16)
                .text("=     P-")
                .integer(state.base_item, 3))
      .line(record()
                .blanks(18)
                .text("< 15 >  DEGREE DAYS              =")
                .real(state.degree_days, 10, 0))
      .line(record()
                .blanks(18)
                .text("< 16 >  DRY DENSITY              =")
                .real(state.dry_density, 10, 2))
      .line(record()
                .blanks(26)
                .text("FROST PENETRATION        =")
                .real(state.frost_penetration, 10, 2));
  // Worked out for display each time and not stored, so it follows the frost penetration: 60.00
  // gives 39.00.
  if (state.subgrade_frost_code == 0) {
    screen.line(record()
                    .blanks(26)
                    .text("65% OF FROST PENETRATION =")
                    .real(0.65f * state.frost_penetration, 10, 2));
  }
  // The prompt names two ranges because the numbers between the base type and 15 are unused. With
  // one subbase it offers 1 to 7 and 15 to 18.
  screen.line(record().blanks(18).text("< 17 >  *******     STOP PROGRAM     *******"))
      .line(record().blanks(18).text("< 18 >  ******  CONTINUE CALCULATIONS  *****"))
      .empty(1)
      .line(record()
                .text(" SELECT NUMBER TO CHANGE < 1 - ")
                .integer(base_type_item(state), 2)
                .text(", 15 - 18 >  ====> "));
  return screen;
}

bool offered(const FlexState& state, int32_t item) {
  // Numbers in the gap are refused: with one subbase, 8 to 14. The second range relies on items 15
  // to 18 being consecutive.
  return (item >= 1 && item <= base_type_item(state)) ||
         (item >= kDegreeDaysItem && item <= kContinueItem);
}

// Runs the dialogue that asked the input of `item`.
void change_item(FlexState& state, Console& console, int32_t item) {
  // Only offered items reach this point, and the caller has already dealt with 17 and 18.
  if (item == 1) {
    enter_traffic_mix(state, console, MixEntryMode::re_entry);
  } else if (item == 2) {
    ask_subgrade_frost(state, console);
  } else if (item == 3) {
    // For frost codes 1 to 4 the strength is a frost support index that goes with the code, so
    // item 3 repeats the frost question. For other codes the CBR is asked directly.
    if (state.subgrade_frost_code >= 1 && state.subgrade_frost_code <= 4) {
      ask_subgrade_frost(state, console);
    } else {
      ask_subgrade_cbr(state, console);
    }
  } else if (item == 4) {
    // A new count moves the base type item, and the next pass of the review shows the screen with
    // the new numbers.
    ask_subbase_count(state, console);
  } else if (item == base_type_item(state)) {
    ask_base_type(state, console);
  } else if (item >= 5 && item < base_type_item(state)) {
    // Integer division sends both lines of a subbase to the same j: items 5 and 6 give 1, items 7
    // and 8 give 2. The range j to j asks about that one subbase only.
    const int32_t j = (item - 3) / 2;
    ask_subbases(state, console, j, j);
  } else {
    // Only items 15 and 16 are left here; the item number is passed on to tell the dialogue which
    // of the two was chosen.
    ask_frost_data(state, console, item);
  }
}

}  // namespace

void review_design_parameters(FlexState& state, Console& console) {
  // Set before the loop, so leaving by item 18 returns with 1 unless a dialogue run in between has
  // changed it.
  state.run_status = 1;
  for (;;) {
    int32_t item = 0;
    // Screen and check are both made from the current state on each pass, so the numbers accepted
    // are the numbers shown.
    console.ask_int(
        review_screen(state), item, [&](int32_t value) { return offered(state, value); },
        OnNull::ask_again);
    if (item == kStopItem) state.run_status = 3;
    // Leaving comes before the requests are cleared, so continuing without a change keeps them.
    if (item == kStopItem || item == kContinueItem) break;
    // Cleared ahead of the dialogue for every chosen item, even if the user then enters the same
    // value again.
    state.compaction_subgrade_type = 0;
    state.stabilization_type = 0;
    state.swelling_requested = 0;
    change_item(state, console, item);
  }
  // Done on both ways out, so a range left on a report channel does not carry over.
  state.first_channel = state.screen_channel;
  state.last_channel = state.screen_channel;
}

}  // namespace pave::flex
