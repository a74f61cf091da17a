// Axis ranges and ticks.
#include "common/drawing/axis_ticks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "common/drawing/svg_document.hpp"

namespace pave::chart {

namespace {

// Tolerance for values that land on a tick up to rounding.
constexpr double tolerance = 1e-9;

// The least distance between neighbouring labelled ticks: labels side by side keep
// a gap between them, labels one above the other most of a line. A linear axis keeps
// its labels further apart than that, so that a few round values are labelled and
// the unlabelled grid lines between them give the finer reading.
double needed_spacing(AxisScale scale, const AxisLayout& layout, const std::string& a,
                      const std::string& b) {
  const bool linear = scale == AxisScale::linear;
  if (layout.horizontal) {
    const double half_widths =
        (svg::text_width(a, layout.font_size) + svg::text_width(b, layout.font_size)) / 2;
    return std::max(half_widths + layout.font_size, (linear ? 6.0 : 2.5) * layout.font_size);
  }
  return (linear ? 4.5 : 1.8) * layout.font_size;
}

bool labels_fit(AxisScale scale, const AxisRange& range, const std::vector<AxisTick>& ticks,
                const AxisLayout& layout) {
  const AxisTick* previous = nullptr;
  for (const AxisTick& t : ticks) {
    if (t.label.empty()) continue;
    if (previous != nullptr) {
      const double distance =
          (axis_fraction(scale, range, t.value) - axis_fraction(scale, range, previous->value)) *
          layout.length;
      if (distance < needed_spacing(scale, layout, previous->label, t.label)) return false;
    }
    previous = &t;
  }
  return true;
}

std::size_t label_count(const std::vector<AxisTick>& ticks) {
  return std::size_t(std::count_if(ticks.begin(), ticks.end(),
                                   [](const AxisTick& t) { return !t.label.empty(); }));
}

// A range around data of a single value.
AxisRange widened(AxisScale scale, AxisRange data) {
  if (data.high > data.low) return data;
  const double v = data.low;
  if (scale == AxisScale::logarithmic) return {v / 2, v * 2};
  const double d = v == 0 ? 1.0 : std::fabs(v) * 0.1;
  return {v - d, v + d};
}

// ---- Linear axes -------------------------------------------------------------------

struct Step {
  double size;
  double minor;  // the step of the unlabelled grid lines
  int decimals;
};

// The steps 1, 2, 2.5 and 5 times 10^e, from e = first_exponent upwards.
Step linear_step(int first_exponent, int index) {
  static constexpr std::array<double, 4> mantissas = {1, 2, 2.5, 5};
  const int exponent = first_exponent + index / 4;
  const double m = mantissas[std::size_t(index % 4)];
  const int decimals = std::max(0, -exponent + (m == 2.5 ? 1 : 0));
  // Grid lines between the labelled ticks: fifths of a step of 1, 2.5 or 5, quarters
  // of a step of 2.
  const double minor = m == 2 ? 0.5 : m / 5;
  return {m * std::pow(10.0, exponent), minor * std::pow(10.0, exponent), decimals};
}

std::vector<AxisTick> linear_ticks_of(const AxisRange& range, const Step& step) {
  std::vector<AxisTick> ticks;
  const double first_minor = std::ceil(range.low / step.minor - tolerance);
  const double last_minor = std::floor(range.high / step.minor + tolerance);
  const double per_step = std::round(step.size / step.minor);
  for (double k = first_minor; k <= last_minor; ++k) {
    const double v = k * step.minor;
    if (std::fmod(k, per_step) == 0) {
      ticks.push_back({v, tick_label(v, step.decimals), true});
    } else {
      ticks.push_back({v, "", false});
    }
  }
  return ticks;
}

AxisTicks linear_axis(std::optional<AxisRange> data, std::optional<AxisRange> given,
                      const AxisLayout& layout) {
  const AxisRange span_of = given ? *given : widened(AxisScale::linear, data.value_or(AxisRange{}));
  const double span = span_of.high - span_of.low;
  const int first_exponent = int(std::floor(std::log10(span / 100)));
  for (int i = 0;; ++i) {
    const Step step = linear_step(first_exponent, i);
    AxisRange range = span_of;
    if (!given) {
      range.low = std::floor(span_of.low / step.size + tolerance) * step.size;
      range.high = std::ceil(span_of.high / step.size - tolerance) * step.size;
    }
    std::vector<AxisTick> ticks = linear_ticks_of(range, step);
    if (step.size >= range.high - range.low ||
        labels_fit(AxisScale::linear, range, ticks, layout)) {
      return {range, ticks};
    }
  }
}

// ---- Logarithmic axes --------------------------------------------------------------

// Mantissas of the labelled ticks, densest first; 1.5 carries one more decimal.
const std::vector<std::vector<double>>& label_sets() {
  static const std::vector<std::vector<double>> sets = {
      {1, 1.5, 2, 3, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6, 8}, {1, 2, 3, 5}, {1, 2, 5}, {1, 3}, {1}};
  return sets;
}

// Above this many powers of ten only the powers themselves get grid lines.
constexpr int most_decades_with_subticks = 8;

int exponent_of(double v) {
  return int(std::floor(std::log10(v) + tolerance));
}

bool within(const AxisRange& range, double v) {
  return v >= range.low * (1 - tolerance) && v <= range.high * (1 + tolerance);
}

// The ticks of one set of labelled mantissas; powers of ten are labelled only when
// their exponent is a multiple of `decade_step`.
std::vector<AxisTick> log_ticks_of(const AxisRange& range, const std::vector<double>& labelled,
                                   int decade_step) {
  const int e0 = exponent_of(range.low);
  const int e1 = exponent_of(range.high);
  const bool subticks = e1 - e0 <= most_decades_with_subticks;
  std::vector<AxisTick> ticks;
  for (int e = e0; e <= e1; ++e) {
    std::vector<double> mantissas = {1};
    if (subticks) {
      mantissas = {1, 2, 3, 4, 5, 6, 7, 8, 9};
      if (std::find(labelled.begin(), labelled.end(), 1.5) != labelled.end()) {
        mantissas.insert(mantissas.begin() + 1, 1.5);
      }
    }
    for (double m : mantissas) {
      const double v = m * std::pow(10.0, e);
      if (!within(range, v)) continue;
      const bool is_labelled = std::find(labelled.begin(), labelled.end(), m) != labelled.end() &&
                               (m != 1 || e % decade_step == 0);
      const int decimals = std::max(0, -e + (m == 1.5 ? 1 : 0));
      ticks.push_back({v, is_labelled ? tick_label(v, decimals) : "", is_labelled || m == 1});
    }
  }
  return ticks;
}

AxisTicks log_axis(std::optional<AxisRange> data, std::optional<AxisRange> given,
                   const AxisLayout& layout) {
  AxisRange range;
  if (given) {
    range = *given;
  } else if (!data) {
    range = {1, 10};
  } else {
    const AxisRange d = widened(AxisScale::logarithmic, *data);
    const double low_power = std::pow(10.0, exponent_of(d.low));
    const double high_power = std::pow(10.0, exponent_of(d.high));
    range.low = std::floor(d.low / low_power + tolerance) * low_power;
    range.high = std::ceil(d.high / high_power - tolerance) * high_power;
  }
  // The densest set of mantissas whose labels fit; past the powers of ten alone,
  // every second, fifth, tenth ... power.
  const auto& sets = label_sets();
  std::vector<AxisTick> ticks;
  for (const auto& set : sets) {
    ticks = log_ticks_of(range, set, 1);
    if (label_count(ticks) < 2 && &set == &sets.front()) break;  // too short for decades
    if (labels_fit(AxisScale::logarithmic, range, ticks, layout)) return {range, ticks};
  }
  if (label_count(ticks) >= 2) {
    for (int decade_step : {2, 5, 10, 20, 50, 100}) {
      ticks = log_ticks_of(range, {1}, decade_step);
      if (labels_fit(AxisScale::logarithmic, range, ticks, layout)) return {range, ticks};
    }
    return {range, ticks};
  }
  // A range too short for two labelled mantissas: linear steps, placed logarithmically.
  AxisTicks linear = linear_axis(std::nullopt, range, layout);
  return {range, linear.ticks};
}

}  // namespace

std::string tick_label(double value, int decimals) {
  char buffer[64];
  const double rounded = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  const std::string digits(buffer, result.ptr);
  const bool negative = digits[0] == '-';
  const std::size_t start = negative ? 1 : 0;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  std::string out = negative ? "-" : "";
  for (std::size_t i = start; i < point; ++i) {
    out += digits[i];
    const std::size_t left = point - i - 1;
    if (left > 0 && left % 3 == 0 && point - start >= 4) out += ',';
  }
  return out + digits.substr(point);
}

double axis_fraction(AxisScale scale, const AxisRange& range, double value) {
  if (scale == AxisScale::logarithmic) {
    return (std::log10(value) - std::log10(range.low)) /
           (std::log10(range.high) - std::log10(range.low));
  }
  return (value - range.low) / (range.high - range.low);
}

AxisTicks axis_ticks(AxisScale scale, std::optional<AxisRange> data, std::optional<AxisRange> given,
                     const AxisLayout& layout) {
  if (scale == AxisScale::logarithmic) return log_axis(data, given, layout);
  return linear_axis(data, given, layout);
}

}  // namespace pave::chart
