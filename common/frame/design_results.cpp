/*
 * Builds the parts of a run's results that need no calculation: the document around a program's
 * JSON, the list of checks, and the wording of a note and of a drawing's title. The functions keep
 * no state and work only on their arguments.
 */
#include "common/frame/design_results.hpp"

#include "common/core/printable_text.hpp"
#include "common/core/text_fields.hpp"
#include "common/version.hpp"

namespace pave::frame {

Json results_document(std::string_view program, const std::string& catalogue_path, Json inputs,
                      std::optional<Json> derived, Json results,
                      const std::vector<std::string>& notes) {
  // JSON text is Unicode, while a file path may hold other bytes, hence the escaping of the path.
  Json json{{"program", program},
            {"version", kVersion},
            {"catalogue", utf8_or_escaped(catalogue_path)},
            {"inputs", std::move(inputs)}};
  // The derived values sit inside the inputs, so `inputs` has to be a JSON object; without them
  // the key is absent, not null.
  if (derived) json["inputs"]["derived"] = std::move(*derived);
  json["results"] = std::move(results);
  json["notes"] = notes;
  return json;
}

Json checks_json(const DesignChecks& checks) {
  // Made an array at once, so that no checks give [] and not null.
  Json list = Json::array();
  for (const DesignCheck& check : checks) {
    list.push_back(Json{{"id", check.id}, {"passed", check.passed}, {"message", check.message}});
  }
  return list;
}

// std::to_string writes six decimals: a last value of 12.5 reads "12.500000 in".
std::string not_closed_note(std::string_view iteration, std::string_view what, float last) {
  return "the " + std::string(iteration) + " " + std::string(what) +
         " did not close; the last value, " + std::to_string(last) + " in, is used";
}

std::vector<std::string> section_title_lines(std::string_view heading,
                                             std::string_view design_aircraft_label,
                                             std::string_view project_title,
                                             const std::string& catalogue_path) {
  return {std::string(heading) + ", " + trimmed_right(design_aircraft_label),
          trimmed_right(project_title), "Catalogue " + catalogue_path};
}

}  // namespace pave::frame
