// The flexpave main program: start-up, input sequence, review point, output loop
// and end of the program.
#include "flexpave/dialogue/driver.hpp"

#include <ostream>
#include <string>

#include "common/console/console.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/dialogue/design_pass.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"
#include "flexpave/dialogue/end_menu.hpp"
#include "flexpave/dialogue/report_heading.hpp"
#include "flexpave/dialogue/review_screen.hpp"
#include "flexpave/dialogue/soil_inputs.hpp"
#include "flexpave/dialogue/title_screen.hpp"
#include "flexpave/dialogue/traffic_mix_entry.hpp"
#include "flexpave/files/aircraft_file.hpp"

namespace pave::flex {

namespace {

// The program ends here: the aircraft catalogue holds no aircraft type.
struct EmptyCatalogue {};

// One run of the dialogue after start-up: the catalogue, the design inputs, the
// answers of the optional sections, the design as last computed and where the
// reports go.
class Dialogue {
 public:
  Dialogue(const Catalogue& catalogue, Console& console, const OptionalResults& optional)
      : catalogue_(catalogue), console_(console), optional_(optional) {}

  // From the title pause to the end of the program.
  void run() {
    console_.pause();
    if (catalogue_.aircraft_type_count == 0) {
      console_.write_lines(kScreen, Lines().line(" NO AIRCRAFT IN THE AIRCRAFT DATA FILE"));
      throw EmptyCatalogue{};
    }
    const bool light = enter_traffic_mix(catalogue_, inputs_, console_, MixEntryMode::first_entry);
    ask_subgrade_frost(inputs_, console_);
    if (light) {
      light_aircraft_path();
      return;
    }
    inputs_.subbase_count = 0;
    ask_subbase_count(inputs_, console_);
    ask_base_type(inputs_, console_);
    regular_design();
  }

 private:
  void regular_design() {
    for (;;) {
      if (review_design_parameters(catalogue_, inputs_, answers_, console_) == ReviewChoice::stop) {
        return;
      }
      // The design of the inputs with the optional sections still requested: none
      // once an item was chosen on the review screen, else those of the earlier
      // design (same inputs, same answers). The sections the menu then asks for are
      // kept in it.
      design_ = design(catalogue_, inputs_, answers_);
      destination_.range = kScreenPass;
      design_pass();
      for (;;) {
        const MenuChoice choice =
            end_of_run_menu(regular_context(), answers_, destination_, optional_, console_);
        if (choice == MenuChoice::end_program) return;
        if (choice == MenuChoice::review_inputs) break;
        const OutputPass pass(console_);
        write_report_heading(inputs_, destination_.project_title, destination_.range, console_);
        design_pass();
      }
    }
  }

  // Writes the results of the design on the destination's channel range.
  void design_pass() {
    write_design_pass(regular_context(), answers_, destination_.range, optional_, console_);
  }

  SectionContext regular_context() {
    return {catalogue_, inputs_, &design_, nullptr, &design_.sections};
  }

  // The light-aircraft path: its parameter screen and results, then the end-of-run
  // menu, whose choice 2 leads back to the parameter screen. Its reports hold no
  // optional sections: those of the menu are shown on the screen and not kept. (A
  // driver built without the light-aircraft routines ends the run here.)
  void light_aircraft_path() {
    if (!optional_.run_light_design || !optional_.repeat_light_design) return;
    if (optional_.run_light_design(inputs_, light_, console_) == ReviewChoice::stop) return;
    const SectionContext context{catalogue_, inputs_, nullptr, &light_};
    for (;;) {
      const MenuChoice choice =
          end_of_run_menu(context, answers_, destination_, optional_, console_);
      if (choice == MenuChoice::end_program) return;
      {
        const OutputPass pass(console_);
        if (optional_.repeat_light_design(inputs_, light_, choice, destination_, console_) ==
            ReviewChoice::stop) {
          return;
        }
      }
      destination_.range = kScreenPass;
    }
  }

  const Catalogue& catalogue_;
  Console& console_;
  const OptionalResults& optional_;
  FlexInputs inputs_;
  SectionAnswers answers_;
  FlexDesign design_;  // the regular design as last computed, with its optional sections
  LightDesign light_;  // the light-aircraft design as last computed
  ReportDestination destination_;
};

}  // namespace

int run_flexpave(std::istream& in, std::ostream& out, std::ostream& errors, bool echo_input,
                 const OptionalResults& optional, const std::string& catalogue) {
  Console console(in, out, errors, echo_input);
  Catalogue loaded;
  RegularFileStream aircraft_file;
  const auto close_channels = [&] {
    aircraft_file.close();
    console.close_disk();
    console.close_printer();
  };
  try {
    const std::string path = locate_catalogue("flexpave", catalogue, kAircraftFileName, errors);
    aircraft_file = open_aircraft_file("flexpave", path, kSampleCatalogue);
    write_title_screen(console, true);
    load_aircraft_file(loaded, aircraft_file, path);
    // The selection screen holds the first types of a larger file; the engineer is
    // told, on standard error, so that the screens stay as they are.
    const int32_t held = offer_dialogue_types(loaded);
    if (held > loaded.aircraft_type_count) {
      console.flush_screen();
      errors << dialogue_types_note("flexpave", path, held, loaded.aircraft_type_count) << '\n';
      errors.flush();
    }
    // The printer file is made once the catalogue is read, so that a run stopped by
    // its catalogue leaves no printer file behind.
    console.open_printer("LPT1", "flexpave");
  } catch (const AircraftFileError& error) {
    out.flush();
    errors << error.what() << '\n';
    close_channels();
    return 2;
  }
  try {
    Dialogue(loaded, console, optional).run();
  } catch (const EndOfInput&) {
    console.write_end_of_input_line();
    close_channels();
    return 1;
  } catch (const EmptyCatalogue&) {
    close_channels();
    return 2;
  }
  write_title_screen(console, false);
  close_channels();
  console.write_stop_line();
  return console.output_lost() ? 3 : 0;
}

}  // namespace pave::flex
