// Light-aircraft flexible design: parameter screen, thickness lookup, fixed
// section, result block and report header.
#include "flexpave/dialogue/light_aircraft.hpp"

#include <string>

#include "common/console/computation_messages.hpp"
#include "common/console/record.hpp"
#include "flexpave/dialogue/frost_data_entry.hpp"
#include "flexpave/dialogue/soil_inputs.hpp"

namespace pave::flex {

namespace {

const std::string kEquals52(52, '=');
const std::string kDashes52(52, '-');

Lines parameter_screen(const FlexInputs& inputs) {
  const MixEntry& light = inputs.traffic.mix[1];
  Lines screen = Lines().empty(6).line(
      record().blanks(17).text("******** LIGHT AC DESIGN PARAMETERS ********"));
  screen.line(record()
                  .blanks(18)
                  .text("< 1 >  LIGHT AIRCRAFT LOAD      =")
                  .real(light.mix_design_load, 10, 0));
  screen.line(record()
                  .blanks(18)
                  .text("< 2 >  SUBGRADE FROST CODE      =")
                  .blanks(4)
                  .text("F - ")
                  .integer(inputs.subgrade_frost_code, 2));
  screen.line(record()
                  .blanks(18)
                  .text(inputs.subgrade_frost_code > 0 ? "< 3 >  FROST SUPPORT INDEX      ="
                                                       : "< 3 >  SUBGRADE CBR             =")
                  .real(subgrade_strength(inputs), 10, 1));
  screen.line(record()
                  .blanks(18)
                  .text("< 4 >  DEGREE DAYS              =")
                  .real(inputs.degree_days, 10, 0));
  screen.line(record()
                  .blanks(18)
                  .text("< 5 >  DRY DENSITY              =")
                  .real(inputs.dry_density, 10, 2));
  screen.line(record()
                  .blanks(18)
                  .text("       FROST PENETRATION        =")
                  .real(inputs.frost_penetration, 10, 2));
  if (inputs.subgrade_frost_code == 0) {
    screen.line(record()
                    .blanks(18)
                    .text("       65% OF FROST PENETRATION =")
                    .real(0.65f * inputs.frost_penetration, 10, 2));
  }
  screen.line(record().blanks(18).text("< 6 >  *******     STOP PROGRAM     *******"));
  screen.line(record().blanks(18).text("< 7 >  ****** CONTINUE  CALCULATIONS ******"));
  return screen.empty(8)
      .line(" SELECT NUMBER TO CHANGE < 1 - 5 >, < 6 > TO EXIT PROGRAM,")
      .line(" OR < 7 > TO CONTINUE WITH THE CALCULATIONS ====> ");
}

// The new load; an unreadable answer keeps the load as it was.
void ask_light_load(FlexInputs& inputs, Console& console) {
  console.write_prompt(Lines().line(" ENTER THE NEW LIGHT AIRCRAFT LOAD. ====> "));
  console.read_real(inputs.traffic.mix[1].mix_design_load);
}

}  // namespace

void write_lookup_failure(const LightLookup& lookup, Console& console) {
  if (!lookup.found) write_interpolation_failure(console);
}

ReviewChoice light_design_parameters(FlexInputs& inputs, Console& console) {
  for (;;) {
    int32_t choice = 0;
    console.ask_int(
        parameter_screen(inputs), choice, [](int32_t v) { return v >= 1 && v <= 7; },
        OnNull::ask_again);
    if (choice == 1) {
      ask_light_load(inputs, console);
    } else if (choice == 2) {
      ask_subgrade_frost(inputs, console);
    } else if (choice == 3) {
      if (inputs.subgrade_frost_code > 0) {
        ask_subgrade_frost(inputs, console);
      } else {
        ask_subgrade_cbr(inputs, console);
      }
    } else if (choice == 4 || choice == 5) {
      ask_frost_data(inputs, console, choice);
    } else {
      return choice == 6 ? ReviewChoice::stop : ReviewChoice::continue_design;
    }
  }
}

void light_design_results(const FlexInputs& inputs, const LightDesign& light, OutputRange range,
                          Console& console) {
  const LayerSection& section = light.section;
  auto value_line = [](const char* label, float value) {
    return record().blanks(28).text(label).real(value, 5, 1);
  };
  const Lines results = Lines()
                            .empty(13)
                            .line(value_line("SURFACE THICKNESS = ", section.surface_thickness))
                            .line(value_line("BASE CBR          = ", kLightBaseCbr))
                            .line(value_line("BASE THICKNESS    = ", section.base_thickness))
                            .line(value_line("SUBBASE CBR       = ", kLightSubbaseCbr))
                            .line(value_line("SUBBASE THICKNESS = ", section.subbase_thickness[1]))
                            .line(value_line("SUBGRADE CBR      = ", subgrade_strength(inputs)))
                            .empty(5);
  range.for_each([&](int channel) {
    console.write_lines(channel, results);
    if (channel == kPrinter) console.page_eject();
  });
}

void light_report_header(const FlexInputs& inputs, const std::string& project_title,
                         OutputRange range, Console& console) {
  auto value_line = [](const char* label, float value) {
    return record().blanks(19).text(label).real(value, 10, 2);
  };
  const Lines header =
      Lines()
          .empty(2)
          .line(record().blanks(15).text(kEquals52))
          .line(record().blanks(15).text("         FLEXIBLE PAVEMENT DESIGN PROGRAM"))
          .line(record().blanks(15).text("                 ( P D X 2 L K 7 )"))
          .line(record().blanks(15).text("           MERIDAL"))
          .line(record().blanks(15).text("         ORVANTIS"))
          .line(record().blanks(15).text("                 KESTOVA"))
          .line(record().blanks(15).text(kEquals52))
          .line(record().blanks(15).text("   REFERENCES: ADVISORY CIRCULAR 417/2286-3"))
          .line(record().blanks(15).text(kDashes52))
          .empty(2)
          .line(record().blanks(23).text(project_title))
          .empty(1)
          .line(record().blanks(15).text("----------------- DESIGN  PARAMETERS ---------------"))
          .line(record().blanks(15).text("----------------- FOR LIGHT AIRCRAFT ---------------"))
          .line(record()
                    .blanks(22)
                    .text("   DESIGN FOR ")
                    .text(inputs.design_aircraft_label, kDesignAircraftLabelWidth))
          .line(record().blanks(15).text(kDashes52))
          .line(value_line("< 1 >  AIRCRAFT LOAD            =",
                           inputs.traffic.mix[1].mix_design_load))
          .line(record()
                    .blanks(19)
                    .text("< 2 >  SUBGRADE FROST CODE      =  F - ")
                    .integer(inputs.subgrade_frost_code, 1))
          .line(value_line(inputs.subgrade_frost_code > 0 ? "< 3 >  FROST SUPPORT INDEX      ="
                                                          : "< 3 >  SUBGRADE CBR             =",
                           subgrade_strength(inputs)))
          .line(value_line("< 4 >  DEGREE DAYS              =", inputs.degree_days))
          .line(value_line("< 5 >  DRY DENSITY(#/CU. FT.)   =", inputs.dry_density))
          .line(value_line("       FROST PENETRATION        =", inputs.frost_penetration))
          .line(value_line("       65% OF FROST PENETRATION =", 0.65f * inputs.frost_penetration))
          .line(record().blanks(15).text(kDashes52));
  range.for_each([&](int channel) {
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, header);
    if (channel == kScreen) console.pause(" Press < ENTER > to continue", false);
  });
}

namespace {

// The section computed from the inputs and from the section as last computed, the
// failure screens of its lookups, and the results on the screen.
void compute_and_show(const FlexInputs& inputs, LightDesign& light, Console& console) {
  light = light_design(inputs, light);
  write_lookup_failure(light.above_subgrade, console);
  write_lookup_failure(light.above_subbase, console);
  light_design_results(inputs, light, kScreenPass, console);
}

}  // namespace

ReviewChoice run_light_design(FlexInputs& inputs, LightDesign& light, Console& console) {
  if (light_design_parameters(inputs, console) == ReviewChoice::stop) return ReviewChoice::stop;
  compute_and_show(inputs, light, console);
  return ReviewChoice::continue_design;
}

ReviewChoice repeat_light_design(FlexInputs& inputs, LightDesign& light, MenuChoice choice,
                                 const ReportDestination& destination, Console& console) {
  if (choice == MenuChoice::review_inputs) return run_light_design(inputs, light, console);
  light_report_header(inputs, destination.project_title, destination.range, console);
  light_design_results(inputs, light, destination.range, console);
  return ReviewChoice::continue_design;
}

}  // namespace pave::flex
