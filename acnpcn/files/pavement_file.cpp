/*
 * Turns the TOML text of a pavement file into a Pavement with its traffic, or into the list of its
 * problems. read_pavement_file and read_pavement_text differ in their source alone: both hand the
 * parsed Document to read_pavement, which reads the top-level keys, adds the file's own aircraft
 * to a copy of the table, reads the mix against that longer table, and then checks the keys that
 * depend on the pavement type. Problems collect in the document, and a Pavement is built when
 * there are none. The field table also supplies the printed key reference, so reading and
 * reference share one source.
 */
#include "acnpcn/files/pavement_file.hpp"

#include <array>
#include <limits>

#include "common/files/design_file_aircraft.hpp"
#include "common/files/design_file_reference.hpp"
#include "common/files/design_file_traffic_mix.hpp"

namespace pave::acn {

namespace {

using namespace design_file;

// The top level as read, before it becomes a Pavement.
struct PavementKeys {
  std::string title;
  // Holds the number of a PavementType enumerator, as kTypes stores it; read_pavement casts it
  // back after the problem check.
  int32_t type = 0;
  float total_thickness = 0.0f;
  float subgrade_cbr = 0.0f;
  float slab_thickness = 0.0f;
  float k = 0.0f;
  float flexural_strength = 0.0f;
  float design_period = 0.0f;
};

constexpr std::array<Choice, 2> kTypes = {{
    {"flexible", static_cast<int32_t>(PavementType::flexible)},
    {"rigid", static_cast<int32_t>(PavementType::rigid)},
}};

// These texts state the condition in the field table; the check itself is made in read_pavement
// through require and refuse, once the type is known.
constexpr std::string_view kFlexibleOnly = "required for a flexible pavement";
constexpr std::string_view kRigidOnly = "required for a rigid pavement";

// One row per top-level key, with its unit, range, default and description. read_fields fills
// PavementKeys from it and pavement_file_reference prints it, so a change here alters both. A
// field that depends on the type carries a rule text in place of required().
constexpr std::array<Field<PavementKeys>, 8> kRootFields = {{
    text_key("title", &PavementKeys::title, 40, value(""),
             "name of the pavement, printed above the evaluation"),
    choice_key("type", &PavementKeys::type, kTypes, required(),
               "pavement type: flexible (evaluated by flexpave's CBR method) or rigid "
               "(by rigidpave's slab thickness routine)"),
    real_key("total_thickness", &PavementKeys::total_thickness, "in", above_up_to(0, 200),
             rule(kFlexibleOnly), "total thickness of the flexible pavement over the subgrade"),
    real_key("subgrade_cbr", &PavementKeys::subgrade_cbr, "CBR", above_up_to(0, 100),
             rule(kFlexibleOnly),
             "CBR of the subgrade; also its category: A 13 and more, B 8 to 13, C 4 to 8, D "
             "below 4"),
    real_key("slab_thickness", &PavementKeys::slab_thickness, "in", above_up_to(0, 60),
             rule(kRigidOnly), "thickness of the concrete slab"),
    real_key("k", &PavementKeys::k, "pci", above_up_to(0, 1000), rule(kRigidOnly),
             "modulus of subgrade reaction on top of the base; also the category of the "
             "subgrade: A 120 MN/m3 (442 pci) and more, B 60 to 120 MN/m3, C 25 to 60 MN/m3, "
             "D below 25 MN/m3 (92 pci)"),
    real_key("flexural_strength", &PavementKeys::flexural_strength, "psi", above_up_to(0, 2000),
             rule(kRigidOnly), "flexural strength of the concrete"),
    real_key("design_period", &PavementKeys::design_period, "years", above_up_to(0, 100), value(20),
             "years of traffic the pavement is evaluated for"),
}};

constexpr std::array<std::string_view, 2> kRootTables = {"aircraft", "mix"};

// The operating weights of a mix: as the design files accept loads, 10 % to 150 % of the
// table's gross weight. The light aircraft takes any load here, as a pavement of the
// light aircraft is refused on its own.
constexpr LoadRule kLoadRule{0.0f, std::numeric_limits<float>::max(),
                             "0 (the gross weight of the table), or 10 % to 150 % of it"};

PavementFileResult read_pavement(Document& document, const AircraftTable& aircraft_table) {
  // A text that did not parse returns its syntax problems alone, before any key is looked at.
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const Section root = document.root();
  // The members start at zero or empty and are trustworthy as input only after the has_problems
  // check below.
  PavementKeys keys;
  read_fields(root, kRootFields, keys, kRootTables);
  // The aircraft of the table, then those the file defines by their gear.
  AircraftTable table = aircraft_table;
  // This must come before mix_catalogue, so that a [[mix]] entry can name an aircraft defined in
  // the same file. The copy keeps the caller's table unchanged.
  add_file_aircraft(root, table);
  const AircraftCatalogue catalogue = mix_catalogue(table);
  const MixOfFile mix = read_traffic_mix(root, catalogue, kLoadRule);

  // The keys of a type are checked only when the type itself was given and read without a problem.
  // Otherwise keys.type does not tell which group is wanted, and the messages would demand keys
  // for a type the user never chose.
  if (root.has("type") && !root.has_problem("type")) {
    const bool flexible = keys.type == static_cast<int32_t>(PavementType::flexible);
    const std::string_view type_text = flexible ? "flexible" : "rigid";
    const int32_t line = root.line_of("type");
    const std::vector<std::string_view> flexible_keys = {"total_thickness", "subgrade_cbr"};
    const std::vector<std::string_view> rigid_keys = {"slab_thickness", "k", "flexural_strength"};
    // The chosen type's keys are demanded and the other group is refused. A rigid pavement with
    // total_thickness and without k gets two problems: k is needed, with the line of the type key,
    // and total_thickness is refused.
    for (const std::string_view key : flexible ? flexible_keys : rigid_keys) {
      root.require(key, line, std::string("the ") + std::string(type_text) + " pavement needs it");
    }
    for (const std::string_view key : flexible ? rigid_keys : flexible_keys) {
      root.refuse(key, std::string("for a ") + std::string(type_text) + " pavement");
    }
  }
  if (mix.light_aircraft) {
    // The problem is attached to the first [[mix]] entry and joins the others, so the user sees it
    // in the same run as the rest.
    const std::vector<Section> entries = root.array("mix");
    entries.front().problem("aircraft",
                            "the light aircraft is designed without departures; a PCN is "
                            "evaluated for aircraft with their departures");
  }
  // This is the gate for the conversion: the cast of the type and the table indexes below rely on
  // a file without problems.
  if (document.has_problems()) return {std::nullopt, document.problems()};

  PavementFile file;
  file.title = keys.title;
  Pavement& p = file.pavement;
  p.type = static_cast<PavementType>(keys.type);
  // One thickness serves both types: total thickness over the subgrade when flexible, slab
  // thickness when rigid. Code that reads it has to look at the type first.
  p.thickness = p.type == PavementType::flexible ? keys.total_thickness : keys.slab_thickness;
  p.subgrade_cbr = keys.subgrade_cbr;
  p.k = keys.k;
  p.flexural_strength = keys.flexural_strength;
  p.design_period = keys.design_period;
  // The mix counts from 1, so the loop runs up to and including mix_count. The aircraft number
  // mix_type counts from 1 as well: 3 is table.aircraft[2]. It must index the extended local table
  // that the catalogue was made from, since the caller's table lacks the aircraft of the file.
  for (int32_t i = 1; i <= mix.traffic.mix_count; ++i) {
    const MixEntry& entry = mix.traffic.mix[static_cast<std::size_t>(i)];
    const TableAircraft& aircraft = table.aircraft[static_cast<std::size_t>(entry.mix_type - 1)];
    p.traffic.push_back({aircraft.model, entry.mix_departures, entry.mix_design_load});
  }
  return {file, {}};
}

}  // namespace

PavementFileResult read_pavement_file(const std::string& path, const AircraftTable& table) {
  return read_design_file(path, [&](Document& d) { return read_pavement(d, table); });
}

PavementFileResult read_pavement_text(std::string_view text, const AircraftTable& table) {
  return read_design_text(text, [&](Document& d) { return read_pavement(d, table); });
}

std::string pavement_file_reference() {
  // The [[mix]] keys are read as the design files read them; what they mean here.
  std::vector<KeyDescription> mix_keys = traffic_mix_keys(kLoadRule);
  // The descriptions are replaced in a local copy of the design-file keys; names, units and ranges
  // stay as they came.
  for (KeyDescription& key : mix_keys) {
    if (key.name == "aircraft") {
      key.doc =
          "catalogue name of the aircraft (the cat_name column of the aircraft table, or the "
          "name of an [[aircraft]] of the file), letter case included";
    } else if (key.name == "load") {
      key.doc =
          "the weight the aircraft operates at: its ACN at that weight is compared with "
          "the PCN; 0 also takes the table's gross load";
    } else if (key.name == "departures") {
      // This marks the key as required in the printed reference; read_pavement does not use this
      // list.
      key.missing = required();
    }
  }
  const std::array<SectionReference, 3> sections = {{
      {"Top level",
       "The pavement: its type, and the keys of that type (total_thickness and subgrade_cbr "
       "for a flexible pavement, slab_thickness, k and flexural_strength for a rigid one).",
       keys_of(kRootFields)},
      {"[[aircraft]]",
       "Optional: aircraft defined by their gear, as in design files, used in [[mix]] by name "
       "after the aircraft of the table; each has the ACN its row of the table would have.",
       file_aircraft_keys()},
      {"[[mix]]",
       "The traffic: one table per aircraft of the aircraft table or of the file, named by "
       "its catalogue name, 1 to 50 of them; "
       "the light aircraft has no place here.",
       mix_keys},
  }};
  return reference_markdown(sections);
}

}  // namespace pave::acn
