// Light-aircraft flexible design: parameter screen, thickness lookup, fixed
// section, result block and report header.
#include "flexpave/light_aircraft.hpp"

#include <string>

#include "common/computation_messages.hpp"
#include "common/log_table_lookup.hpp"
#include "common/record.hpp"
#include "flexpave/frost_data_entry.hpp"
#include "flexpave/layer_thickness.hpp"
#include "flexpave/soil_inputs.hpp"

namespace pave::flex {

namespace {

// Fixed values of the light-aircraft section.
constexpr float kLightSurface = 2.0f;
// The single subbase gives way to this minimum: distribute_layers raises a thinner base to 3 in
// and shortens the subbase beneath it, down to 0 at the least.
constexpr float kLightMinimumBase = 3.0f;
constexpr float kLightBaseCbr = 80.0f;
constexpr float kLightSubbaseCbr = 20.0f;
// The cut at 20 sits just inside the last table row, 20.1, so a strength of 35 is read between the
// rows for 14 and 20.1 and gives the same thickness as 20.
constexpr float kLightMaximumStrength = 20.0f;
constexpr float kLightMaximumThickness = 25.0f;

// Total pavement thickness (in) by subgrade strength (rows: CBR 3.5, 6, 9,
// 14, 20.1) and aircraft load (columns: 30000 down to 4000 lb). The table is
// held in logarithms from its first use in the run on.
const LogTable& light_thickness_table() {
  // Built on the first call and shared by later ones. The five rows follow the order of the
  // strengths and the seven values in a row follow the order of the loads, so a changed strength
  // or load needs its row or column changed with it.
  static const LogTable table({3.5f, 6.0f, 9.0f, 14.0f, 20.1f},
                              {30000.0f, 24000.0f, 20000.0f, 16000.0f, 12000.0f, 8000.0f, 4000.0f},
                              true,
                              {
                                  {23.0f, 19.0f, 17.0f, 16.0f, 14.5f, 14.0f, 13.0f},
                                  {15.5f, 14.0f, 13.0f, 12.0f, 11.0f, 10.4f, 9.6f},
                                  {12.2f, 11.0f, 10.1f, 9.2f, 8.2f, 7.8f, 7.1f},
                                  {9.6f, 8.2f, 7.3f, 6.6f, 5.8f, 5.2f, 5.0f},
                                  {7.8f, 6.7f, 5.8f, 5.0f, 5.0f, 5.0f, 5.0f},
                              });
  return table;
}

const std::string kEquals52(52, '=');
const std::string kDashes52(52, '-');

// Builds the screen from the state without changing it. The numbers shown are the ones
// light_design_parameters branches on, so a renumbered line needs its branch renumbered too.
Lines parameter_screen(const FlexState& state) {
  // The light aircraft is traffic-mix entry 1, since the mix is indexed from 1.
  const MixEntry& light = state.mix[1];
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
                  .integer(state.subgrade_frost_code, 2));
  // One field serves both labels: subgrade_cbr holds the frost support index when the frost code
  // is above 0 and a CBR otherwise.
  screen.line(record()
                  .blanks(18)
                  .text(state.subgrade_frost_code > 0 ? "< 3 >  FROST SUPPORT INDEX      ="
                                                      : "< 3 >  SUBGRADE CBR             =")
                  .real(state.subgrade_cbr, 10, 1));
  screen.line(
      record().blanks(18).text("< 4 >  DEGREE DAYS              =").real(state.degree_days, 10, 0));
  screen.line(
      record().blanks(18).text("< 5 >  DRY DENSITY              =").real(state.dry_density, 10, 2));
  screen.line(record()
                  .blanks(18)
                  .text("       FROST PENETRATION        =")
                  .real(state.frost_penetration, 10, 2));
  // Shown for frost code 0 alone; a penetration of 40 in gives 26.00.
  if (state.subgrade_frost_code == 0) {
    screen.line(record()
                    .blanks(18)
                    .text("       65% OF FROST PENETRATION =")
                    .real(0.65f * state.frost_penetration, 10, 2));
  }
  screen.line(record().blanks(18).text("< 6 >  *******     STOP PROGRAM     *******"));
  screen.line(record().blanks(18).text("< 7 >  ****** CONTINUE  CALCULATIONS ******"));
  return screen.empty(8)
      .line(" SELECT NUMBER TO CHANGE < 1 - 5 >, < 6 > TO EXIT PROGRAM,")
      .line(" OR < 7 > TO CONTINUE WITH THE CALCULATIONS ====> ");
}

// The new load; an unreadable answer keeps the load as it was.
void ask_light_load(FlexState& state, Console& console) {
  // The answer goes straight into the mix entry that compute_light_section reads. A load under
  // 4000 lb is not turned away here; it surfaces later as a failed lookup.
  console.write_prompt(Lines().line(" ENTER THE NEW LIGHT AIRCRAFT LOAD. ====> "));
  console.read_real(state.mix[1].mix_design_load);
}

}  // namespace

