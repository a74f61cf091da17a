/*
 * Reads a rigid pavement design from a design file and turns it into the inputs that the dialogue
 * would otherwise collect. Constant tables describe each key with its range, default and help
 * text; they drive both the reading and the reference text, so the two stay in step.
 * read_rigid_design fills a RigidRunInputs from them, checks the rules between keys, and gathers
 * problems in the document instead of stopping at the first. Only a document without problems
 * reaches complete_rigid_run_inputs, which derives the values no key holds.
 */
#include "rigidpave/files/design_file.hpp"

#include <algorithm>
#include <array>

#include "common/core/text_fields.hpp"
#include "common/files/design_file_reference.hpp"
#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/core/steel_and_joints.hpp"
#include "rigidpave/files/derived_aircraft.hpp"

namespace pave::rigid {

namespace {

using namespace pave::design_file;

constexpr std::array<Choice, 2> kGearOrientations = {{
    enum_choice("parallel", GearOrientation::parallel),
    enum_choice("angled", GearOrientation::angled),
}};
// GranularBaseType::none is not offered as a choice: a file expresses it by leaving the granular
// base out, and check_foundation then sets it.
constexpr std::array<Choice, 2> kGranularBaseTypes = {{
    enum_choice("crushed", GranularBaseType::crushed),
    enum_choice("uncrushed", GranularBaseType::uncrushed),
}};

// The loads of a mix: the light aircraft up to the heaviest the light-aircraft design
// takes.
constexpr LoadRule kLoadRule{0.0f, kLightAircraftMaxLoad,
                             "0 (the gross load), or 10 % to 150 % of the catalogue gross "
                             "load; LIGHT AC 10 % of its gross load to 30000"};

// Kept apart from kRootFields because a Field is tied to the structure it writes to: these go to
// the run, those to its RigidInputs. It also lets the light-aircraft design refuse the others and
// keep the title and units.
constexpr std::array<Field<RigidRunInputs>, 2> kTitleFields = {{
    title_key(&RigidRunInputs::project_title),
    units_key<&RigidRunInputs::units>(),
}};

// Ranges and defaults stand with each key, but conditions between keys appear here only as words.
// They are enforced in check_foundation and read_rigid_design, so a changed rule text needs the
// matching change there.
constexpr std::array<Field<RigidInputs>, 12> kRootFields = {{
    enum_choice_key<&RigidInputs::design_option>(
        "gear_orientation", kGearOrientations, value("parallel"),
        "gear of the controlling aircraft to the joints: parallel (standard design) "
        "or angled (optional design, for a mix with a dual-tandem aircraft)"),
    integer_key("frost_code", &RigidInputs::frost_code, from_to(0, 4), value(0),
                "0: the design uses the modulus of subgrade reaction; 1 to 4: frost group "
                "FG-1 to FG-4, the design uses the frost index of reaction of the non-frost "
                "base (reduced subgrade strength)"),
    real_key("degree_days", &RigidInputs::degree_days, "degree days", kDegreeDaysRange,
             rule("required with frost codes 1 to 4; else 0"),
             "air freezing index, for the depth of frost penetration; given together with "
             "dry_density, which means frost is considered"),
    real_key("dry_density", &RigidInputs::dry_density, "lb/cu ft", kDryDensityRange,
             rule("required with frost codes 1 to 4; else 0"),
             "dry density of the subgrade, for the depth of frost penetration; given "
             "together with degree_days"),
    real_key("subgrade_k", &RigidInputs::subgrade_k, "pci", kSubgradeKRange,
             rule("required with frost code 0; not given with 1 to 4"),
             "modulus of subgrade reaction"),
    real_key("nonfrost_base_thickness", &RigidInputs::nonfrost_base_thickness, "in", from_to(0, 48),
             value(0),
             "non-frost base under the slab, for the frost index of reaction (less than 4 "
             "in counts as 4); frost codes 1 to 4 only"),
    real_key("granular_base_thickness", &RigidInputs::granular_base_thickness, "in", from_to(0, 48),
             value(0), "granular base, 0 for none; frost code 0 only"),
    enum_choice_key<&RigidInputs::granular_base_type>(
        "granular_base_type", kGranularBaseTypes,
        rule("required with a granular base; not given without"),
        "granular base material: crushed or uncrushed"),
    real_key("stabilized_base_thickness", &RigidInputs::stabilized_base_thickness, "in",
             from_to(0, 24), value(0),
             "stabilized subbase (cement stabilized P-304, bituminous stabilized P-201), 0 "
             "for none; counted as crushed base of twice its thickness when over 1 in"),
    real_key("flexural_strength", &RigidInputs::new_concrete_strength, "psi",
             kFlexuralStrengthRange, rule("required; not given in a light-aircraft design"),
             "flexural strength of the new concrete (of the overlay in an overlay design)"),
    real_key("elastic_modulus", &RigidInputs::elastic_modulus, "psi", from_to(1000000, 10000000),
             value(4000000), "modulus of elasticity of the concrete"),
    real_key("poissons_ratio", &RigidInputs::poissons_ratio, "", from_to(0.05, 0.45), value(0.15),
             "Poisson's ratio of the concrete"),
}};

// The tables a design file may hold at its top level; a caller of read_rigid_design can add its
// own through extra_tables.
constexpr std::array<std::string_view, 5> kRootTables = {"aircraft", "mix", "steel", "overlay",
                                                         "light_aircraft"};

// Each key is required, but only once the table is present: the table as a whole is optional and
// its presence is what selects the overlay design.
constexpr std::array<Field<RigidInputs>, 4> kOverlayFields = {{
    real_key("existing_slab_thickness", &RigidInputs::base_slab_thickness, "in", from_to(4, 36),
             required(), "thickness of the existing slab"),
    real_key("existing_flexural_strength", &RigidInputs::base_slab_strength, "psi",
             kFlexuralStrengthRange, required(), "flexural strength of the existing slab"),
    real_key("condition_index_rigid", &RigidInputs::cond_index_rigid, "", from_to(0, 1), required(),
             "condition of the existing slab for a rigid overlay: 1.00 little or no "
             "structural cracking, 0.75 initial cracking, 0.35 progressive cracking"),
    real_key("condition_index_flexible", &RigidInputs::cond_index_flexible, "", from_to(0, 1),
             required(),
             "condition of the existing slab for a flexible overlay: 1.00 some closely "
             "spaced cracking, 0.75 numerous cracks and severe spalling"),
}};

// The rows 1..6 of the steel table: type and yield strength (psi).
constexpr std::array<Choice, 6> kSteelChoices = {{
    {"A-615 40000", 1},
    {"A-616 50000", 2},
    {"A-616 60000", 3},
    {"A-615 60000", 4},
    {"A-185 65000", 5},
    {"A-497 70000", 6},
}};

// Exactly one of the two must be given. A single field cannot express that, so read_steel checks
// it after both are read.
constexpr std::array<Field<RigidInputs>, 2> kSteelFields = {{
    real_key("area", &RigidInputs::steel_area_input, "sq in per ft", above_up_to(0, 2),
             rule("area or slab_length"), "amount of steel per foot of slab"),
    real_key("slab_length", &RigidInputs::slab_length_input, "ft", above_up_to(2, 100),
             rule("area or slab_length"),
             "desired slab length between transverse joints (75 ft at most are used)"),
}};

// The type is stored in the run as a row number, not in RigidInputs, which holds only the working
// stress that read_steel looks up from it.
constexpr std::array<Field<RigidRunInputs>, 1> kSteelTypeFields = {{
    choice_key("type", &RigidRunInputs::steel_type, kSteelChoices, required(),
               "type of steel and its yield strength in psi, which fix the working stress"),
}};

// Several classifications share one number, because the light-aircraft design distinguishes only
// four soil groups; GM, GC and SW all give 3.
constexpr std::array<Choice, 9> kSoilClassifications = {{
    {"GW", 1},
    {"GP", 2},
    {"GM", 3},
    {"GC", 3},
    {"SW", 3},
    {"CH", 4},
    {"MH", 4},
    {"OH", 4},
    {"OL", 4},
}};
constexpr std::array<Choice, 2> kDrainages = {{{"good", 1}, {"poor", 2}}};

// The soil conditions of a light-aircraft design, which the dialogue's soil screen
// takes as one answer 1..16: the soil group (1 GW, 2 GP, 3 GM, GC or SW, 4 CH, MH, OH
// or OL), the drainage (1 good, 2 poor) and the frost.
constexpr std::array<KeyDescription, 3> kLightAircraftKeys = {{
    choice_key<LightInputs>("soil_classification", nullptr, kSoilClassifications, required(),
                            "subgrade soil classification")
        .key,
    choice_key<LightInputs>("drainage", nullptr, kDrainages, required(), "drainage of the subgrade")
        .key,
    boolean_key<LightInputs>("frost", nullptr, required(),
                             "true when the subgrade is subject to frost")
        .key,
}};

constexpr std::string_view kInLightDesign = "in a light-aircraft design";

std::string frost_code_text(int32_t code) {
  return "frost code " + std::to_string(code);
}

// Mix entries and aircraft type numbers count from 1, while this catalogue counts from 0: mix_type
// 5 is catalogue[4]. An entry without a valid type is skipped, which also keeps the index from
// falling below 0.
bool has_dual_tandem(const TrafficMix& traffic, const AircraftCatalogue& catalogue) {
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    const int32_t type = traffic.mix[static_cast<std::size_t>(i)].mix_type;
    if (type > 0 && catalogue[static_cast<std::size_t>(type - 1)].gear_type == 3) return true;
  }
  return false;
}

// Frost data, subgrade reaction and bases, by the frost code.
void check_foundation(const Section& root, RigidInputs& design) {
  // One of the two keys is enough to mark frost as considered; that its partner is there too is
  // checked below on both branches.
  const bool frost_data = root.has("degree_days") || root.has("dry_density");
  design.frost_considered = frost_data;
  // With an unreadable frost code the rules below would be judged by a code the user did not write
  // and would add misleading messages.
  if (root.has_problem("frost_code")) return;
  const int32_t code = design.frost_code;
  // Messages about a missing key point to this line, since the frost code is what makes the key
  // necessary.
  const int32_t line = root.line_of("frost_code");
  if (code > 0) {
    for (const std::string_view key : {"degree_days", "dry_density"}) {
      root.require(key, line, frost_code_text(code) + " computes the depth of frost penetration");
    }
    root.refuse("subgrade_k", "with " + frost_code_text(code) +
                                  ": the frost index of reaction of the non-frost base "
                                  "takes its place");
    // Refusing a key only records a problem. The value may already have been read into the design,
    // so it is reset as well, here and for the other refused keys of this function.
    design.subgrade_k = 0.0f;
    for (const std::string_view key : {"granular_base_thickness", "granular_base_type"}) {
      root.refuse(key, "with " + frost_code_text(code) + ": a frost design has a non-frost base");
    }
    design.granular_base_thickness = 0.0f;
    design.granular_base_type = GranularBaseType::none;
    return;
  }
  root.require("subgrade_k", line,
               "the design with frost code 0 uses the modulus of "
               "subgrade reaction");
  root.refuse("nonfrost_base_thickness", "with frost code 0: it serves the frost groups");
  design.nonfrost_base_thickness = 0.0f;
  // Frost data is allowed with code 0, but only as a pair: the depth of frost penetration is then
  // looked up while the design still uses subgrade_k.
  require_frost_data_together(root);
  // A thickness that could not be read says nothing about whether there is a base, so the type is
  // then neither required nor refused.
  if (!root.has_problem("granular_base_thickness")) {
    if (design.granular_base_thickness > 0.0f) {
      root.require("granular_base_type", root.line_of("granular_base_thickness"),
                   "the type of the granular base");
    } else {
      root.refuse("granular_base_type", "without a granular base");
      design.granular_base_type = GranularBaseType::none;
    }
  }
}

void read_steel(const Section& steel, RigidRunInputs& run) {
  RigidInputs& input = run.inputs;
  // Two passes over one table, because the area and length go to RigidInputs and the type to the
  // run.
  read_values(steel, std::span<const Field<RigidInputs>>(kSteelFields), input);
  read_values(steel, std::span<const Field<RigidRunInputs>>(kSteelTypeFields), run);
  const std::string_view known[] = {kSteelFields[0].key.name, kSteelFields[1].key.name,
                                    kSteelTypeFields[0].key.name};
  // The unknown-key check comes after both passes and needs the names from both field tables; with
  // one of them left out, a valid key would be reported as unknown.
  steel.check_known(known);
  if (steel.has("area") && steel.has("slab_length")) {
    steel.problem("slab_length", "not used with an area: give the area or the slab length");
  } else if (!steel.has("area") && !steel.has("slab_length")) {
    // With neither key present there is no key line to point to, so the message takes the line of
    // the table itself.
    steel.problem_at(steel.line(), "area",
                     "missing: the steel is given by its area or by the slab length");
  }
  // Guards the lookup when no type was read. The choices number the rows of kSteelTypes, so "A-616
  // 60000" takes the working stress of row 3; the two tables must keep the same order.
  if (run.steel_type > 0) {
    input.steel_working_stress =
        kSteelTypes[static_cast<std::size_t>(run.steel_type)].working_stress;
  }
}

void read_light_aircraft(const Section& root, RigidRunInputs& run) {
  // Every foundation and concrete key is refused, even where its value equals the default, since
  // the light-aircraft design would ignore it.
  for (const Field<RigidInputs>& field : kRootFields) root.refuse(field.key.name, kInLightDesign);
  for (const std::string_view table : {"steel", "overlay"}) root.refuse(table, kInLightDesign);
  // The design takes its traffic mix alone.
  RigidInputs inputs;
  // read_top_level has already stored values in run.inputs. Starting from a fresh RigidInputs
  // drops them, and the traffic has to be copied before the assignment overwrites it.
  inputs.traffic = run.inputs.traffic;
  run.inputs = inputs;
  root.require("light_aircraft", root.line(), "the soil conditions of the light-aircraft design");
  const std::optional<Section> section = root.table("light_aircraft");
  // The missing table has been reported by the line above, so there is nothing further to read.
  if (!section) return;
  // The indexes follow the order of kLightAircraftKeys; reordering that table means changing these
  // three reads too.
  const std::optional<Value> soil = section->read(kLightAircraftKeys[0]);
  const std::optional<Value> drainage = section->read(kLightAircraftKeys[1]);
  const std::optional<Value> frost = section->read(kLightAircraftKeys[2]);
  std::vector<std::string_view> known;
  for (const KeyDescription& key : kLightAircraftKeys) known.push_back(key.name);
  section->check_known(known);
  if (soil && drainage && frost) {
    // Packs the three answers into 1 to 16: four numbers per soil group, two per drainage, the
    // even one with frost. GM with poor drainage and frost gives 2 * 4 + 1 * 2 + 2 = 12; GW with
    // good drainage and no frost gives 1.
    run.light_inputs.light_soil_condition =
        (soil->integer - 1) * 4 + (drainage->integer - 1) * 2 + (frost->boolean ? 2 : 1);
  }
}

std::vector<KeyDescription> root_keys() {
  // Title and units come first, then the design keys, which sets their order in the reference.
  std::vector<KeyDescription> keys = keys_of(kTitleFields);
  for (const KeyDescription& key : keys_of(kRootFields)) keys.push_back(key);
  return keys;
}

std::vector<KeyDescription> steel_keys() {
  std::vector<KeyDescription> keys = keys_of(kSteelFields);
  keys.push_back(kSteelTypeFields[0].key);
  return keys;
}

}  // namespace

