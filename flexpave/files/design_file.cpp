/*
 * Turns a parsed design file into the inputs of a flexible design, and describes the same keys for
 * the reference. Constant tables tie each key to a record member, a range and a help text, and
 * both the reading and the reference use them. Rules that span several keys are applied by the
 * check and read functions after the plain reading. Problems collect in the document, and a design
 * is returned only when there are none. The order of reading matters: aircraft before the mix, the
 * mix before everything that depends on a light design, and the subbases before the stabilized
 * table.
 */
#include "flexpave/files/design_file.hpp"

#include <array>

#include "common/core/text_fields.hpp"
#include "common/files/design_file_reference.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/files/derived_aircraft.hpp"

namespace pave::flex {

namespace {

using namespace pave::design_file;

// The entries go into slots 1 to 3 of the one-based subbase array.
constexpr std::size_t kMaxSubbaseEntries = 3;

// Equivalency factors of stabilized layers: the material ranges of the selection list
// span 1.0 (crushed aggregate) to 2.3; a factor below 1 would make a stabilized layer
// thicker than the granular layer it replaces.
constexpr Range kFactorRange = from_to(1, 3);

// The loads of a mix: the light aircraft on the loads of its thickness table.
constexpr LoadRule kLoadRule{kLightTableLightestLoad, kLightTableHeaviestLoad,
                             "0 (the gross load), or 10 % to 150 % of the catalogue gross "
                             "load; LIGHT AC 4000 to 30000, the loads of its thickness table"};

// The number beside each name is what base_item receives, so "P-209" stores 209. A light design
// stores 0 instead.
constexpr std::array<Choice, 2> kBaseCourses = {{{"P-209", 209}, {"P-208", 208}}};

constexpr std::array<Field<FlexRunInputs>, 2> kTitleFields = {{
    title_key(&FlexRunInputs::project_title),
    units_key<&FlexRunInputs::units>(),
}};

// The conditions worded in rule() span several keys; check_subgrade enforces those of the CBR and
// frost data, and read_flex_design that of base_course. A changed condition has to be changed in
// both places.
constexpr std::array<Field<FlexInputs>, 5> kRootFields = {{
    integer_key("frost_code", &FlexInputs::subgrade_frost_code, from_to(-1, 4), required(),
                "subgrade frost code: -1 frost not considered; 0 frost considered, the depth "
                "of frost penetration is computed and the design uses the subgrade CBR; 1 to "
                "4 frost group FG-1 to FG-4, the design uses the frost support index of the "
                "group in place of the CBR"),
    real_key("subgrade_cbr", &FlexInputs::subgrade_cbr, "CBR", kCbrRange,
             rule("required with frost code -1 or 0; not given with 1 to 4"),
             "California Bearing Ratio of the subgrade"),
    real_key("degree_days", &FlexInputs::degree_days, "degree days", kDegreeDaysRange,
             rule("required with frost code 0; else 0"),
             "air freezing index of the site, for the depth of frost penetration; given "
             "together with dry_density"),
    real_key("dry_density", &FlexInputs::dry_density, "lb/cu ft", kDryDensityRange,
             rule("required with frost code 0; else 0"),
             "dry density of the subgrade, for the depth of frost penetration; given "
             "together with degree_days"),
    choice_key("base_course", &FlexInputs::base_item, kBaseCourses,
               rule("required; not given in a light-aircraft design"),
               "base course material: P-209 crushed aggregate base or P-208 aggregate base"),
}};

constexpr std::array<std::string_view, 6> kRootTables = {"aircraft",   "mix",        "subbase",
                                                         "stabilized", "compaction", "swelling"};

// read_subbases enforces both conditions, since they depend on the subgrade's frost code as well
// as the entry's own.
constexpr std::array<Field<FlexSubbase>, 2> kSubbaseFields = {{
    integer_key("frost_code", &FlexSubbase::frost_code, from_to(-1, 4),
                rule("required while the subgrade frost code is 1 to 4; else 0, not given"),
                "frost code of the subbase, as for the subgrade; asked only while the "
                "subgrade is in a frost group"),
    real_key("cbr", &FlexSubbase::cbr, "CBR", kCbrRange,
             rule("required with subbase frost code -1 or 0; not given with 1 to 4"),
             "California Bearing Ratio of the subbase"),
}};

// The numbers are passed to stabilization_material_of and stored as stabilization_type, so they
// must keep matching the numbering used there.
constexpr std::array<Choice, 6> kStabilizedMaterials = {{
    {"P-401", 1},  // bituminous surface course
    {"P-215", 2},  // cold laid bituminous base course
    {"P-216", 3},  // mixed in-place base course
    {"P-304", 4},  // cement treated base course
    {"P-301", 5},  // soil cement base course
    {"P-209", 6},  // crushed aggregate base course
}};

// The stabilized materials are the answers of the material list, from which the
// materials and their factor ranges follow; the factors go straight into the answers.
constexpr KeyDescription kBaseMaterialKey =
    choice_key<StabilizationAnswers>(
        "base_material", nullptr, kStabilizedMaterials, required(),
        "stabilized base: P-401 bituminous surface course, P-215 cold laid bituminous "
        "base, P-216 mixed in-place base, P-304 cement treated base, P-301 soil "
        "cement base, P-209 crushed aggregate base")
        .key;
// The null member means that there is no field to store into; read_stabilized takes the value that
// section.read returns.
constexpr KeyDescription kSubbaseMaterialKey =
    choice_key<StabilizationAnswers>("subbase_material", nullptr, kStabilizedMaterials,
                                     rule("required with subbases; not given without"),
                                     "stabilized material of the subbases, as for the base")
        .key;

// The order is relied on: read_stabilized takes the first element as the base factor and the last
// as the subbase factor, and the key lists use indexes 0 and 1.
constexpr std::array<Field<StabilizationAnswers>, 2> kStabilizedFactorFields = {{
    real_key("base_factor", &StabilizationAnswers::base_equivalency_factor, "", kFactorRange,
             required(), "equivalency factor of the stabilized base"),
    real_key("subbase_factor", &StabilizationAnswers::subbase_equivalency_factor, "", kFactorRange,
             rule("required with subbases; not given without"),
             "equivalency factor of the stabilized subbases (one for all)"),
}};

constexpr std::array<Choice, 2> kSubgradeSoils = {{{"cohesionless", 1}, {"cohesive", 2}}};

// The chosen 1 or 2 goes straight into the answers, and no separate request flag is set as there
// is for swelling.
constexpr std::array<Field<SectionAnswers>, 1> kCompactionFields = {{
    choice_key("subgrade_soil", &SectionAnswers::compaction_subgrade_type, kSubgradeSoils,
               required(),
               "subgrade soil for the compaction depths: cohesionless (P.I. below 6) or "
               "cohesive"),
}};

constexpr std::array<Choice, 3> kSwellPotentials = {{{"low", 1}, {"medium", 2}, {"high", 3}}};
constexpr std::array<Choice, 2> kMoisturePotentials = {{{"low", 1}, {"high", 2}}};

constexpr std::array<Field<SwellingAnswers>, 2> kSwellingFields = {{
    choice_key("swell_potential", &SwellingAnswers::swell_potential, kSwellPotentials, required(),
               "swell potential of the subgrade: low (3 to 5 % swell by ASTM D-1883), "
               "medium (6 to 10 %) or high (over 10 %)"),
    choice_key("moisture_fluctuation", &SwellingAnswers::moisture_potential, kMoisturePotentials,
               required(), "potential for moisture fluctuation"),
}};

constexpr std::string_view kInLightDesign = "in a light-aircraft design";

// Codes -1 and 0 are not frost groups: with them the design works from the CBR.
bool frost_group(int32_t code) {
  return code >= 1 && code <= 4;
}

std::string frost_code_text(int32_t code) {
  return "frost code " + std::to_string(code);
}

// Subgrade CBR and frost penetration data, by the subgrade frost code.
void check_subgrade(const Section& root, FlexInputs& inputs) {
  // Each rule below depends on the code, so with a missing or bad one they are skipped; otherwise
  // one mistake would bring misleading follow-on problems.
  if (!root.has("frost_code") || root.has_problem("frost_code")) return;
  const int32_t code = inputs.subgrade_frost_code;
  const int32_t line = root.line_of("frost_code");
  if (frost_group(code)) {
    root.refuse("subgrade_cbr",
                "with " + frost_code_text(code) + ": the frost support index takes its place");
    // Clears a value that was read before it was refused, so that no CBR stays beside a frost
    // group.
    inputs.subgrade_cbr = 0.0f;
  } else {
    // The line of frost_code is passed along because that key is what makes the CBR necessary.
    root.require("subgrade_cbr", line,
                 "the design with " + frost_code_text(code) + " uses the subgrade CBR");
  }
  if (code == 0) {
    for (const std::string_view key : {"degree_days", "dry_density"}) {
      root.require(key, line, "frost code 0 computes the depth of frost penetration");
    }
  } else {
    // With codes other than 0 the frost data are optional, but one value alone cannot give a
    // depth, so it is both or neither.
    require_frost_data_together(root);
  }
}

void read_subbases(const Section& root, FlexRunInputs& run) {
  const std::vector<Section> entries = root.array("subbase");
  // Needs run.light, which is set from the traffic mix, so the mix must have been read by now.
  if (run.light) {
    root.refuse("subbase", std::string(kInLightDesign) + ": its section has one 20-CBR subbase");
    return;
  }
  FlexInputs& inputs = run.inputs;
  inputs.subbase_count = 0;
  // Without a good subgrade code it cannot be told whether an entry needs its own frost code, so
  // those checks are left out while the fields are still read.
  const bool subgrade_known = root.has("frost_code") && !root.has_problem("frost_code");
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const Section& entry = entries[j];
    // The index counts from 0, so 3 is the fourth entry. It is reported once and the reading stops
    // before the count could pass 3, which also keeps the index below within slots 1 to 3.
    if (j == kMaxSubbaseEntries) {
      entry.problem_at(entry.line(), "", "a design has at most 3 subbases; this is subbase 4");
      return;
    }
    // The count is raised before it is used as an index, so the first entry lands in slot 1 and
    // subbase_count always equals the last slot filled.
    FlexSubbase& subbase = inputs.subbase[static_cast<std::size_t>(++inputs.subbase_count)];
    read_fields(entry, kSubbaseFields, subbase);
    std::optional<int32_t> code;  // the subbase's frost code, once known to be good
    if (subgrade_known && frost_group(inputs.subgrade_frost_code)) {
      entry.require("frost_code", entry.line(),
                    "the subgrade is in a frost group, so each subbase has its frost code");
      if (entry.has("frost_code") && !entry.has_problem("frost_code")) code = subbase.frost_code;
    } else if (subgrade_known) {
      entry.refuse("frost_code",
                   "while the subgrade frost code is -1 or 0 (every subbase then has frost "
                   "code 0)");
      // Overwrites whatever was read with the one code allowed here. Setting the local code to 0
      // as well leads to the branch below that requires a CBR.
      subbase.frost_code = 0;
      code = 0;
    }
    // Three outcomes: a frost group refuses the CBR, -1 or 0 requires it, and an unknown code does
    // neither. With subgrade code 2 and subbase code 3 the CBR is refused and set to 0; with
    // subbase code -1 it is required.
    if (code && frost_group(*code)) {
      entry.refuse("cbr",
                   "with " + frost_code_text(*code) + ": the frost support index takes its place");
      subbase.cbr = 0.0f;
    } else if (code) {
      entry.require("cbr", entry.line(), "the CBR of the subbase");
    }
  }
}

// The material answers of the stabilized table: the materials and their factor
// ranges of the selection list, the subbase asked only when the design has subbases;
// the last material answered is the one that requests the section.
void read_stabilized(const Section& section, FlexRunInputs& run) {
  SectionAnswers& answers = run.answers;
  StabilizationAnswers& stabilization = answers.stabilization;
  const bool subbases = run.inputs.subbase_count > 0;
  const std::span<const Field<StabilizationAnswers>> factors(kStabilizedFactorFields);
  // The four keys are read one at a time instead of through read_fields, because the two materials
  // have no member to be stored in.
  const std::optional<Value> base = section.read(kBaseMaterialKey);
  read_values(section, factors.first(1), stabilization);
  const std::optional<Value> subbase = section.read(kSubbaseMaterialKey);
  read_values(section, factors.last(1), stabilization);
  const std::string_view known[] = {kBaseMaterialKey.name, kStabilizedFactorFields[0].key.name,
                                    kSubbaseMaterialKey.name, kStabilizedFactorFields[1].key.name};
  // Since the keys were read in separate steps, the full list of accepted names is handed over
  // here in one piece.
  section.check_known(known);
  for (const std::string_view key : {"subbase_material", "subbase_factor"}) {
    if (subbases) {
      section.require(key, section.line(), "the design has subbases");
    } else {
      section.refuse(key, "without subbases");
    }
  }
  // A missing base material becomes 0 so that the function can run to its end. The key is
  // required, so its absence is a problem and read_flex_design then returns no design.
  const StabilizationMaterial base_material = stabilization_material_of(base ? base->integer : 0);
  stabilization.base_material = base_material.material_text;
  stabilization.base_factor_range = base_material.base_range;
  answers.stabilization_type = base ? base->integer : 0;
  if (!subbases) {
    // Zero marks the absence of a stabilized subbase and replaces any factor read from a refused
    // key.
    stabilization.subbase_equivalency_factor = 0.0f;
    return;
  }
  const StabilizationMaterial subbase_material =
      stabilization_material_of(subbase ? subbase->integer : 0);
  stabilization.subbase_material = subbase_material.material_text;
  stabilization.subbase_factor_range = subbase_material.subbase_range;
  // Replaces the base number set above. With base P-304 and subbase P-301 the type is first 4 and
  // ends as 5; without subbases it stays 4.
  answers.stabilization_type = subbase ? subbase->integer : 0;
}

void read_optional_results(const Section& root, FlexRunInputs& run) {
  // Looks up an optional table and hides it from the code below in a light design. The refusal is
  // then the one problem reported here, and the keys inside the table are not read.
  const auto table = [&](std::string_view name) -> std::optional<Section> {
    std::optional<Section> section = root.table(name);
    if (section && run.light) {
      root.refuse(name, std::string(kInLightDesign) + ": its report has no such section");
      return std::nullopt;
    }
    return section;
  };
  // read_stabilized looks at subbase_count, so the subbases must have been read before this point.
  if (const std::optional<Section> section = table("stabilized")) read_stabilized(*section, run);
  if (const std::optional<Section> section = table("compaction")) {
    read_fields(*section, kCompactionFields, run.answers);
  }
  if (const std::optional<Section> section = table("swelling")) {
    read_fields(*section, kSwellingFields, run.answers.swelling);
    // The flag records that the table was present, apart from the answers in it.
    run.answers.swelling_requested = 1;
  }
}

// The top-level keys are split over two tables because their members belong to different records;
// the reference shows them as one list, title and units first.
std::vector<KeyDescription> root_keys() {
  std::vector<KeyDescription> keys = keys_of(kTitleFields);
  for (const KeyDescription& key : keys_of(kRootFields)) keys.push_back(key);
  return keys;
}

}  // namespace

