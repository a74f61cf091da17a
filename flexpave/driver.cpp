// The flexpave main program: start-up, input sequence, review point, output loop
// and end of the program.
#include "flexpave/driver.hpp"

#include <fstream>
#include <ostream>
#include <string>

#include "common/catalogue_lookup.hpp"
#include "common/console.hpp"
#include "flexpave/aircraft_file.hpp"
#include "flexpave/design_pass.hpp"
#include "flexpave/end_menu.hpp"
#include "flexpave/flex_state.hpp"
#include "flexpave/report_heading.hpp"
#include "flexpave/review_screen.hpp"
#include "flexpave/soil_inputs.hpp"
#include "flexpave/title_screen.hpp"
#include "flexpave/traffic_mix_entry.hpp"

namespace pave::flex {

namespace {

// The program ends here: the aircraft catalogue holds no aircraft type.
struct EmptyCatalogue {};

// Control flows through run_status in the shared state: the screens and the menu set it, and the
// loops here read it after each call. The value 3 ends the run and 6 leads back to the review. The
// class holds only references, so the state, console and optional routines must outlive it.
class Driver {
 public:
  Driver(FlexState& state, Console& console, const OptionalResults& optional)
      : state_(state), console_(console), optional_(optional) {}

  // From the title pause to the end of the program.
  void run() {
    console_.pause();
    if (state_.aircraft_type_count == 0) {
      console_.write_lines(kScreen, Lines().line(" NO AIRCRAFT IN THE AIRCRAFT DATA FILE"));
      // Thrown rather than returned, so that run_flexpave can tell this end from a normal one and
      // give status 2 without the closing title.
      throw EmptyCatalogue{};
    }
    enter_traffic_mix(state_, console_, MixEntryMode::first_entry);
    ask_subgrade_frost(state_, console_);
    // The subgrade and frost questions above serve both designs; the subbase and base questions
    // below belong to the regular one alone.
    if (state_.light_aircraft_design == 1) {
      light_aircraft_path();
      return;
    }
    state_.subbase_count = 0;
    ask_subbase_count(state_, console_);
    ask_base_type(state_, console_);
    regular_design();
  }

 private:
  // The outer loop goes from review to design, the inner one from menu to report. A report returns
  // to the menu without a new review.
  void regular_design() {
    for (;;) {
      review_design_parameters(state_, console_);
      if (state_.run_status == 3) return;
      run_design_pass(state_, console_, optional_);
      for (;;) {
        end_of_run_menu(state_, console_, optional_);
        if (state_.run_status == 3) return;
        // Leaves only the inner loop, so the review comes next and the design is then run again
        // with the reviewed inputs.
        if (state_.run_status == 6) break;
        const OutputPass pass(console_);
        write_report_heading(state_, console_, state_.first_channel, state_.last_channel);
        // The same design pass as for the screen; the channel range chosen in the menu is what
        // turns it into a report.
        run_design_pass(state_, console_, optional_);
      }
    }
  }

  // The light-aircraft path: its parameter screen and results, then the end-of-run
  // menu, whose choice 2 leads back to the parameter screen. (A driver built without
  // the light-aircraft routines ends the run here.)
  void light_aircraft_path() {
    // Both routines are tested before the first one runs, so the loop below can call the second
    // without another test.
    if (!optional_.run_light_design || !optional_.repeat_light_design) {
      state_.run_status = 3;
      return;
    }
    optional_.run_light_design(state_, console_);
    for (;;) {
      // One test at the top covers the first design as well as each repeat.
      if (state_.run_status == 3) return;
      state_.controlling_entry = 1;
      end_of_run_menu(state_, console_, optional_);
      if (state_.run_status == 3) return;
      const OutputPass pass(console_);
      // Called for a return to the parameters and for a report alike; run_status and the channel
      // range from the menu are what differ.
      optional_.repeat_light_design(state_, console_);
      // Back to the screen after a report, which also makes the next menu pause first.
      state_.first_channel = state_.screen_channel;
      state_.last_channel = state_.screen_channel;
    }
  }

  FlexState& state_;
  Console& console_;
  const OptionalResults& optional_;
};

}  // namespace

int run_flexpave(std::istream& in, std::ostream& out, std::ostream& errors, bool echo_input,
                 const OptionalResults& optional, const std::string& catalogue) {
  Console console(in, out, errors, echo_input);
  FlexState state;
  init_state(state);
  RegularFileStream aircraft_file;
  // Shared by all four returns below, hence the catalogue stream is declared outside the try
  // block.
  const auto close_channels = [&] {
    aircraft_file.close();
    console.close_disk();
    console.close_printer();
  };
  try {
    const std::string path = locate_catalogue("flexpave", catalogue, kAircraftFileName, errors);
    aircraft_file = open_aircraft_file("flexpave", path, kSampleCatalogue);
    console.open_printer("LPT1", "flexpave");
    // Written before the catalogue is loaded, so a load error appears after the title.
    write_title_screen(state, console);
    load_aircraft_file(state, aircraft_file, path);
  } catch (const AircraftFileError& error) {
    // Flushed first so that the screen text written so far comes out ahead of the error message.
    out.flush();
    errors << error.what() << '\n';
    close_channels();
    return 2;
  }
  try {
    // Running out of keyboard input at any question unwinds to the handler below, so the dialogue
    // code needs no checks of its own for it.
    Driver(state, console, optional).run();
  } catch (const EndOfInput&) {
    console.write_end_of_input_line();
    close_channels();
    return 1;
  } catch (const EmptyCatalogue&) {
    close_channels();
    return 2;
  }
  write_title_screen(state, console);
  close_channels();
  console.write_stop_line();
  // Asked only after the channels are closed; an earlier test would miss a loss that shows up at
  // closing.
  return console.output_lost() ? 3 : 0;
}

}  // namespace pave::flex
