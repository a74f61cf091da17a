/*
 * Builds the JSON answers of the web API from a served program: its aircraft catalogue, its
 * design-file keys, a design run and a chart. The design and chart answers pass the request text
 * to the frame functions, which return either outputs, sent with status 200, or nothing, in which
 * case the collected problems are sent with kUnprocessable. The served program is taken as const,
 * and whatever changes for one request is kept in local copies.
 */
#include "paveweb/server/api_answers.hpp"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "common/files/design_file_keys_json.hpp"
#include "common/frame/design_outputs.hpp"

namespace pave::web {

std::string body_text(const Json& json) {
  // Indent -1 gives compact text on one line, and false keeps non-ASCII characters as UTF-8. The
  // replace handler substitutes invalid UTF-8 bytes; the default handler would throw on them, for
  // instance when a problem quotes a malformed request.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string_view gear_name(int32_t gear_type) {
  switch (gear_type) {
    case 1:
      return "single";
    case 2:
      return "dual";
    case 3:
      return "dual tandem";
    default:
      return "other";
  }
}

// Keeps the problems in the order they were found. An empty list still gives a "problems" array.
Json problems_json(const design_file::ProblemList& problems) {
  Json list = Json::array();
  for (const design_file::Problem& problem : problems) {
    list.push_back(
        Json{{"line", problem.line}, {"key", problem.key}, {"problem", problem.problem}});
  }
  return Json{{"problems", list}};
}

std::string error_body(std::string_view text) {
  return body_text(Json{{"error", text}});
}

ApiAnswer aircraft_answer(const ServedProgram& served) {
  Json list = Json::array();
  for (const CatalogueEntry& entry : served.catalogue->aircraft()) {
    // Name and code are trimmed of their padding. The gear is given both as the catalogue number
    // and as a word, with "other" for types beyond 1 to 3.
    list.push_back(Json{{"name", trimmed(entry.aircraft_name)},
                        {"code", trimmed(entry.aircraft_code)},
                        {"gross_load_lb", entry.gross_load},
                        {"gear_type", entry.gear_type},
                        {"gear", gear_name(entry.gear_type)},
                        {"main_gear_wheels", entry.main_gear_wheels},
                        {"main_gear_load_fraction", entry.main_gear_load_fraction},
                        {"pass_to_coverage_ratio", entry.pass_to_coverage_ratio}});
  }
  return {200, body_text(Json{{"program", served.program->name},
                              {"catalogue", served.catalogue->path()},
                              {"aircraft", list}})};
}

ApiAnswer keys_answer(const ServedProgram& served) {
  Json keys = design_file::key_table_json(served.program->design_file_sections());
  Json answer{{"program", served.program->name}, {"sections", keys["sections"]}};
  return {200, body_text(answer)};
}

ApiAnswer design_answer(const ServedProgram& served, std::string_view text) {
  design_file::ProblemList problems;
  // The report pass writes no error line of its own on in-memory channels; any it
  // did write would be of no use to the page.
  std::ostringstream errors;
  // The date of this design: now, or SOURCE_DATE_EPOCH, as a design run takes it.
  frame::RunRecord record = served.record;
  const std::time_t now = std::time(nullptr);
  // Set on the local copy of the record, so each design gets its own date. The clock time is used
  // when run_time() yields no value.
  record.date = frame::run_time(std::getenv("SOURCE_DATE_EPOCH"), now)
                    .value_or(frame::iso8601_time(now, false));
  std::optional<frame::DesignOutputs> outputs =
      frame::design_outputs(*served.program, *served.catalogue, record, text, {}, problems, errors);
  if (!outputs) return {kUnprocessable, body_text(problems_json(problems))};
  // The outputs are moved into the answer, in this order: its texts are the bulk of it.
  Json answer = Json::object();
  answer["results"] = std::move(outputs->results);
  answer["printed_report"] = std::move(outputs->printed_report);
  answer["disk_report"] = std::move(outputs->disk_report);
  answer["html_report"] = std::move(outputs->html_report);
  // Set to null first, so the key is present and keeps its place even when the design has no
  // section drawing.
  answer["section_svg"] = nullptr;
  if (outputs->section_svg) answer["section_svg"] = std::move(*outputs->section_svg);
  answer["notes"] = std::move(outputs->notes);
  return {200, body_text(answer)};
}

ApiAnswer chart_answer(const ServedProgram& served, std::string_view text) {
  design_file::ProblemList problems;
  const std::optional<frame::ChartOutputs> outputs =
      frame::chart_outputs(*served.catalogue, text, problems);
  // Missing outputs mean the request could not be charted; the reasons are in problems.
  if (!outputs) return {kUnprocessable, body_text(problems_json(problems))};
  return {200, body_text(Json{{"svg", outputs->svg}, {"csv", outputs->csv}})};
}

}  // namespace pave::web
