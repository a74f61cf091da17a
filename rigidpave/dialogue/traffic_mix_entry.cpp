// Traffic mix entry of rigidpave.
#include "rigidpave/dialogue/traffic_mix_entry.hpp"

#include <string>

#include "rigidpave/core/light_design.hpp"

namespace pave::rigid {

namespace {

// One entry of the list: ID, name and code.
void add_list_entry(Record& row, const Catalogue& catalogue, int32_t id) {
  const AircraftType& type = catalogue.aircraft[id];
  row.integer(id, 2)
      .blanks(2)
      .text(padded(type.aircraft_name, kAircraftNameWidth))
      .text(type.aircraft_code, kAircraftCodeWidth);
}

Lines which_aircraft_prompt(const Catalogue& catalogue, const TrafficMix& traffic) {
  Record prompt;
  if (traffic.mix_count == 0) {
    prompt.text(" WHICH AIRCRAFT < 1 - ")
        .integer(catalogue.aircraft_type_count, 2)
        .text(" > ====> ");
  } else {
    prompt.text(" ADDITIONAL AIRCRAFT. < 1 - ")
        .integer(catalogue.aircraft_type_count, 2)
        .text(", 0 TO END SELECTION > ====> ");
  }
  return Lines().empty().line(prompt);
}

Lines design_load_question(const AircraftType& type) {
  return Lines()
      .empty()
      .line(record().text(" STANDARD LOAD IS ").real(type.gross_load, 8, 0))
      .line(" NEW DESIGN LOAD < 0 IF NO CHANGE > ====> ");
}

// Asks the design load of `entry`: 0 keeps the standard load, a negative answer is
// asked again. For the light aircraft the load may not exceed 30000 lb; a refused
// load is not stored.
void ask_design_load(const AircraftType& type, MixEntry& entry, Console& console, bool light) {
  for (;;) {
    float x = 0.0f;
    console.ask_real(
        design_load_question(type), x, [](float v) { return v >= 0.0f; }, OnNull::ask_again);
    const float load = x == 0.0f ? type.gross_load : x;
    if (light && !(load <= kLightAircraftMaxLoad)) {
      console.write_lines(
          kScreen,
          Lines().empty().line(" FOR LIGHT AIRCRAFT, LOAD MAY NOT EXCEED 30000 LBS.").empty());
      continue;
    }
    entry.mix_design_load = load;
    return;
  }
}

// Asks the annual departures of `entry`. Zero is refused with a message; a negative
// number is refused silently, since the coverages are taken in logarithms. Neither
// is stored: the entry keeps the departures it held.
void ask_departures(MixEntry& entry, Console& console) {
  const Lines question = Lines().empty().line(" ENTER NUMBER OF DESIGN DEPARTURES. ====> ");
  const Lines zero_message =
      Lines().empty().line(" NUMBER OF DEPARTURES EQUAL ZERO, S E L E C T  A G A I N");
  console.ask_real(question, entry.mix_departures, [&](float departures) {
    if (departures == 0.0f) console.write_lines(kScreen, zero_message);
    return departures > 0.0f;
  });
}

// Selects aircraft until the selection ends. Returns with the mix as entered; true
// when the light aircraft was accepted.
bool select_aircraft(const Catalogue& catalogue, TrafficMix& traffic, Console& console,
                     bool light_allowed) {
  const int32_t n = catalogue.aircraft_type_count;
  bool show_list = true;
  for (;;) {
    Lines screen;
    if (show_list) screen.append(aircraft_list(catalogue));
    screen.append(which_aircraft_prompt(catalogue, traffic));
    console.write_prompt(screen);
    int32_t v = 0;
    if (console.read_int(v) != Answer::value || v < 0 || v > n) {
      show_list = true;
      continue;
    }
    if (v == 0) {
      if (traffic.mix_count > 0) return false;
      console.write_lines(
          kScreen,
          Lines().empty().line(" NO AIRCRAFT HAS BEEN SELECTED, C H O O S E  A G A I N").empty(5));
      show_list = false;
      continue;
    }
    if (traffic.mix_count >= kMaxMixEntries) {
      // The mix is full: the selection ends with the entries it holds.
      console.write_lines(kScreen, Lines().line(" THE TRAFFIC MIX HOLDS AT MOST 50 AIRCRAFT"));
      return false;
    }
    const AircraftType& type = catalogue.aircraft[v];
    const bool light = is_light_aircraft(type);
    if (light && (traffic.mix_count > 0 || !light_allowed)) {
      console.write_lines(
          kScreen, Lines().empty(2).line(" YOU MAY NOT MIX A LIGHT AIRCRAFT WITH OTHER AIRCRAFT"));
      console.pause();
      if (traffic.mix_count > 0) return false;
      // A refused light aircraft never leaves the mix empty: as after an answer of 0.
      console.write_lines(
          kScreen,
          Lines().empty().line(" NO AIRCRAFT HAS BEEN SELECTED, C H O O S E  A G A I N").empty(5));
      show_list = false;
      continue;
    }
    traffic.mix_count += 1;
    MixEntry& entry = traffic.mix[traffic.mix_count];
    entry.mix_type = v;
    ask_design_load(type, entry, console, light);
    if (light) return true;
    ask_departures(entry, console);
    show_list = true;
  }
}

}  // namespace

Lines aircraft_list(const Catalogue& catalogue) {
  Lines list;
  list.empty(5).empty(3);
  list.line(record()
                .blanks(10)
                .text("ID")
                .blanks(4)
                .text("AIRCRAFT")
                .blanks(8)
                .text("ID")
                .blanks(4)
                .text("AIRCRAFT")
                .blanks(8)
                .text("ID")
                .blanks(4)
                .text("AIRCRAFT"));
  list.line(record().blanks(10).text(std::string(60, '-'))).empty();
  // Filled column by column: row j holds j, j + R and j + 2R (j + 2R - 1 when
  // N mod 3 is 1); a last row of N mod 3 entries when N is not a multiple of 3.
  const int32_t n = catalogue.aircraft_type_count;
  const int32_t rows = (n + 2) / 3;
  const int32_t rest = n % 3;
  for (int32_t j = 1; j <= rows; ++j) {
    int32_t ids[3] = {j, j + rows, rest == 1 ? j + 2 * rows - 1 : j + 2 * rows};
    int32_t shown = 3;
    if (j == rows && rest != 0) shown = rest;
    Record row = record().blanks(10);
    for (int32_t k = 0; k < shown; ++k) {
      if (k > 0) row.blanks(5);
      add_list_entry(row, catalogue, ids[k]);
    }
    list.line(row);
  }
  list.empty(5);
  return list;
}

bool enter_traffic_mix(const Catalogue& catalogue, RigidInputs& inputs, Console& console,
                       bool light_allowed) {
  if (!light_allowed) inputs.traffic.mix_count = 0;
  console.write_lines(kScreen, Lines().empty(5));
  const bool light = select_aircraft(catalogue, inputs.traffic, console, light_allowed);
  inputs.design_aircraft_label = padded("SELECTED AIRCRAFT", kDesignAircraftLabelWidth);
  return light;
}

}  // namespace pave::rigid
