// Program driver of rigidpave.
#include "rigidpave/driver.hpp"

#include <fstream>
#include <string>

#include "common/catalogue_lookup.hpp"
#include "rigidpave/aircraft_file.hpp"
#include "rigidpave/concrete_entry.hpp"
#include "rigidpave/design_parameters.hpp"
#include "rigidpave/end_menu.hpp"
#include "rigidpave/foundation_modulus.hpp"
#include "rigidpave/light_aircraft.hpp"
#include "rigidpave/new_pavement_table.hpp"
#include "rigidpave/overlay_tables.hpp"
#include "rigidpave/results_report.hpp"
#include "rigidpave/review_screen.hpp"
#include "rigidpave/rigid_controlling_aircraft.hpp"
#include "rigidpave/slab_thickness.hpp"
#include "rigidpave/steel_screen.hpp"
#include "rigidpave/title_screen.hpp"
#include "rigidpave/traffic_mix_entry.hpp"

namespace pave::rigid {

namespace {

// The channels in the order the program closes them: disk, printer, aircraft file.
void close_channels(Console& console, RegularFileStream& aircraft_file) {
  console.close_disk();
  console.close_printer();
  // The stream is still closed when start-up failed before the catalogue was opened, hence the
  // test.
  if (aircraft_file.is_open()) aircraft_file.close();
}

// The standard path from the gear orientation to the end of the output loop.
void standard_path(RigidState& state, Console& console) {
  // Asked once, outside the loops: neither a restart of the input sequence nor a return to the
  // review screen asks it again.
  ask_gear_orientation(state, console);
  // Three nested loops steered by run_status. The outer one repeats the input sequence, the middle
  // one the review screen, the inner one the end-of-run menu with one design pass per output
  // request.
  for (;;) {
    input_sequence(state, console);
    for (;;) {
      review_design_parameters(state, console);
      // Status 3 ends the program and 4 restarts the input sequence. Both leave the review loop
      // here; the test after that loop tells them apart, returning on 3 and going round again on
      // 4.
      if (state.run_status == 3 || state.run_status == 4) break;
      design_pass(state, console);
      do {
        end_of_run_menu(state, console);
        // Status 6 leaves only the menu loop, so the review screen comes next; status 3 is caught
        // again by the two tests below and carried out of all the loops. Any other status is an
        // output request and runs another pass.
        if (state.run_status == 3 || state.run_status == 6) break;
        design_pass(state, console);
      } while (true);
      if (state.run_status == 3) break;
    }
    if (state.run_status == 3) return;
  }
}

}  // namespace

void input_sequence(RigidState& state, Console& console) {
  ask_pavement_type(state, console);
  ask_frost_considered(state, console);
  if (state.frost_considered == 1) {
    ask_frost_code(state, console);
    // On a restart from the review screen the frost code screen asks no follow-up
    // screens; the frost index of reaction is then derived again from the non-frost
    // base, as the review screen does after a frost code change, so that it always
    // belongs to the frost code shown.
    if (state.review_done == 1) nonfrost_base(state, console, false);
    if (state.frost_code == 1) show_frost_penetration(state, console);
  } else {
    ask_subgrade_modulus(state, console);
    // This question hangs on frost_code, not on frost_considered, so both fields must be up to
    // date before this point.
    if (state.frost_code == 0) ask_granular_base(state, console);
  }
  ask_stabilized_subbase(state, console);
  // Type 2 is the overlay: the existing slab is described before the new concrete. The same
  // strength question serves both slabs, with the label and the target field telling them apart.
  if (state.pavement_type == 2) {
    ask_existing_slab_thickness(state, console);
    ask_flexural_strength(console, kBaseSlabLabel, state.base_slab_strength);
    ask_condition_indexes(state, console);
  }
  ask_flexural_strength(console, kNewConcreteLabel, state.new_concrete_strength);
  ask_steel(state, console);
}

void design_pass(RigidState& state, Console& console) {
  // Must stay a named local: its lifetime spans the whole function, which is what makes the output
  // of the pass one piece.
  const OutputPass pass(console);
  float shown_departures = 0.0f;
  write_design_parameter_report(state, console);
  compute_stiffness_factor(state);
  compute_controlling_aircraft(state, console);
  compute_slab_thickness(state, console);
  compute_equivalent_departures(state);
  // shown_departures starts at 0 in each pass, so the controlling aircraft block is written
  // whenever the computed departures are not 0.
  if (state.equivalent_departures != shown_departures) {
    // A mix of one aircraft has nothing to convert into equivalents, so it gets the controlling
    // aircraft block without the table and without the page eject before it.
    if (state.mix_count > 1) {
      page_eject_in_range(state, console);
      write_equivalent_departures_table(state, console);
    }
    write_controlling_aircraft_block(state, console);
    page_eject_in_range(state, console);
    shown_departures = state.equivalent_departures;
  }
  if (state.pavement_type == 1) {
    write_new_pavement_results(state, console);
  } else {
    write_overlay_results(state, console);
  }
}

int run_rigidpave(Console& console, const std::string& catalogue) {
  RigidState state;
  init_state(state);
  console.open_printer("LPT1", "rigidpave");
  // Declared outside both try blocks so that each exit, including the two handlers, can pass it to
  // close_channels.
  RegularFileStream aircraft_file;
  try {
    const std::string path =
        locate_catalogue("rigidpave", catalogue, kAircraftFileName, console.errors());
    aircraft_file = open_aircraft_file("rigidpave", path, kSampleCatalogue);
    show_title_screen(state, console);
    load_aircraft_file(state, aircraft_file, path);
  } catch (const AircraftFileError& error) {
    console.errors() << error.what() << '\n';
    close_channels(console, aircraft_file);
    return kExitStartupError;
  }
  // A second try block keeps the exit statuses apart: catalogue errors above give
  // kExitStartupError, while input that runs out anywhere in the dialogue gives kExitEndOfInput.
  try {
    console.pause();
    // A file with headers but no complete aircraft loads without an error, so the empty catalogue
    // is caught here, before the mix entry could ask for an ID between 1 and 0.
    if (state.aircraft_type_count == 0) {
      console.write_lines(state.screen_channel,
                          Lines().line(" NO AIRCRAFT IN THE AIRCRAFT DATA FILE"));
      close_channels(console, aircraft_file);
      return kExitStartupError;
    }
    enter_traffic_mix(state, console, true);
    if (state.light_aircraft_design == 1) {
      run_light_aircraft_design(state, console);
    } else {
      standard_path(state, console);
    }
  } catch (const EndOfInput&) {
    console.write_end_of_input_line();
    close_channels(console, aircraft_file);
    return kExitEndOfInput;
  }
  show_title_screen(state, console);
  close_channels(console, aircraft_file);
  console.write_stop_line();
  // Asked only after the channels are closed. Lost output changes the status of a normal end only;
  // the early returns keep their own.
  return console.output_lost() ? kExitOutputLost : kExitNormal;
}

}  // namespace pave::rigid