// Problems are gathered over the whole run instead of stopping at the first, so one reading can
// report several. The steps depend on each other and must keep their order.
FlexDesignFileResult read_flex_design(Document& document, const AircraftCatalogue& catalogue,
                                      std::span<const std::string_view> extra_tables) {
  // Text that could not be parsed has no root to read from, so its problems are returned at once.
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const Section root = document.root();
  FlexRunInputs run;
  // One pass fills two records: the title and units go into the run itself, the design keys into
  // run.inputs.
  read_top_level(root, std::span<const Field<FlexRunInputs>>(kTitleFields), run,
                 std::span<const Field<FlexInputs>>(kRootFields), run.inputs, kRootTables,
                 extra_tables);

  run.file_aircraft = read_file_aircraft(root, catalogue);
  // A working copy, because the caller's catalogue is const and the file's own aircraft have to be
  // known by name too. The mix is read against this copy, and so only after the derivation. With
  // 30 loaded types, the first aircraft defined in the file is type 31.
  AircraftCatalogue names = catalogue;
  run.derived_types =
      derive_file_aircraft<AircraftType>(root, run.file_aircraft, names, derived_flex_type);
  const design_file::MixOfFile mix = read_traffic_mix(root, names, kLoadRule);
  run.inputs.traffic = mix.traffic;
  run.light = mix.light_aircraft;

  check_subgrade(root, run.inputs);
  read_subbases(root, run);
  // A light design has a fixed section, so base_course is refused and base_item cleared; any other
  // design must name its base course.
  if (run.light) {
    root.refuse("base_course", std::string(kInLightDesign) + ": its section is fixed");
    run.inputs.base_item = 0;
  } else {
    root.require("base_course", root.line(), "the base course material, P-209 or P-208");
  }
  read_optional_results(root, run);

  // The last point at which a design can be rejected. No partly filled inputs leave the function,
  // and the completion below can rely on a mix that was accepted.
  if (document.has_problems()) return {std::nullopt, document.problems()};
  // Must be set before the completion, which looks in it for degree_days.
  run.given = document.given();
  // Takes the extended names, since a mix type may be an aircraft of the file, whose number lies
  // beyond the end of the loaded catalogue.
  complete_flex_run_inputs(names, run);
  return {run, {}};
}