RigidDesignFileResult read_rigid_design(Document& document, const AircraftCatalogue& catalogue,
                                        std::span<const std::string_view> extra_tables) {
  // A document that did not parse has no sections to check, so its syntax problems are returned
  // alone.
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const Section root = document.root();
  RigidRunInputs run;
  RigidInputs& inputs = run.inputs;
  read_top_level(root, std::span<const Field<RigidRunInputs>>(kTitleFields), run,
                 std::span<const Field<RigidInputs>>(kRootFields), inputs, kRootTables,
                 extra_tables);

  run.file_aircraft = read_file_aircraft(root, catalogue);
  // A working copy that also takes the aircraft defined in the file. They have to be derived
  // before the mix is read, so that a [[mix]] table can name them; the caller's catalogue stays
  // unchanged.
  AircraftCatalogue names = catalogue;
  run.derived_types =
      derive_file_aircraft<AircraftType>(root, run.file_aircraft, names, derived_rigid_type);
  const design_file::MixOfFile mix = read_traffic_mix(root, names, kLoadRule);
  inputs.traffic = mix.traffic;
  // Decided by the mix, not by the [light_aircraft] table, which is then either required or
  // refused.
  run.light = mix.light_aircraft;

  if (run.light) {
    read_light_aircraft(root, run);
  } else {
    root.refuse("light_aircraft", "without the light aircraft in the mix");
    // Only dual-tandem gear carries its own angled coefficients; for other gears they equal the
    // parallel ones, so the option would change nothing. The search uses `names`, because a type
    // number may belong to an aircraft of the file.
    if (inputs.design_option == GearOrientation::angled &&
        !has_dual_tandem(inputs.traffic, names)) {
      root.problem("gear_orientation", "\"angled\" needs a dual-tandem aircraft in the mix");
    }
    check_foundation(root, inputs);
    root.require("flexural_strength", root.line(), "the flexural strength of the new concrete");
    // New pavement is the assumption until an [overlay] table is found.
    inputs.pavement_type = PavementType::new_pavement;
    if (const std::optional<Section> overlay = root.table("overlay")) {
      read_fields(*overlay, kOverlayFields, inputs);
      inputs.pavement_type = PavementType::overlay;
    }
    if (const std::optional<Section> steel = root.table("steel")) read_steel(*steel, run);
  }

  // Tested only after all sections are read, so that one run reports the problems of the whole
  // file. No partly valid design is returned.
  if (document.has_problems()) return {std::nullopt, document.problems()};
  run.given = document.given();
  // Runs last, because the derived values depend on inputs that the checks above may have reset.
  complete_rigid_run_inputs(run);
  return {run, {}};
}

