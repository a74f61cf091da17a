/*
 * Walks the sections of the key reference and turns each into a JSON object with its heading,
 * split into name and kind, and an array of its keys. Each key pairs finished texts, from the
 * functions that also word the problem messages, with the raw bounds, length or choices behind
 * them.
 */
#include "common/files/design_file_keys_json.hpp"

#include <cmath>
#include <string>

namespace pave::design_file {

namespace {

// The section's name and kind from its heading: "Top level", "[steel]", "[[mix]]".
std::pair<std::string, std::string> section_name_and_kind(std::string_view heading) {
  // The double brackets must be tested first, since "[[mix]]" also passes the single-bracket test
  // below and would become a table named "[mix]".
  if (heading.starts_with("[[") && heading.ends_with("]]")) {
    return {std::string(heading.substr(2, heading.size() - 4)), "array"};
  }
  if (heading.starts_with("[") && heading.ends_with("]")) {
    return {std::string(heading.substr(1, heading.size() - 2)), "table"};
  }
  return {"", "top"};
}

std::string_view default_kind(Default::Kind kind) {
  switch (kind) {
    case Default::Kind::required:
      return "required";
    case Default::Kind::value:
      return "value";
    case Default::Kind::rule:
      return "rule";
  }
  return "";
}

Json key_json(const KeyDescription& key) {
  const bool number = key.kind == ValueKind::real || key.kind == ValueKind::integer;
  // type_name gives "string" for a choice key too, so the kind is named here to tell it from free
  // text.
  Json item{{"name", key.name},
            {"type", key.kind == ValueKind::choice ? "choice" : type_name(key.kind)},
            {"unit", key.unit},
            {"accepted", accepted_text(key)},
            {"requirement", requirement_text(key)}};
  if (number) {
    // JSON has no number for infinity, so a missing member means no bound: above(0) gives lower 0
    // with lower_open true, and no upper.
    if (std::isfinite(key.range.lower)) {
      item["lower"] = key.range.lower;
      item["lower_open"] = key.range.lower_open;
    }
    if (std::isfinite(key.range.upper)) {
      item["upper"] = key.range.upper;
      item["upper_open"] = key.range.upper_open;
    }
  }
  if (key.kind == ValueKind::text && key.max_length > 0) item["max_length"] = key.max_length;
  if (key.kind == ValueKind::choice) {
    Json choices = Json::array();
    for (const Choice& choice : key.choices) choices.push_back(choice.text);
    item["choices"] = choices;
  }
  // The text is present for all three kinds, and for a rule it is the only place the rule is told.
  Json missing{{"kind", default_kind(key.missing.kind)}, {"text", default_text(key)}};
  if (key.missing.kind == Default::Kind::value) {
    if (number) {
      missing["value"] = key.missing.number;
    } else {
      missing["value"] = key.missing.text;
    }
  }
  item["default"] = missing;
  item["doc"] = key.doc;
  return item;
}

}  // namespace

Json key_table_json(std::span<const SectionReference> sections) {
  Json list = Json::array();
  for (const SectionReference& section : sections) {
    const auto [name, kind] = section_name_and_kind(section.heading);
    Json keys = Json::array();
    for (const KeyDescription& key : section.keys) keys.push_back(key_json(key));
    list.push_back(Json{{"name", name},
                        {"kind", kind},
                        {"heading", section.heading},
                        {"doc", section.doc},
                        {"keys", keys}});
  }
  return Json{{"sections", list}};
}

}  // namespace pave::design_file