// Expects an accepted mix with at least one entry, a catalogue that includes the file's own
// aircraft, and run.given already filled.
void complete_flex_run_inputs(const AircraftCatalogue& catalogue, FlexRunInputs& run) {
  FlexInputs& inputs = run.inputs;
  const TrafficMix& traffic = inputs.traffic;
  // Mix entries and type numbers count from 1 but the catalogue vector from 0, so type 1 is
  // element 0. Two or more entries give the mixed label even if they name the same aircraft.
  inputs.design_aircraft_label =
      traffic.mix_count >= 2
          ? padded("MIXED AIRCRAFT", kDesignAircraftLabelWidth)
          : padded(catalogue[static_cast<std::size_t>(traffic.mix[1].mix_type - 1)].name,
                   kAircraftNameWidth) +
                std::string(18, ' ');
  // Cleared first, so the depth is 0 when no frost data are given.
  inputs.frost_penetration = 0.0f;
  // The file gives both or neither (one alone is a problem of the file).
  const bool frost_data_given = run.given.contains("degree_days");
  // The lookup runs only when the data are given, so their absence does not count as a failure. A
  // depth outside the table does not reject the design either; it only sets the flag.
  run.frost_lookup_failed = frost_data_given && !look_up_frost_penetration(inputs).found;
}