std::optional<float> light_thickness_lookup(float strength, float load) {
  // Must come before the lookup, which works on the logarithm of the strength. Written as a
  // negated test so that a NaN is caught as well.
  if (!(strength > 0.0f)) return 0.0f;
  if (strength > kLightMaximumStrength) strength = kLightMaximumStrength;
  const std::optional<float> thickness = light_thickness_table().lookup(strength, load);
  // Failure stays distinct from the valid result 0, so the caller can keep its old value and
  // report it.
  if (!thickness) return std::nullopt;
  // The largest table entry is 23.0, so this cap acts on extrapolated values, such as those for
  // heavy loads on a weak subgrade.
  if (*thickness > kLightMaximumThickness) return kLightMaximumThickness;
  return thickness;
}

// Wraps the lookup for callers that pass a field of the state itself as the result: a failed
// lookup leaves the earlier total in that field, and the caller carries on with it.
void light_aircraft_thickness(FlexState& state, Console& console, float strength, float load,
                              float& thickness) {
  // Set on each call, before the outcome is known. light_thickness_table does not consult this
  // flag; it builds its table on its own.
  state.light_table_ready = 1;
  const std::optional<float> result = light_thickness_lookup(strength, load);
  if (result) {
    thickness = *result;
    return;
  }
  // Status 6 is what repeat_light_design takes as the request to show the parameter screen again.
  state.run_status = 6;
  write_interpolation_failure(console);
}

// Looks up both totals for the same load, then divides them into layers. The surface thickness,
// minimum base and subbase count must already be in the state, because distribute_layers reads
// them; run_light_design sets them.
void compute_light_section(FlexState& state, Console& console) {
  const float load = state.mix[1].mix_design_load;
  light_aircraft_thickness(state, console, state.subgrade_cbr, load,
                           state.thickness_above_subgrade);
  // The total above the subbase is what a subgrade of strength 20 would need. The difference
  // between the two totals becomes the subbase.
  light_aircraft_thickness(state, console, kLightSubbaseCbr, load,
                           state.thickness_above_subbase[1]);
  // Example for 30000 lb on CBR 6: the totals are 15.5 in and about 7.8 in, so the subbase is
  // about 7.7 in and the base about 5.8 in under the 2 in surface, together 15.5 in again.
  distribute_layers(state);
}

// Repeats the screen until the user continues or stops. The choices edit the state in place and
// nothing is recomputed here, so the caller must compute the section afterwards.
void light_design_parameters(FlexState& state, Console& console) {
  // Clears an earlier review request, so that a 6 found on return was raised during this visit.
  state.run_status = 1;
  for (;;) {
    int32_t choice = 0;
    // The screen is rebuilt on each pass and so shows the change just made. The test limits the
    // answer to 1..7, which lets the last branch below stand for 6 and 7 alone.
    console.ask_int(
        parameter_screen(state), choice, [](int32_t v) { return v >= 1 && v <= 7; },
        OnNull::ask_again);
    if (choice == 1) {
      ask_light_load(state, console);
    } else if (choice == 2) {
      ask_subgrade_frost(state, console);
    } else if (choice == 3) {
      // With a frost code above 0 the strength is a frost support index, so choice 3 leads to the
      // same frost question as choice 2; otherwise the CBR is asked for.
      if (state.subgrade_frost_code > 0) {
        ask_subgrade_frost(state, console);
      } else {
        ask_subgrade_cbr(state, console);
      }
    } else if (choice == 4 || choice == 5) {
      ask_frost_data(state, console, choice);
    } else {
      if (choice == 6) state.run_status = 3;
      break;
    }
  }
  // Done on stopping as well as on continuing. It replaces a range left from an earlier report, so
  // the results that follow appear on the screen.
  state.first_channel = kScreen;
  state.last_channel = kScreen;
}

