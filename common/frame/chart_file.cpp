#include "common/frame/chart_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pave::chart_file {

namespace {

using namespace pave::design_file;

KeyDescription choice_of(std::string_view name, std::span<const Choice> choices,
                         std::string_view fallback) {
  KeyDescription key;
  key.name = name;
  key.kind = ValueKind::choice;
  key.choices = choices;
  key.missing = value(fallback);
  return key;
}

// A number of the [chart] table in the unit of its input, so that an SI file gives
// it in the SI unit.
KeyDescription number_key(std::string_view name, Range range, const ChartInput& input) {
  KeyDescription key;
  key.name = name;
  key.kind = ValueKind::real;
  key.unit = input.unit;
  key.range = range;
  key.missing = rule("");
  return key;
}

// Step i of a range, before the float of its text is taken.
double step_value(double from, double step, int64_t i) {
  return from + static_cast<double>(i) * step;
}

float float_of_step(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return decimal_value(text);
}

bool valid_range(double from, double to, double step) {
  return std::isfinite(from) && std::isfinite(to) && std::isfinite(step) && step > 0 && to >= from;
}

// Whether step i of the range is one of its values: within a millionth of a step
// of `to`, and its float not above `last`. True up to the range's last value and
// false after it, as step_value and float_of_step never fall when i rises.
bool within_range(double from, double to, double step, float last, int64_t i) {
  const double value = step_value(from, step, i);
  return value <= to + step * 1e-6 && float_of_step(value) <= last;
}

// The values of the swept input `input`: x_values, or x_from, x_to and x_step;
// the defaults when `use_defaults` and none of them is given.
std::optional<std::vector<float>> swept_values(const Section& chart, const ChartInput& input,
                                               std::string_view prefix, bool use_defaults,
                                               std::string_view from_text, std::string_view to_text,
                                               std::string_view step_text) {
  const std::string list = std::string(prefix) + "_values";
  const std::string from = std::string(prefix) + "_from";
  const std::string to = std::string(prefix) + "_to";
  const std::string step = std::string(prefix) + "_step";
  const bool range_given = chart.has(from) || chart.has(to) || chart.has(step);
  if (chart.has(list)) {
    for (const std::string& key : {from, to, step}) {
      chart.refuse(key, "together with " + list);
    }
    const auto wrong_count = [&](std::size_t size) {
      chart.problem(list, "must hold 1 to " + std::to_string(kMaxPoints) + " values, found " +
                              std::to_string(size));
      return std::nullopt;
    };
    // A list too long is refused from its length, before its values are read.
    const std::optional<std::size_t> size = chart.array_size(list);
    if (size && *size > kMaxPoints) return wrong_count(*size);
    const std::optional<std::vector<Value>> values =
        chart.read_list(number_key(list, input.range, input));
    if (!values) return std::nullopt;
    if (values->empty()) return wrong_count(0);
    std::vector<float> result;
    for (const Value& v : *values) result.push_back(v.real);
    return result;
  }
  if (!range_given) {
    if (!use_defaults) {
      chart.require(list, chart.line(),
                    "the values of " + std::string(input.key) + ": " + list + ", or " + from +
                        ", " + to + " and " + step);
      return std::nullopt;
    }
    return range_values(std::strtod(std::string(from_text).c_str(), nullptr),
                        std::strtod(std::string(to_text).c_str(), nullptr),
                        std::strtod(std::string(step_text).c_str(), nullptr),
                        decimal_value(to_text));
  }
  const std::optional<Value> low = chart.read(number_key(from, input.range, input));
  const std::optional<Value> high = chart.read(number_key(to, input.range, input));
  const std::optional<Value> size = chart.read(number_key(step, above(0), input));
  for (const std::string& key : {from, to, step}) {
    chart.require(key, chart.line(), "a range needs " + from + ", " + to + " and " + step);
  }
  if (!low || !high || !size) return std::nullopt;
  // The numbers as the file's values hold them (1_000 is 1000, 0x10 is 16).
  const double a = low->number;
  const double b = high->number;
  const double d = size->number;
  if (b < a) {
    chart.problem(to, "must not be below " + from + " (" + low->text + "), found " + high->text);
    return std::nullopt;
  }
  // Counted before any value is computed: a step too small to move x_from in double
  // arithmetic gives x_from again and again (1e-30 without end).
  const std::size_t count = range_size(a, b, d, high->real);
  if (count > kMaxPoints) {
    chart.problem(step,
                  "gives more than " + std::to_string(kMaxPoints) + " points, found " + size->text);
    return std::nullopt;
  }
  // A range whose first value, stored as the design stores it, is already past x_to
  // gives nothing to draw.
  if (count == 0) {
    chart.problem(to, "gives no points from " + from + " = " + low->text + ", found " + high->text);
    return std::nullopt;
  }
  // A step below the resolution of the stored values gives the same point again.
  std::vector<float> values = range_values(a, b, d, high->real);
  if (std::adjacent_find(values.begin(), values.end()) != values.end()) {
    chart.problem(step,
                  "is too small: the values of the range repeat as the design stores them "
                  "(to about 7 digits), found " +
                      size->text);
    return std::nullopt;
  }
  return values;
}

}  // namespace

float decimal_value(std::string_view text) {
  return std::strtof(std::string(text).c_str(), nullptr);
}

std::vector<float> range_values(double from, double to, double step, float last) {
  std::vector<float> values;
  if (!valid_range(from, to, step)) return values;
  for (int64_t i = 0; within_range(from, to, step, last, i); ++i) {
    values.push_back(float_of_step(step_value(from, step, i)));
  }
  return values;
}

