// Stabilized base and subbase: material and factor dialogue, summary, section
// table.
#include "flexpave/stabilized_layers.hpp"

#include "common/record.hpp"
#include "flexpave/cbr_thickness.hpp"
#include "flexpave/thickness_table.hpp"

namespace pave::flex {

namespace {

// The order must match kMaterials: the number typed picks the row one below it in index, so 4
// leads to index 3, P-304, in both tables.
const char* const kMaterialMenu[6] = {
    "< 1 >  P-401, BITUMINOUS SURFACE COURSE",  "< 2 >  P-215, COLD LAID BITUMINOUS BASE COURSE",
    "< 3 >  P-216, MIXED IN-PLACE BASE COURSE", "< 4 >  P-304, CEMENT TREATED BASE COURSE",
    "< 5 >  P-301, SOIL CEMENT BASE COURSE",    "< 6 >  P-209, CRUSHED AGGREGATE BASE COURSE",
};

// The ranges are text for the prompts and take no part in a calculation. The factor itself is
// typed by the user and is checked by usable_factor alone.
struct MaterialRow {
  const char* material_text;
  const char* base_range;
  const char* subbase_range;
};

// The range texts are all ten characters long, with blanks around the short ones, so they stay
// centred in their field. The material texts differ in length and are padded in
// stabilization_material_of.
const MaterialRow kMaterials[6] = {
    {"P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
    {"P-215, COLD LAID BIT. BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
    {"P-216, MIXED IN-PLACE BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
    {"P-304, CEMENT TREATED BASE", "1.2 TO 1.6", "1.6 TO 2.3"},
    {"P-301, SOIL CEMENT BASE", "    N/A   ", "1.5 TO 2.0"},
    {"P-209, CRUSHED AGGREGATE BASE", "    1.0   ", "1.4 TO 2.0"},
};

const std::string kDashes68(68, '-');

// The list of materials shown under both selection titles.
Lines material_list() {
  Lines list =
      Lines().empty(4).line(record().blanks(21).text("TYPES OF STABILIZED THAT CAN BE USED:"));
  list.empty(1);
  for (const char* item : kMaterialMenu) list.line(record().blanks(21).text(item));
  return list.empty(7);
}

// Base material: the title once; a wrong answer shows the list and the prompt
// again.
int32_t ask_base_material(Console& console) {
  console.write_lines(
      kScreen,
      Lines().empty(4).line(record().blanks(21).text("SELECT TYPE OF STABILIZATION FOR BASE")));
  const Lines screen =
      material_list().empty(2).line(" ENTER TYPE OF BASE STABILIZATION <1 - 6> ====> ");
  int32_t answer = 0;
  // No value check is passed here. A number outside 1 to 6 that comes back is mapped to the first
  // material by stabilization_material_of.
  console.ask_int(screen, answer, nullptr, OnNull::ask_again);
  return answer;
}

// Subbase material: a wrong answer shows the title, the list and the prompt
// again.
int32_t ask_subbase_material(Console& console) {
  Lines screen =
      Lines().empty(4).line(record().blanks(21).text("SELECT TYPE OF STABILIZATION FOR SUBBASE."));
  screen.append(material_list()).empty(2).line(" ENTER TYPE OF SUBBASE STAB. <1 - 6> ====> ");
  int32_t answer = 0;
  console.ask_int(screen, answer, nullptr, OnNull::ask_again);
  return answer;
}

// A factor of 0 or less would make the division meaningless: it is asked again.
bool usable_factor(float factor) {
  // A comparison with NaN is false, so NaN is refused as well.
  return factor > 0.0f;
}

// Shows entry 1 of stabilization_material, the base, and its range, so select_materials has to
// store both before the call. The answer goes straight into the state, where stabilized_layers
// divides by it.
void ask_base_factor(FlexState& state, Console& console) {
  const Lines screen =
      Lines()
          .empty(10)
          .line(record()
                    .text(" MATERIAL FOR BASE STABILIZATION ==> ")
                    .text(state.stabilization_material[1], kStabilizationMaterialWidth))
          .line(record()
                    .text(" ALLOWABLE RANGE FOR EQ. FACTORS ==> ")
                    .text(state.base_factor_range, kFactorRangeWidth))
          .empty(11)
          .line(" ENTER EQUIL. FACTOR FOR STABILIZED BASE ===> ");
  console.ask_real(screen, state.base_equivalency_factor, usable_factor);
}

// The counterpart for the subbases, using entry 2 of stabilization_material. One factor serves all
// subbases, and it is asked only when there is at least one.
void ask_subbase_factor(FlexState& state, Console& console) {
  const Lines screen =
      Lines()
          .empty(10)
          .line(record()
                    .text(" MATERIAL FOR SUBBASE STABILIZATION ==> ")
                    .text(state.stabilization_material[2], kStabilizationMaterialWidth))
          .line(record()
                    .text(" ALLOWABLE RANGE FOR EQ. FACTORS =====> ")
                    .text(state.subbase_factor_range, kFactorRangeWidth))
          .empty(11)
          .line(" ENTER EQUIL. FACTOR FOR STABILIZED SUBBASE ===> ");
  console.ask_real(screen, state.subbase_equivalency_factor, usable_factor);
}

// Each material is chosen and stored before its factor is asked, because the factor prompt
// displays the material's name and range from the state.
void select_materials(FlexState& state, Console& console) {
  const int32_t base_answer = ask_base_material(console);
  state.stabilization_type = base_answer;
  const StabilizationMaterial base = stabilization_material_of(base_answer);
  state.stabilization_material[1] = base.material_text;
  state.base_factor_range = base.base_range;
  ask_base_factor(state, console);

  // Without subbases, the subbase material, range and factor keep their earlier values. The
  // thicknesses do not depend on them, since the loop that divides by the subbase factor then runs
  // zero times.
  if (state.subbase_count == 0) return;
  const int32_t subbase_answer = ask_subbase_material(console);
  // Replaces the base answer, so with subbases present stabilization_type ends up holding the
  // subbase choice. The base choice lives on in its material text, range and factor.
  state.stabilization_type = subbase_answer;
  const StabilizationMaterial subbase = stabilization_material_of(subbase_answer);
  state.stabilization_material[2] = subbase.material_text;
  state.subbase_factor_range = subbase.subbase_range;
  ask_subbase_factor(state, console);
}

// Reads min_total_thickness from the state, so it must be called after stabilized_layers has set
// that value for the current design.
Lines stabilization_summary(const FlexState& state) {
  return Lines()
      .empty(15)
      .line(record().blanks(9).text(kDashes68))
      .empty(1)
      .line(record().blanks(11).text("THICKNESSES FOR STABILIZATION"))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("BASE STABILIZATION ==> ")
                .text(state.stabilization_material[1], kStabilizationMaterialWidth))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("SUBBASE STAB. =======> ")
                .text(state.stabilization_material[2], kStabilizationMaterialWidth))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("NOTE:  MIN. TOTAL PAVEMENT THICKNESS ==> ")
                .real(state.min_total_thickness, 6, 1)
                .text(" INCHES"))
      .line(record().blanks(9).text(kDashes68));
}

Lines reference_note() {
  return Lines()
      .empty(2)
      .line(record().blanks(12).text("NOTE: FOR ADDITIONAL NOTES CONCERNING SOIL STABILIZATION,"))
      .line(record().blanks(12).text("      PLEASE REFER TO AC 417/2286-3C. SPECIFICALLY,"))
      .line(record().blanks(12).text("      CHAPTER 5, ITEM #82 ON PAGES 128 - 134."))
      .empty(1);
}

// The light-aircraft section is not printed through the design table, so its
// critical layers are recorded here before they are stabilized.
void record_light_section(FlexState& state) {
  // Fills the layout that stabilized_layers reads: index 1 is the base, index 2 is subbase 1 and
  // index 5 is the total. A surface of 2, a base of 5 and a subbase of 6 give a total of 13.
  state.case_layer_thickness[1] = state.base_thickness;
  state.case_layer_thickness[2] = state.subbase_thickness[1];
  state.case_layer_thickness[5] =
      state.surface_thickness + state.base_thickness + state.subbase_thickness[1];
  // stabilized_layers copies this back into surface_thickness before the table, so a missing value
  // here would put another design's surface into the light section.
  state.critical_surface_thickness = state.surface_thickness;
}

}  // namespace

StabilizationMaterial stabilization_material_of(int32_t answer) {
  // An answer outside 1 to 6 falls back to the first row, so the index stays inside the table.
  const MaterialRow& row = kMaterials[(answer >= 1 && answer <= 6) ? answer - 1 : 0];
  return {padded(row.material_text, kStabilizationMaterialWidth),
          padded(row.base_range, kFactorRangeWidth), padded(row.subbase_range, kFactorRangeWidth)};
}

// The screen call has to come first: it asks for materials and factors and leaves them in the
// state, and calls for a disk or printer range reuse them. The order inside matters too: the
// minimum total goes before the summary, and the layers are divided before the table is written.
void stabilized_layers(FlexState& state, Console& console, int32_t first_channel,
                       int32_t last_channel) {
  if (last_channel == kPrinter) console.page_eject();
  // Questions are asked only when the range ends at the screen, so writing a report does not ask
  // for the materials again.
  if (last_channel == kScreen) select_materials(state, console);

  const bool light = state.light_aircraft_design == 1;
  if (light) {
    // The light-aircraft total on a subgrade of strength 20 is the total above
    // its 20-CBR subbase.
    state.min_total_thickness = state.thickness_above_subbase[1];
    // Reads the regular base and subbase from the state, which is why they must be restored at the
    // end of each call.
    record_light_section(state);
  } else {
    // For a mix design the total comes from the CBR method, for the controlling aircraft at its
    // own load and the equivalent coverages, on a strength of 20. The controlling aircraft must
    // therefore be known by now.
    const float load = state.mix[state.controlling_entry].mix_design_load_copy;
    state.min_total_thickness = cbr_thickness(console, state.aircraft[state.controlling_type],
                                              state.equivalent_coverages, 20.0f, load)
                                    .thickness;
  }

  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    console.write_lines(channel, stabilization_summary(state));
  });
  console.pause();

  // Only the critical area is stabilized here. The surface keeps its full thickness, as no factor
  // applies to it. The area name and the surface stay set after the return, unlike the base and
  // subbases.
  state.traffic_area_name = "CRITICAL";
  state.surface_thickness = state.critical_surface_thickness;
  // A factor above 1 makes the layer thinner: a 9.0 inch base with a factor of 1.5 becomes 6.0
  // inches.
  state.table_layer_thickness[1] =
      round_to_half_inch(state.case_layer_thickness[1] / state.base_equivalency_factor);
  // Subbase j sits at index j + 1 in both tables because index 1 is the base. A 12.0 inch subbase
  // with a factor of 2.0 becomes 6.0 inches.
  for (int32_t j = 1; j <= state.subbase_count; ++j) {
    state.table_layer_thickness[j + 1] =
        round_to_half_inch(state.case_layer_thickness[j + 1] / state.subbase_equivalency_factor);
  }

  // The regular section counts as 0 while the table is printed, so that the
  // table shows the stabilized layers in its place, without parenthesised
  // values.
  const float regular_base = state.base_thickness;
  // Taken by value so that the loop below can clear the state without losing the regular
  // thicknesses.
  const SubbaseTable<float> regular_subbases = state.subbase_thickness;
  state.base_thickness = 0.0f;
  // Clears every slot, not just the subbases in use, so no leftover value can reach the table.
  for (int32_t j = 1; j <= kMaxSubbases; ++j) state.subbase_thickness[j] = 0.0f;

  write_thickness_table(state, console, first_channel, last_channel, kStabilizedTable);

  // Put back straight after the table: a later call for a light design builds its layers from
  // these fields and would otherwise start from zeros.
  state.base_thickness = regular_base;
  state.subbase_thickness = regular_subbases;

  // The reference note goes with disk and printer reports; a range that ends at the screen leaves
  // it out.
  if (last_channel != kScreen) {
    console.for_each_channel(first_channel, last_channel,
                             [&](int channel) { console.write_lines(channel, reference_note()); });
  }
}

}  // namespace pave::flex
