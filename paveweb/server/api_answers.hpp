// The answers of the web API, as pure functions of a served program and a request
// body: the aircraft of its catalogue, the key tables of its design files, the
// outputs of a design file and of a chart file. Each answer is an HTTP status and a
// JSON body; the server only sends them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/files/design_file_reader.hpp"
#include "common/files/json_results.hpp"
#include "common/frame/program.hpp"
#include "common/frame/run_record.hpp"

namespace pave::web {

// A program with the catalogue its design files are read against, loaded once at
// start and only read afterwards, by any number of requests at once.
struct ServedProgram {
  const frame::Program* program = nullptr;
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  // The catalogue as the run block of a design names it (file name, digest, sample);
  // each design adds its own date.
  frame::RunRecord record;
};

struct ApiAnswer {
  int status = 200;
  std::string body;  // JSON text
};

inline constexpr int kUnprocessable = 422;  // a design or chart file with problems

// 200 {"program", "catalogue", "aircraft": [{"name", "code", "gross_load_lb",
// "gear_type", "gear", "main_gear_wheels", "main_gear_load_fraction",
// "pass_to_coverage_ratio"}]}: the catalogue in file order.
ApiAnswer aircraft_answer(const ServedProgram& served);

// 200 {"program", "sections": [...]}: the key tables of the design file
// (design_file_keys_json.hpp).
ApiAnswer keys_answer(const ServedProgram& served);

// The design of the design file `text`: 200 {"results", "printed_report",
// "disk_report", "html_report", "section_svg", "notes"}, where results is the JSON of
// --json, the reports are the bytes of standard output and of --report, section_svg
// is the drawing of --section-svg (null when the section cannot be drawn; a note says
// why) and notes are the notes of standard error; or 422 {"problems": [{"line",
// "key", "problem"}]}.
ApiAnswer design_answer(const ServedProgram& served, std::string_view text);

// The chart of the chart file `text`: 200 {"svg", "csv"}, the bytes of --svg and
// --csv; or 422 {"problems": [...]}.
ApiAnswer chart_answer(const ServedProgram& served, std::string_view text);

// JSON text in one line, the body of an answer; text that is not UTF-8 is written as
// --json writes it.
std::string body_text(const Json& json);

// {"problems": [{"line", "key", "problem"}]}.
Json problems_json(const design_file::ProblemList& problems);

// {"error": text}, the body of a refused request.
std::string error_body(std::string_view text);

// The name of a gear type: "single", "dual", "dual tandem", "other".
std::string_view gear_name(int32_t gear_type);

}  // namespace pave::web