std::size_t range_size(double from, double to, double step, float last) {
  if (!valid_range(from, to, step) || !within_range(from, to, step, last, 0)) return 0;
  constexpr int64_t kLargest = int64_t{1} << 53;  // i exact as a double
  if (within_range(from, to, step, last, kLargest)) return static_cast<std::size_t>(kLargest) + 1;
  int64_t inside = 0;         // a step of the range
  int64_t beyond = kLargest;  // a step past its end
  while (beyond - inside > 1) {
    const int64_t middle = inside + (beyond - inside) / 2;
    if (within_range(from, to, step, last, middle)) {
      inside = middle;
    } else {
      beyond = middle;
    }
  }
  return static_cast<std::size_t>(inside) + 1;
}

std::optional<ChartRequest> read_chart_table(const Section& root,
                                             std::span<const ChartInput> inputs,
                                             std::span<const ChartResult> results,
                                             const ChartDefaults& defaults) {
  std::optional<Section> table = root.table("chart");
  if (!table) {
    if (root.has("chart")) return std::nullopt;  // not a table: reported
    root.require("chart", root.line(), "a chart file has a [chart] table (it may be empty)");
    return std::nullopt;
  }
  const Section& chart = *table;
  std::vector<Choice> input_choices;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    input_choices.push_back({inputs[i].key, static_cast<int32_t>(i)});
  }
  std::vector<Choice> result_choices;
  for (std::size_t i = 0; i < results.size(); ++i) {
    result_choices.push_back({results[i].key, static_cast<int32_t>(i)});
  }
  const std::optional<Value> x = chart.read(choice_of("x", input_choices, defaults.x));
  const std::optional<Value> series =
      chart.read(choice_of("series", input_choices, defaults.series));
  const std::optional<Value> y = chart.read(choice_of("y", result_choices, defaults.y));
  const std::string_view known[] = {"x",      "x_values", "x_from",        "x_to",
                                    "x_step", "series",   "series_values", "y"};
  chart.check_known(known);
  if (!x || !series || !y) return std::nullopt;
  if (x->integer == series->integer) {
    chart.problem("series", "must differ from x, found " + quote(series->text));
    return std::nullopt;
  }
  if (inputs[static_cast<std::size_t>(x->integer)].mix_entries) {
    chart.problem("x", "cannot be " + quote(x->text) + ", a series of curves");
    return std::nullopt;
  }
  const ChartResult& result = results[static_cast<std::size_t>(y->integer)];
  const bool thickness_swept = inputs[static_cast<std::size_t>(x->integer)].damage_thickness ||
                               inputs[static_cast<std::size_t>(series->integer)].damage_thickness;
  if (result.at_thickness && !thickness_swept) {
    chart.problem("y", quote(y->text) + " needs the thickness as x or series");
    return std::nullopt;
  }
  if (!result.at_thickness && thickness_swept) {
    chart.problem(inputs[static_cast<std::size_t>(x->integer)].damage_thickness ? "x" : "series",
                  "the thickness is swept for a cumulative damage factor (y = \"cdf\"), "
                  "found y = " +
                      quote(y->text));
    return std::nullopt;
  }
  const bool entries = inputs[static_cast<std::size_t>(series->integer)].mix_entries;
  if (entries && !result.at_thickness) {
    chart.problem("series",
                  quote(series->text) +
                      " draws the damage of each mix entry: it needs y = \"cdf\", found y = " +
                      quote(y->text));
    return std::nullopt;
  }
  ChartRequest request;
  request.x = static_cast<std::size_t>(x->integer);
  request.series = static_cast<std::size_t>(series->integer);
  request.y = static_cast<std::size_t>(y->integer);

  const std::optional<std::vector<float>> x_values =
      swept_values(chart, inputs[request.x], "x", x->text == defaults.x, defaults.x_from,
                   defaults.x_to, defaults.x_step);
  std::optional<std::vector<float>> series_values;
  if (entries) {
    chart.refuse("series_values", "with series = " + quote(series->text) +
                                      " (one curve per mix entry and one for the mix)");
    series_values.emplace();  // filled from the mix
  } else if (chart.has("series_values")) {
    // A list too long is refused from its length, before its values are read.
    const std::optional<std::size_t> size = chart.array_size("series_values");
    const std::optional<std::vector<Value>> values =
        size && *size > kMaxSeries
            ? std::nullopt
            : chart.read_list(number_key("series_values", inputs[request.series].range,
                                         inputs[request.series]));
    if ((size && *size > kMaxSeries) || (values && values->empty())) {
      chart.problem("series_values", "must hold 1 to " + std::to_string(kMaxSeries) +
                                         " values, found " + std::to_string(size.value_or(0)));
    } else if (values) {
      series_values.emplace();
      for (const Value& v : *values) series_values->push_back(v.real);
    }
  } else if (series->text == defaults.series) {
    series_values.emplace();
    for (const std::string_view text : defaults.series_values) {
      series_values->push_back(decimal_value(text));
    }
  } else {
    chart.require("series_values", chart.line(),
                  "the values of " + series->text + ", one curve per value");
  }
  if (!x_values || !series_values) return std::nullopt;
  request.x_values = *x_values;
  request.series_values = *series_values;
  return request;
}

void check_chart_mix(const design_file::Section& root, bool light_aircraft_design,
                     std::size_t mix_entries, bool whole_mix, design_file::ProblemList& problems) {
  if (light_aircraft_design) {
    problems.push_back({root.line_of("mix"), "mix",
                        "a chart is drawn for a regular design, not for the light aircraft"});
  } else if (mix_entries != 1 && !whole_mix) {
    problems.push_back({root.line_of("mix"), "mix",
                        "a chart is drawn for one aircraft, found " + std::to_string(mix_entries)});
  }
}

}  // namespace pave::chart_file