// The derived types follow the loaded ones, in agreement with the type numbers that the mix
// received during reading. Using the loaded catalogue alone would leave those numbers without an
// entry.
Catalogue design_catalogue(const Catalogue& loaded, const FlexRunInputs& run) {
  return with_types(loaded, run.derived_types);
}

design_file::AircraftCatalogue flex_catalogue(const Catalogue& loaded) {
  return aircraft_catalogue_of(loaded);
}

// Differs from the text version below only in its source. Neither passes extra tables, so a caller
// with tables of its own calls read_flex_design directly.
FlexDesignFileResult read_flex_design_file(const std::string& path,
                                           const AircraftCatalogue& catalogue) {
  return read_design_file(path, [&](Document& d) { return read_flex_design(d, catalogue); });
}

FlexDesignFileResult read_flex_design_text(std::string_view text,
                                           const AircraftCatalogue& catalogue) {
  return read_design_text(text, [&](Document& d) { return read_flex_design(d, catalogue); });
}

// Built from the same key tables that the reading uses, so a range or help text changed there
// changes here too. The stabilized keys are listed by hand because their materials and factors are
// declared apart; a new key there must be added here and to the known names in read_stabilized.
std::vector<SectionReference> flex_design_file_sections() {
  return {{
      {"Top level",
       "The project title and the subgrade. A traffic mix of the light aircraft alone is a "
       "light-aircraft design: it takes the title, frost_code, subgrade_cbr, degree_days and "
       "dry_density only.",
       root_keys()},
      {"[[aircraft]]", kFileAircraftDoc, file_aircraft_keys()},
      {"[[mix]]", kTrafficMixDoc, traffic_mix_keys(kLoadRule)},
      {"[[subbase]]",
       "Up to 3 subbases, the first on the subgrade, the last under the base; none for a "
       "pavement without subbases.",
       keys_of(kSubbaseFields)},
      {"[stabilized]",
       "Optional: the thicknesses of a stabilized base and subbase, added to the report.",
       {kBaseMaterialKey, kStabilizedFactorFields[0].key, kSubbaseMaterialKey,
        kStabilizedFactorFields[1].key}},
      {"[compaction]",
       "Optional: the compaction requirements of the subgrade, added to the report.",
       keys_of(kCompactionFields)},
      {"[swelling]", "Optional: the treatment of a swelling subgrade, added to the report.",
       keys_of(kSwellingFields)},
  }};
}

std::string flex_design_file_reference() {
  return reference_markdown(flex_design_file_sections());
}

}  // namespace pave::flex