// Formats the block once and writes the same lines to the whole range. It prints what the state
// holds and computes nothing.
void light_design_results(FlexState& state, Console& console, int32_t first_channel,
                          int32_t last_channel) {
  auto value_line = [](const char* label, float value) {
    return record().blanks(28).text(label).real(value, 5, 1);
  };
  const Lines results = Lines()
                            .empty(13)
                            .line(value_line("SURFACE THICKNESS = ", state.surface_thickness))
                            .line(value_line("BASE CBR          = ", state.light_base_cbr))
                            .line(value_line("BASE THICKNESS    = ", state.base_thickness))
                            .line(value_line("SUBBASE CBR       = ", state.subbase_cbr[1]))
                            .line(value_line("SUBBASE THICKNESS = ", state.subbase_thickness[1]))
                            .line(value_line("SUBGRADE CBR      = ", state.subgrade_cbr))
                            .empty(5);
  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    console.write_lines(channel, results);
    // The eject comes after the results, whereas the header ejects before itself, so a printed
    // report has header and results together and ends its page.
    if (channel == kPrinter) console.page_eject();
  });
}

// Formats the heading once from the current inputs, then writes it with the paging or pause its
// channel needs.
void light_report_header(FlexState& state, Console& console, int32_t first_channel,
                         int32_t last_channel) {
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
          .line(record().blanks(23).text(state.project_title, kProjectTitleWidth))
          .empty(1)
          .line(record().blanks(15).text("----------------- DESIGN  PARAMETERS ---------------"))
          .line(record().blanks(15).text("----------------- FOR LIGHT AIRCRAFT ---------------"))
          .line(record()
                    .blanks(22)
                    .text("   DESIGN FOR ")
                    .text(state.design_aircraft_label, kDesignAircraftLabelWidth))
          .line(record().blanks(15).text(kDashes52))
          .line(value_line("< 1 >  AIRCRAFT LOAD            =", state.mix[1].mix_design_load))
          .line(record()
                    .blanks(19)
                    .text("< 2 >  SUBGRADE FROST CODE      =  F - ")
                    .integer(state.subgrade_frost_code, 1))
          .line(value_line(state.subgrade_frost_code > 0 ? "< 3 >  FROST SUPPORT INDEX      ="
                                                         : "< 3 >  SUBGRADE CBR             =",
                           state.subgrade_cbr))
          .line(value_line("< 4 >  DEGREE DAYS              =", state.degree_days))
          .line(value_line("< 5 >  DRY DENSITY(#/CU. FT.)   =", state.dry_density))
          .line(value_line("       FROST PENETRATION        =", state.frost_penetration))
          .line(value_line("       65% OF FROST PENETRATION =", 0.65f * state.frost_penetration))
          .line(record().blanks(15).text(kDashes52));
  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, header);
    // Holds the heading on the screen until the user has read it, since the result block that
    // follows starts with 13 blank lines.
    if (channel == kScreen) console.pause(" Press < ENTER > to continue", false);
  });
}

// The fixed values go into the state before anything is computed and stay there, and
// repeat_light_design relies on them without setting them again.
void run_light_design(FlexState& state, Console& console) {
  state.surface_thickness = kLightSurface;
  state.minimum_base_thickness = kLightMinimumBase;
  state.light_base_cbr = kLightBaseCbr;
  state.subbase_count = 1;
  state.subbase_cbr[1] = kLightSubbaseCbr;
  light_design_parameters(state, console);
  // A stop leaves before the section is computed, so the thickness fields keep their earlier
  // values.
  if (state.run_status == 3) return;
  compute_light_section(state, console);
  light_design_results(state, console, state.first_channel, state.last_channel);
}

// Needs an earlier run_light_design in the same state, both for the fixed section values and for
// the results that an output choice prints without recomputing.
void repeat_light_design(FlexState& state, Console& console) {
  if (state.run_status == 6) {
    light_design_parameters(state, console);
    if (state.run_status == 3) return;
    compute_light_section(state, console);
    light_design_results(state, console, state.first_channel, state.last_channel);
    return;
  }
  light_report_header(state, console, state.first_channel, state.last_channel);
  light_design_results(state, console, state.first_channel, state.last_channel);
}

}  // namespace pave::flex
