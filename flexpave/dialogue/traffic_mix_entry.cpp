// The traffic mix selection dialogue.
#include "flexpave/dialogue/traffic_mix_entry.hpp"

#include "flexpave/dialogue/operating_system_pause.hpp"

namespace pave::flex {

namespace {

// One entry of a list row: 7 blanks, the type number, 2 blanks, name and code.
void add_list_entry(Record& row, const Catalogue& catalogue, int32_t t) {
  // The type number shown to the user is also the index into the catalogue, counted from 1. The
  // name is padded so that the code after it starts in the same column on each row.
  const AircraftType& type = catalogue.aircraft[t];
  row.blanks(7)
      .integer(t, 2)
      .blanks(2)
      .text(padded(type.aircraft_name, kAircraftNameWidth))
      .text(type.aircraft_code, kAircraftCodeWidth);
}

// The question after the list: 5 empty lines, 1 empty line and the question.
Lines selection_question(const Catalogue& catalogue, const TrafficMix& traffic) {
  // The answer 0 is offered only once the mix has an entry, in step with the loop in
  // enter_traffic_mix, which does not let an empty mix end the listing.
  Record question;
  if (traffic.mix_count == 0) {
    question.text(" SELECT DESIGN AIRCRAFT(S) < 1 - ")
        .integer(catalogue.aircraft_type_count, 2)
        .text(" >. ====> ");
  } else {
    question.text(" ADDITIONAL AIRCRAFT < 1 - ")
        .integer(catalogue.aircraft_type_count, 2)
        .text(", 0 ENDS LISTING >. ====> ");
  }
  return Lines().empty(5).empty(1).line(question);
}

// Needs at least one entry, because a single pick is read from mix[1]. The count decides, not the
// types: the same aircraft picked twice is labelled as mixed.
void set_design_aircraft_label(const Catalogue& catalogue, FlexInputs& inputs) {
  const TrafficMix& traffic = inputs.traffic;
  if (traffic.mix_count >= 2) {
    inputs.design_aircraft_label = padded("MIXED AIRCRAFT", kDesignAircraftLabelWidth);
  } else {
    inputs.design_aircraft_label =
        padded(catalogue.aircraft[traffic.mix[1].mix_type].aircraft_name, kAircraftNameWidth) +
        std::string(18, ' ');
  }
}

// The design load of the new entry: 0 keeps the gross load of the type; a negative
// load is refused.
void ask_design_load(const AircraftType& type, Console& console, MixEntry& entry) {
  const float gross_load = type.gross_load;
  float load = 0.0f;
  console.ask_real(
      Lines().empty(1).line(record()
                                .text(" GROSS LOAD IS ")
                                .real(gross_load, 8, 0)
                                .text(" LBS. DESIGN LOAD ? < 0 IF NO CHANGE >  ====> ")),
      load, [](float value) { return value >= 0.0f; }, OnNull::ask_again);
  // With a gross load of 150000, the answer 0 stores 150000 and the answer 140000 stores 140000.
  entry.mix_design_load = load != 0.0f ? load : gross_load;
}

// The answer goes directly into the entry and must be above 0. A null answer leaves the field as
// it was, unlike the load question, which asks again.
void ask_departures(Console& console, MixEntry& entry) {
  console.ask_real(
      Lines().empty(1).line(" ENTER NUMBER OF DESIGN ANNUAL DEPARTURES. ====> "),
      entry.mix_departures, [](float value) { return value > 0.0f; }, OnNull::keep_value);
}

}  // namespace

Lines aircraft_list(const Catalogue& catalogue) {
  Lines list;
  list.empty(7)
      .line(
          record().blanks(8).text("ID   AIRCRAFT            ID   AIRCRAFT            ID  AIRCRAFT"))
      .line(record().blanks(7).text(std::string(62, '-')));
  const int32_t n = catalogue.aircraft_type_count;
  // Rounds n / 3 up. For 25 types, 8 full rows leave 1 over, which makes 9 rows; an empty
  // catalogue gives no rows.
  int32_t rows = n / 3;
  const int32_t extra = n - 3 * rows;
  if (extra != 0) rows += 1;
  for (int32_t j = 1; j <= rows; ++j) {
    int32_t third = 2 * rows + j;
    // With one type left over, the second column is one entry short, so the third starts one
    // number earlier. For 25 types the columns hold 1 to 9, 10 to 17 and 18 to 25.
    if (extra == 1) third -= 1;
    int32_t entries = 3;
    // The last row is cut to the types that exist, which keeps the indexes within n. For 26 types
    // it holds only 9 and 18.
    if (j == rows && extra == 2) entries = 2;
    if (j == rows && extra == 1) entries = 1;
    Record row;
    add_list_entry(row, catalogue, j);
    if (entries >= 2) add_list_entry(row, catalogue, j + rows);
    if (entries >= 3) add_list_entry(row, catalogue, third);
    list.line(row);
  }
  return list;
}

bool enter_traffic_mix(const Catalogue& catalogue, FlexInputs& inputs, Console& console,
                       MixEntryMode mode) {
  TrafficMix& traffic = inputs.traffic;
  // Setting the count to 0 is enough to start anew, since entries are written again from index 1.
  if (mode == MixEntryMode::re_entry) traffic.mix_count = 0;
  const int32_t n = catalogue.aircraft_type_count;
  bool show_list = true;
  for (;;) {
    if (show_list) console.write_lines(kScreen, aircraft_list(catalogue));
    console.write_prompt(selection_question(catalogue, traffic));
    show_list = true;
    int32_t t = 0;
    if (console.read_int(t) != Answer::value) continue;  // the list again
    if (t == 0) {
      if (traffic.mix_count == 0) {
        // After a 0 on an empty mix only the question is repeated; other refused answers bring the
        // list back as well.
        show_list = false;
        continue;
      }
      break;
    }
    // Checked before the number is used as an index into the catalogue.
    if (t < 0 || t > n) continue;
    const AircraftType& type = catalogue.aircraft[t];
    const bool light = is_light_aircraft(type);
    // A light aircraft is accepted only as the very first pick of the input sequence.
    if (light && (traffic.mix_count > 0 || mode == MixEntryMode::re_entry)) {
      console.write_lines(kScreen,
                          Lines().line(" LIGHT AIRCRAFT MAY NOT BE MIXED WITH OTHER AIRCRAFT"));
      operating_system_pause(console);
      continue;
    }
    // Tested before the count grows, so the index below stays in range. The break still sets the
    // label for the full mix.
    if (traffic.mix_count >= kMaxMixEntries) {
      console.write_lines(kScreen, Lines().line(" THE TRAFFIC MIX HOLDS AT MOST 50 AIRCRAFT"));
      break;
    }
    // Raised before it is used as an index, so entries run from 1 and mix[0] stays unused here.
    traffic.mix_count += 1;
    MixEntry& entry = traffic.mix[traffic.mix_count];
    entry.mix_type = t;
    ask_design_load(type, console, entry);
    // A light aircraft ends the selection at once: no departures are asked, and the label is set
    // here because the return skips the common ending.
    if (light) {
      inputs.design_aircraft_label =
          padded(type.aircraft_name, kAircraftNameWidth) + std::string(18, ' ');
      return true;
    }
    ask_departures(console, entry);
  }
  set_design_aircraft_label(catalogue, inputs);
  return false;
}

}  // namespace pave::flex
