// The thickness table for the three traffic areas.
#include "flexpave/thickness_table.hpp"

namespace pave::flex {

namespace {

// The critical row: a computed base thinner than the base used, and subbases
// thinned by the minimum-base adjustment, are kept to be shown in parentheses.
void form_critical_row(FlexState& state, int32_t mode) {
  // Element 1 is the base and element j + 1 is subbase j. This is a reference into the state, so
  // the changes made here are what table_row() prints and what the later rows start from.
  auto& layers = state.table_layer_thickness;
  // With a computed base of 4.5 and a base used of 6.0, 4.5 is set aside for the parentheses and
  // 6.0 goes into the row. A zero in subminimal_base means nothing to show.
  if (state.base_thickness > layers[1]) {
    state.subminimal_base = layers[1];
    layers[1] = state.base_thickness;
  } else {
    state.subminimal_base = 0.0f;
  }
  for (int32_t j = 1; j <= state.subbase_count; ++j) {
    if (state.subbase_thickness[j] < layers[j + 1]) {
      state.subminimal_subbase[j] = mode == kDesignTable ? layers[j + 1] : 0.0f;
    } else {
      state.subminimal_subbase[j] = 0.0f;
    }
    // This must follow the comparison above, which needs the value it overwrites. In the
    // stabilized mode the layers stay as the caller set them.
    if (mode == kDesignTable) layers[j + 1] = state.subbase_thickness[j];
  }
  if (mode == kDesignTable) {
    auto& kept = state.case_layer_thickness;
    kept[1] = layers[1];
    float total = state.surface_thickness + layers[1];
    for (int32_t j = 1; j <= state.subbase_count; ++j) {
      kept[j + 1] = layers[j + 1];
      total = total + layers[j + 1];
    }
    // The total has the fixed place 5, whatever the number of subbases. Surface 4, base 6 and one
    // subbase of 8 give 18.
    kept[5] = total;
  }
}

// A parenthesised sub-minimal value, or 6 blanks.
std::string parenthesised(bool shown, float value) {
  // The blanks take the same 6 columns as "(", a 4-column number and ")", so the groups after a
  // hidden value keep their place.
  if (!shown) return std::string(6, ' ');
  std::string group = "(";
  group += real_field(value, 4, 1);
  group += ")";
  return group;
}

Lines parentheses_line(const FlexState& state) {
  Record line;
  line.blanks(37).text(parenthesised(state.subminimal_base != 0.0f, state.subminimal_base));
  for (int32_t j = kMaxSubbases; j >= 1; --j) {
    // The top subbase, whose number equals subbase_count, is left out even if a value was set
    // aside for it. With two subbases, only subbase 1 can appear in parentheses.
    const bool shown = state.subminimal_subbase[j] > 0.0f && j < state.subbase_count;
    line.blanks(j == kMaxSubbases ? 4 : 1).text(parenthesised(shown, state.subminimal_subbase[j]));
  }
  return Lines().line(line);
}

Lines table_heading(const FlexState& state) {
  Lines heading;
  heading.empty(5);
  if (state.subbase_count == 0) {
    heading.line(record().blanks(16).text("TRAF     SURFACE      BASE"))
        .line(record().blanks(16).text("AREA    THICKNESS   THICKNESS"))
        .line(record().blanks(24).text("(INCHES)    (INCHES)"))
        .line(record().blanks(15).text(std::string(31, '-')));
  } else {
    heading.line(record().blanks(16).text("TRAF     SURFACE      BASE     SUBBASE   THICKNESS"))
        .line(record().blanks(16).text("AREA    THICKNESS   THICKNESS    (3)   (2)   (1)"))
        .line(record().blanks(24).text("(INCHES)    (INCHES)        (INCHES)"))
        .line(record().blanks(15).text(std::string(51, '-')));
  }
  return heading;
}

// A row: surface and base, then the subbases, the top one first.
Lines table_row(const FlexState& state) {
  const auto& layers = state.table_layer_thickness;
  Record row;
  row.blanks(15)
      .text(state.traffic_area_name, kTrafficAreaNameWidth)
      .blanks(2)
      .real(state.surface_thickness, 6, 1)
      .blanks(5)
      .real(layers[1], 6, 1);
  // The subbases are printed in descending number, so subbase 1, layers[2], comes last. A count
  // outside 1..3 prints surface and base alone.
  switch (state.subbase_count) {
    case 1:
      row.blanks(16).real(layers[2], 6, 1);
      break;
    case 2:
      row.blanks(10).real(layers[3], 6, 1).blanks(1).real(layers[2], 6, 1);
      break;
    case 3:
      row.blanks(4)
          .real(layers[4], 6, 1)
          .blanks(1)
          .real(layers[3], 6, 1)
          .blanks(1)
          .real(layers[2], 6, 1);
      break;
    default:
      break;
  }
  return Lines().line(row);
}

// Non-critical area: 1 inch less surface, 0.9 of the base and subbases.
void form_noncritical_row(FlexState& state) {
  auto& layers = state.table_layer_thickness;
  state.traffic_area_name = "NONCRIT ";
  // The critical base and surface are saved before they are reduced, because form_edge_row()
  // computes from them.
  state.critical_base = layers[1];
  layers[1] = 0.9f * layers[1];
  state.critical_surface = state.surface_thickness;
  state.critical_surface_thickness = state.surface_thickness;
  state.surface_thickness = state.surface_thickness - 1.0f;
  for (int32_t j = 1; j <= state.subbase_count; ++j) layers[j + 1] = 0.9f * layers[j + 1];
}

// Edge area: 0.7 of the critical surface and base; the layer below them (the top
// subbase, or without subbases the base itself) takes up what they gave away, so
// that the total equals the critical total.
void form_edge_row(FlexState& state) {
  auto& layers = state.table_layer_thickness;
  const int32_t n = state.subbase_count;
  state.traffic_area_name = "EDGE    ";
  layers[1] = 0.7f * state.critical_base;
  state.surface_thickness = 0.7f * state.critical_surface;
  // Undoes the 0.9 factor of form_noncritical_row(), which must therefore have run exactly once
  // before: 10 became 9 and returns to 10.
  for (int32_t j = 1; j <= n; ++j) layers[j + 1] = layers[j + 1] / 0.9f;
  if (n == 0) {
    layers[1] = state.critical_base + state.critical_surface - state.surface_thickness;
  } else {
    // Critical layers of 4 surface, 10 base and 8 top subbase give an edge surface of 2.8 and base
    // of 7. The subbase becomes 8 + 10 + 4 - 2.8 - 7 = 12.2, and the total stays 22.
    layers[n + 1] = layers[n + 1] + state.critical_base + state.critical_surface -
                    state.surface_thickness - layers[1];
  }
}

}  // namespace

void write_thickness_table(FlexState& state, Console& console, int32_t first_channel,
                           int32_t last_channel, int32_t mode) {
  state.table_mode = mode;
  form_critical_row(state, mode);
  const Lines parentheses = parentheses_line(state);
  // Sends one finished block to all channels before the next row is formed. The rows are formed in
  // place in the state, so forming them once per channel would apply the reductions repeatedly.
  const auto each_channel = [&](const Lines& lines) {
    console.for_each_channel(first_channel, last_channel,
                             [&](int channel) { console.write_lines(channel, lines); });
  };

  if (first_channel == state.screen_channel) {
    console.write_lines(state.screen_channel, Lines().empty(13));
  }
  each_channel(table_heading(state));

  state.traffic_area_index = 1;
  // The critical row prints the traffic_area_name already in the state; the other two rows set
  // their own.
  each_channel(Lines(table_row(state)).append(parentheses));
  // Returning here leaves the critical values in surface_thickness and table_layer_thickness.
  if (state.light_aircraft_design == 1) return;

  form_noncritical_row(state);
  state.traffic_area_index = 2;
  each_channel(table_row(state));

  each_channel(Lines().empty(2));
  form_edge_row(state);
  state.traffic_area_index = 3;
  each_channel(table_row(state));
}

}  // namespace pave::flex
