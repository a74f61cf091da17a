// Program driver of rigidpave.
#include "rigidpave/dialogue/driver.hpp"

#include <fstream>
#include <string>

#include "common/files/catalogue_lookup.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/dialogue/concrete_entry.hpp"
#include "rigidpave/dialogue/design_parameters.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"
#include "rigidpave/dialogue/end_menu.hpp"
#include "rigidpave/dialogue/light_aircraft.hpp"
#include "rigidpave/dialogue/results_report.hpp"
#include "rigidpave/dialogue/review_screen.hpp"
#include "rigidpave/dialogue/steel_screen.hpp"
#include "rigidpave/dialogue/title_screen.hpp"
#include "rigidpave/dialogue/traffic_mix_entry.hpp"
#include "rigidpave/files/aircraft_file.hpp"

namespace pave::rigid {

namespace {

// The channels in the order the program closes them: disk, printer, aircraft file.
void close_channels(Console& console, RegularFileStream& aircraft_file) {
  console.close_disk();
  console.close_printer();
  if (aircraft_file.is_open()) aircraft_file.close();
}

// One run of the dialogue after start-up: the catalogue, the design inputs and what
// the dialogue remembers between its screens.
class Dialogue {
 public:
  Dialogue(const Catalogue& catalogue, Console& console)
      : catalogue_(catalogue), console_(console) {}

  // From the traffic mix to the end of the program.
  void run() {
    if (enter_traffic_mix(catalogue_, inputs_, console_, true)) {
      run_light_aircraft_design(inputs_, light_, destination_, console_);
      return;
    }
    ask_gear_orientation(catalogue_, inputs_, console_);
    for (;;) {
      input_sequence();
      if (review_and_design() == ReviewChoice::stop) return;
    }
  }

 private:
  // The input sequence from the pavement type to the steel screen.
  void input_sequence() {
    ask_pavement_type(inputs_, answered_, console_);
    ask_frost_considered(inputs_, answered_, console_);
    if (inputs_.frost_considered) {
      ask_frost_code(inputs_, review_, console_);
      // On a restart from the review screen the frost code screen asks no follow-up
      // screens; the frost index of reaction is then derived again from the non-frost
      // base, as the review screen does after a frost code change, so that it always
      // belongs to the frost code shown.
      if (review_.review_done) nonfrost_base(inputs_, console_, false);
      if (inputs_.frost_code == 1) show_frost_penetration(inputs_, console_);
    } else {
      ask_subgrade_modulus(inputs_, console_);
      if (inputs_.frost_code == 0) ask_granular_base(inputs_, console_);
    }
    ask_stabilized_subbase(inputs_, console_);
    if (inputs_.pavement_type == PavementType::overlay) {
      ask_existing_slab_thickness(inputs_, console_);
      ask_flexural_strength(console_, kBaseSlabLabel, inputs_.base_slab_strength);
      ask_condition_indexes(inputs_, console_);
    }
    ask_flexural_strength(console_, kNewConcreteLabel, inputs_.new_concrete_strength);
    ask_steel(inputs_, console_);
  }

  // The review screen and the design passes it leads to, until the user stops or
  // restarts the input sequence.
  ReviewChoice review_and_design() {
    for (;;) {
      const ReviewChoice choice = review_design_parameters(catalogue_, inputs_, review_, console_);
      if (choice != ReviewChoice::continue_design) return choice;
      destination_.range = kScreenPass;
      design_pass();
      MenuChoice next;
      while ((next = end_of_run_menu(destination_, console_)) == MenuChoice::output) design_pass();
      if (next == MenuChoice::end_program) return ReviewChoice::stop;
    }
  }

  // Designs the pavement for the inputs and writes the report on the destination's
  // channel range. What it prints reaches the printer file in one piece.
  void design_pass() {
    const OutputPass pass(console_);
    const RigidDesign result = design(catalogue_, inputs_);
    write_design_report(catalogue_, inputs_, result, destination_.project_title, destination_.range,
                        console_);
  }

  const Catalogue& catalogue_;
  Console& console_;
  RigidInputs inputs_;
  LightInputs light_;
  AnsweredQuestions answered_;
  ReviewMemory review_;
  ReportDestination destination_;
};

}  // namespace

int run_rigidpave(Console& console, const std::string& catalogue_path) {
  Catalogue catalogue;
  RegularFileStream aircraft_file;
  try {
    const std::string path =
        locate_catalogue("rigidpave", catalogue_path, kAircraftFileName, console.errors());
    aircraft_file = open_aircraft_file("rigidpave", path, kSampleCatalogue);
    show_title_screen(console, true);
    load_aircraft_file(catalogue, aircraft_file, path);
    // The selection screen holds the first types of a larger file; the engineer is
    // told, on standard error, so that the screens stay as they are.
    const int32_t held = offer_dialogue_types(catalogue);
    if (held > catalogue.aircraft_type_count) {
      console.flush_screen();
      console.errors() << dialogue_types_note("rigidpave", path, held,
                                              catalogue.aircraft_type_count)
                       << '\n';
      console.errors().flush();
    }
    // The printer file is made once the catalogue is read, so that a run stopped by
    // its catalogue leaves no printer file behind.
    console.open_printer("LPT1", "rigidpave");
  } catch (const AircraftFileError& error) {
    console.errors() << error.what() << '\n';
    close_channels(console, aircraft_file);
    return kExitStartupError;
  }
  try {
    console.pause();
    if (catalogue.aircraft_type_count == 0) {
      console.write_lines(kScreen, Lines().line(" NO AIRCRAFT IN THE AIRCRAFT DATA FILE"));
      close_channels(console, aircraft_file);
      return kExitStartupError;
    }
    Dialogue(catalogue, console).run();
  } catch (const EndOfInput&) {
    console.write_end_of_input_line();
    close_channels(console, aircraft_file);
    return kExitEndOfInput;
  }
  show_title_screen(console, false);
  close_channels(console, aircraft_file);
  console.write_stop_line();
  return console.output_lost() ? kExitOutputLost : kExitNormal;
}

}  // namespace pave::rigid
