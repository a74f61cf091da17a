// Traffic mix entry of rigidpave.
#include "rigidpave/traffic_mix_entry.hpp"

#include <string>

namespace pave::rigid {

namespace {

constexpr float kLightLoadLimit = 30000.0f;    // lb, heaviest light aircraft
constexpr float kFiveInchSlabLoad = 12500.0f;  // lb, heaviest load on a 5-inch slab

// One entry of the list: ID, name and code.
void add_list_entry(Record& row, const RigidState& state, int32_t id) {
  row.integer(id, 2)
      .blanks(2)
      .text(state.aircraft_name[id], kAircraftNameWidth)
      .text(state.aircraft_code[id], kAircraftCodeWidth);
}

Lines which_aircraft_prompt(const RigidState& state) {
  Record prompt;
  if (state.mix_count == 0) {
    prompt.text(" WHICH AIRCRAFT < 1 - ").integer(state.aircraft_type_count, 2).text(" > ====> ");
  } else {
    prompt.text(" ADDITIONAL AIRCRAFT. < 1 - ")
        .integer(state.aircraft_type_count, 2)
        .text(", 0 TO END SELECTION > ====> ");
  }
  return Lines().empty().line(prompt);
}

Lines design_load_question(const RigidState& state, int32_t type) {
  return Lines()
      .empty()
      .line(record().text(" STANDARD LOAD IS ").real(state.gross_load[type], 8, 0))
      .line(" NEW DESIGN LOAD < 0 IF NO CHANGE > ====> ");
}

// Asks the design load of the new entry: 0 keeps the standard load, a negative
// answer is asked again. For the light aircraft the load may not exceed 30000 lb,
// and the slab thickness follows from it; a refused load is not stored.
void ask_design_load(RigidState& state, Console& console, bool light) {
  const int32_t entry = state.mix_count;
  const int32_t type = state.mix_type[entry];
  for (;;) {
    float x = 0.0f;
    console.ask_real(
        design_load_question(state, type), x, [](float v) { return v >= 0.0f; }, OnNull::ask_again);
    const float load = x == 0.0f ? state.gross_load[type] : x;
    if (light && !(load <= kLightLoadLimit)) {
      console.write_lines(
          state.screen_channel,
          Lines().empty().line(" FOR LIGHT AIRCRAFT, LOAD MAY NOT EXCEED 30000 LBS.").empty());
      continue;
    }
    state.mix_design_load[entry] = load;
    if (light) state.light_slab_thickness = load <= kFiveInchSlabLoad ? 5.0f : 6.0f;
    return;
  }
}

// Asks the annual departures of the new entry. Zero is refused with a message; a
// negative number is refused silently, since the coverages are taken in logarithms.
// Neither is stored: the entry keeps the departures it held.
void ask_departures(RigidState& state, Console& console) {
  const int32_t entry = state.mix_count;
  const Lines question = Lines().empty().line(" ENTER NUMBER OF DESIGN DEPARTURES. ====> ");
  const Lines zero_message =
      Lines().empty().line(" NUMBER OF DEPARTURES EQUAL ZERO, S E L E C T  A G A I N");
  console.ask_real(question, state.mix_departures[entry], [&](float departures) {
    if (departures == 0.0f) console.write_lines(state.screen_channel, zero_message);
    return departures > 0.0f;
  });
}

// Selects aircraft until the selection ends. Returns with the mix as entered.
void select_aircraft(RigidState& state, Console& console, bool light_allowed) {
  const int32_t n = state.aircraft_type_count;
  bool show_list = true;
  for (;;) {
    Lines screen;
    if (show_list) screen.append(aircraft_list(state));
    screen.append(which_aircraft_prompt(state));
    console.write_prompt(screen);
    int32_t v = 0;
    if (console.read_int(v) != Answer::value || v < 0 || v > n) {
      show_list = true;
      continue;
    }
    if (v == 0) {
      if (state.mix_count > 0) return;
      console.write_lines(
          state.screen_channel,
          Lines().empty().line(" NO AIRCRAFT HAS BEEN SELECTED, C H O O S E  A G A I N").empty(5));
      show_list = false;
      continue;
    }
    if (state.mix_count >= kMaxMixEntries) {
      // The mix is full: the selection ends with the entries it holds.
      console.write_lines(state.screen_channel,
                          Lines().line(" THE TRAFFIC MIX HOLDS AT MOST 50 AIRCRAFT"));
      return;
    }
    const int32_t entries_before = state.mix_count;
    state.mix_count = entries_before + 1;
    state.mix_type[state.mix_count] = v;
    const bool light = is_light_aircraft(state, v);
    if (light && (entries_before > 0 || !light_allowed)) {
      console.write_lines(
          state.screen_channel,
          Lines().empty(2).line(" YOU MAY NOT MIX A LIGHT AIRCRAFT WITH OTHER AIRCRAFT"));
      console.pause();
      state.mix_count = entries_before;
      if (state.mix_count > 0) return;
      // A refused light aircraft never leaves the mix empty: as after an answer of 0.
      console.write_lines(
          state.screen_channel,
          Lines().empty().line(" NO AIRCRAFT HAS BEEN SELECTED, C H O O S E  A G A I N").empty(5));
      show_list = false;
      continue;
    }
    ask_design_load(state, console, light);
    if (light) {
      state.light_aircraft_design = 1;
      return;
    }
    ask_departures(state, console);
    show_list = true;
  }
}

}  // namespace

bool is_light_aircraft(const RigidState& state, int32_t type) {
  return padded(state.aircraft_name[type], kAircraftNameWidth) ==
         padded("LIGHT AC", kAircraftNameWidth);
}

Lines aircraft_list(const RigidState& state) {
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
  const int32_t n = state.aircraft_type_count;
  const int32_t rows = (n + 2) / 3;
  const int32_t rest = n % 3;
  for (int32_t j = 1; j <= rows; ++j) {
    int32_t ids[3] = {j, j + rows, rest == 1 ? j + 2 * rows - 1 : j + 2 * rows};
    int32_t shown = 3;
    if (j == rows && rest != 0) shown = rest;
    Record row = record().blanks(10);
    for (int32_t k = 0; k < shown; ++k) {
      if (k > 0) row.blanks(5);
      add_list_entry(row, state, ids[k]);
    }
    list.line(row);
  }
  list.empty(5);
  return list;
}

void enter_traffic_mix(RigidState& state, Console& console, bool light_allowed) {
  if (!light_allowed) state.mix_count = 0;
  console.write_lines(state.screen_channel, Lines().empty(5));
  select_aircraft(state, console, light_allowed);
  state.design_aircraft_label = padded("SELECTED AIRCRAFT", kDesignAircraftLabelWidth);
}

}  // namespace pave::rigid
