// Review screen of rigidpave.
#include "rigidpave/review_screen.hpp"

#include "rigidpave/concrete_entry.hpp"
#include "rigidpave/design_parameters.hpp"
#include "rigidpave/steel_screen.hpp"
#include "rigidpave/traffic_mix_entry.hpp"

namespace pave::rigid {

namespace {

// A line of the list: 16 blanks and the item text.
Record item(std::string_view text) {
  return record().blanks(16).text(text);
}

std::string_view granular_type_text(const RigidState& state) {
  // Thickness decides before the type code: without a granular base the dashes appear whatever the
  // type holds. With a base, a code other than 1, including 0, reads as UNCRUSHED.
  if (state.granular_base_thickness <= 0.0f) return "--------- ";
  return state.granular_base_type == 1 ? " CRUSHED  " : "UNCRUSHED ";
}

// Performs the change of item `number` (not 2, 22 or 23).
void change_item(RigidState& state, Console& console, int32_t number) {
  switch (number) {
    case 1:
      enter_traffic_mix(state, console, false);
      break;
    case 3:
      ask_frost_code(state, console);
      // Recording the new code here also removes a -1 marker, which affects whether item 5 can
      // still be edited on later visits.
      state.review_frost_code = state.frost_code;
      nonfrost_base(state, console, false);
      break;
    case 4:
      ask_subgrade_modulus(state, console);
      break;
    case 5:
      // On the first visit the non-frost base can always be edited. After that it needs a zero
      // thickness or the -1 marker. For example, with review_done 1, thickness 6.0 and
      // review_frost_code 2, choosing item 5 just brings the list back unchanged.
      if (state.review_done == 0 || state.nonfrost_base_thickness == 0.0f ||
          state.review_frost_code == -1) {
        nonfrost_base(state, console, true);
      }
      break;
    case 6:
    // Thickness and type of the granular base are handled by a single entry routine, so either
    // number leads to it.
    case 7:
      ask_granular_base(state, console);
      break;
    case 8:
      ask_stabilized_subbase(state, console);
      break;
    case 9:
      ask_gear_orientation(state, console);
      break;
    case 10:
      ask_flexural_strength(console, kNewConcreteLabel, state.new_concrete_strength);
      break;
    case 11:
      ask_steel(state, console);
      break;
    case 12:
      ask_elastic_modulus(state, console);
      break;
    case 13:
      ask_poissons_ratio(state, console);
      break;
    case 14:
    // Number 15 has no line of its own on the list but is accepted as a second way to item 14.
    case 15:
      ask_existing_slab_thickness(state, console);
      break;
    case 16:
      ask_flexural_strength(console, kBaseSlabLabel, state.base_slab_strength);
      break;
    case 18:
    case 19:
      ask_condition_indexes(state, console);
      break;
    case 20:
      ask_frost_depth_data(state, console, FrostDepthData::degree_days);
      break;
    case 21:
      ask_frost_depth_data(state, console, FrostDepthData::dry_density);
      break;
    default:  // 17: nothing changes
      break;
  }
}

}  // namespace

void clear_bases_for_frost_code(RigidState& state) {
  // At most one of the two bases keeps a thickness. With frost code 2 and a granular base of 6.0
  // in, the granular thickness and type become 0 and the non-frost base stays; with code 0 the
  // reverse happens. The review loop runs this before every display, so a thickness entered for
  // the base that does not apply is gone before the list is shown again.
  if (state.frost_code > 0) {
    state.granular_base_type = 0;
    state.granular_base_thickness = 0.0f;
  } else {
    state.nonfrost_base_thickness = 0.0f;
  }
}

Lines review_screen(const RigidState& state) {
  // The numbers in the item texts are the case labels of change_item and the kReview constants, so
  // renumbering a line means changing both places.
  Lines screen;
  screen.empty(10).line(item("************** DESIGN PARAMETERS **************"));
  screen.empty().line(
      item("<  1 >   AIRCRAFT").blanks(7).text("DESIGN LOAD").blanks(3).text("DESIGN DEPARTURES"));
  // Entries count from 1 because element 0 of the tables is unused; an empty mix prints just the
  // heading.
  for (int32_t i = 1; i <= state.mix_count; ++i) {
    // The name and code come from the catalogue through the entry's type, while the load and
    // departures belong to the mix entry itself.
    const int32_t type = state.mix_type[i];
    screen.line(record()
                    .blanks(25)
                    .text(state.aircraft_name[type], kAircraftNameWidth)
                    .text(state.aircraft_code[type], kAircraftCodeWidth)
                    .blanks(3)
                    .real(state.mix_design_load[i], 8, 0)
                    .blanks(9)
                    .real(state.mix_departures[i], 8, 0));
  }
  screen.line(item("<  2 >   PAVEMENT TYPE            = ")
                  .text(state.pavement_type == 1 ? "  NEW   " : "OVERLAY ", 10));
  screen.line(item("<  3 >   FROST CODE               =")
                  .blanks(5)
                  .text("FG - ")
                  .integer(state.frost_code, 1));
  // The same field is shown under either label; the frost code only changes what the value is
  // called.
  screen.line(item(state.frost_code == 0 ? "<  4 >   SUBGRADE K               ="
                                         : "<  4 >   FROST INDEX OF REACTION  =")
                  .blanks(5)
                  .real(state.subgrade_k, 6, 2));
  screen.line(item("<  5 >   NONFROST BASE THICKNESS  =")
                  .blanks(6)
                  .real(state.nonfrost_base_thickness, 5, 2));
  screen.line(item("<  6 >   GRANULAR BASE THICKNESS  =")
                  .blanks(6)
                  .real(state.granular_base_thickness, 5, 2));
  screen.line(item("<  7 >   TYPE OF GRANULAR BASE    = ").text(granular_type_text(state), 10));
  screen.line(item("<  8 >   STABILIZED BASE THICKNESS=")
                  .blanks(6)
                  .real(state.stabilized_base_thickness, 5, 2));
  screen.line(item("<  9 >   TYPE OF DESIGN           =")
                  .blanks(3)
                  .text(state.design_type_text, kDesignTypeTextWidth));
  screen.line(
      item("< 10 >   NEW CONCRETE STRENGTH    = ").real(state.new_concrete_strength, 10, 2));
  // Slab length and steel area share item 11. A positive length takes the line; otherwise the area
  // is shown, even when it is zero.
  if (state.slab_length_input > 0.0f) {
    screen.line(
        item("< 11 >   SLAB LENGTH              =").blanks(6).real(state.slab_length_input, 5, 1));
  } else {
    screen.line(
        item("< 11 >   AREA(INS.) NEW STEEL     =").blanks(7).real(state.steel_area_input, 4, 2));
  }
  // The working stress is listed only once one of the steel pair is positive.
  if (state.slab_length_input > 0.0f || state.steel_area_input > 0.0f) {
    screen.line(
        item("< 11A>   STEEL WORKING STRESS(PSI)= ").real(state.steel_working_stress, 10, 2));
  }
  screen.line(item("< 12 >   MODULUS OF ELASTICITY    = ").real(state.elastic_modulus, 10, 2));
  screen.line(item("< 13 >   POISSON'S RATIO")
                  .blanks(10)
                  .text("=")
                  .blanks(6)
                  .real(state.poissons_ratio, 5, 2));
  // Base slab and condition index lines apply to overlays, so a new pavement's list jumps from 13
  // to 20.
  if (state.pavement_type == 2) {
    screen.line(item("< 14 >   BASE SLAB THICKNESS      =")
                    .blanks(6)
                    .real(state.base_slab_thickness, 5, 2));
    screen.line(item("< 16 >   SLAB CONCRETE STRENGTH   = ").real(state.base_slab_strength, 10, 2));
    screen.line(
        item("< 18 >   CONDITION INDEX RIGID    =").blanks(7).real(state.cond_index_rigid, 4, 2));
    screen.line(item("< 19 >   CONDITION INDEX FLEXIBLE =")
                    .blanks(7)
                    .real(state.cond_index_flexible, 4, 2));
  }
  screen.line(item("< 20 >   DEGREE DAYS              = ").real(state.degree_days, 10, 2));
  screen.line(item("< 21 >   DRY DENSITY              = ").real(state.dry_density, 10, 2));
  screen.line(item("         FROST PENETRATION        = ").real(state.frost_penetration, 10, 2));
  // Shown for frost code 0 only; a penetration of 40.0 in gives 26.0 here.
  if (state.frost_code == 0) {
    screen.line(
        item("         65% OF FROST PENETRATION = ").real(0.65f * state.frost_penetration, 10, 2));
  }
  screen.line(item("< 22 >   ********     STOP PROGRAM     ********"));
  screen.line(item("< 23 >   *******  CONTINUE CALCULATIONS  ******"));
  if (state.pavement_type == 1) screen.empty();
  screen.line(" SELECT NUMBER TO CHANGE. < 1 - 23 > ====> ");
  return screen;
}

void review_design_parameters(RigidState& state, Console& console) {
  // Set before the loop so that leaving with 23 returns 1; only stop and restart overwrite it.
  state.run_status = 1;
  if (state.frost_considered == 2) {
    // The marker is placed on the first visit only. On later visits the stored value stands, so a
    // code recorded through item 3 is not replaced by -1.
    if (state.review_done == 0) state.review_frost_code = -1;
  } else {
    state.review_frost_code = state.frost_code;
  }
  for (;;) {
    // Clearing comes before the display so that the list shows the state the calculations would
    // receive, including after a change of frost code.
    clear_bases_for_frost_code(state);
    console.write_prompt(review_screen(state));
    int32_t number = 0;
    // An answer that is not a value, or one outside 1 to 23, changes no item and shows the list
    // again.
    if (console.read_int(number) != Answer::value || number < 1 || number > 23) continue;
    if (number == kReviewStop) {
      state.run_status = 3;
      break;
    }
    if (number == kReviewContinue) break;
    if (number == kReviewRestart) {
      state.run_status = 4;
      break;
    }
    change_item(state, console, number);
  }
  // These steps run on all three ways out, stop and restart included. The input pair stays as
  // entered, and the review list keeps displaying it on the next visit.
  state.slab_length = state.slab_length_input;
  state.steel_area = state.steel_area_input;
  // Narrowing the range to the screen drops any disk or printer range left by an earlier pass.
  state.first_channel = state.screen_channel;
  state.last_channel = state.screen_channel;
  // Starts the foundation modulus again from the subgrade value, so that a result from an earlier
  // pass is not carried into the next.
  state.k_top_of_base = state.subgrade_k;
  // Set last, because the marker test above and item 5 both need to see 0 throughout the first
  // visit.
  state.review_done = 1;
}

}  // namespace pave::rigid