void complete_rigid_run_inputs(RigidRunInputs& run) {
  RigidInputs& inputs = run.inputs;
  inputs.design_aircraft_label = padded("SELECTED AIRCRAFT", kDesignAircraftLabelWidth);
  if (run.light) {
    // The light aircraft stands alone in its mix, so entry 1, the first one in use, holds its
    // load. The frost values below do not apply to this design.
    run.light_inputs.light_subbase_required = light_subbase_needed(
        run.light_inputs.light_soil_condition, inputs.traffic.mix[1].mix_design_load);
    return;
  }
  // As a design file enters them: a lookup that fails leaves the depth at 0.
  inputs.frost_penetration = 0.0f;
  // The lookup runs only when frost is considered, so a design without frost data is not marked as
  // a failed lookup.
  run.frost_lookup_failed = inputs.frost_considered && !look_up_frost_penetration(inputs).found;
  // Cleared first, so that frost code 0 leaves no index of reaction in force and a repeated call
  // does not keep an old one.
  inputs.frost_index_of_reaction = 0.0f;
  inputs.frost_index_in_force = false;
  if (inputs.frost_code >= 1 && inputs.frost_code <= 4) {
    // For a design read from a file subgrade_k is 0 here, since check_foundation refuses it with
    // frost codes 1 to 4; the code and the non-frost base determine the result.
    inputs.frost_index_of_reaction = frost_index_of_reaction(
        inputs.frost_code, inputs.nonfrost_base_thickness, inputs.subgrade_k);
    inputs.frost_index_in_force = true;
  }
}

// A mix may refer to aircraft defined in the design file, so the design has to run on this
// catalogue rather than on `loaded` alone.
Catalogue design_catalogue(const Catalogue& loaded, const RigidRunInputs& run) {
  return with_types(loaded, run.derived_types);
}

design_file::AircraftCatalogue rigid_catalogue(const Catalogue& loaded) {
  return aircraft_catalogue_of(loaded);
}

// The file and the text variant differ only in where the document comes from. Both hand it to
// read_rigid_design without extra tables, so the same content meets the same checks.
RigidDesignFileResult read_rigid_design_file(const std::string& path,
                                             const AircraftCatalogue& catalogue) {
  return read_design_file(path, [&](Document& d) { return read_rigid_design(d, catalogue); });
}

RigidDesignFileResult read_rigid_design_text(std::string_view text,
                                             const AircraftCatalogue& catalogue) {
  return read_design_text(text, [&](Document& d) { return read_rigid_design(d, catalogue); });
}

// The keys are taken from the tables the reader itself uses, so a new key in them appears in the
// reference too. The descriptions of the sections are written by hand and must be kept in line
// with the checks.
std::vector<SectionReference> rigid_design_file_sections() {
  return {{
      {"Top level",
       "The project title, the foundation and the concrete. Frost is considered when "
       "degree_days and dry_density are given. A traffic mix of the light aircraft alone is "
       "a light-aircraft design: it takes the title and the [light_aircraft] table only.",
       root_keys()},
      {"[[aircraft]]", kFileAircraftDoc, file_aircraft_keys()},
      {"[[mix]]",
       "The traffic mix: one table per aircraft, 1 to 50 of them, in the order of the "
       "equivalent departures table. The same aircraft may be given more than once. The load "
       "of the light aircraft is at most 30000 lb.",
       traffic_mix_keys(kLoadRule)},
      {"[steel]",
       "Optional: steel reinforcement, given by its area or by the desired slab length; "
       "without it the slabs have no steel.",
       steel_keys()},
      {"[overlay]", "Optional: the existing slab; with it the design is an overlay design.",
       keys_of(kOverlayFields)},
      {"[light_aircraft]",
       "The soil conditions of a light-aircraft design (required there, not given "
       "otherwise).",
       {kLightAircraftKeys.begin(), kLightAircraftKeys.end()}},
  }};
}

std::string rigid_design_file_reference() {
  return reference_markdown(rigid_design_file_sections());
}

}  // namespace pave::rigid
