// Interpolation in a table of logarithms.
#include "common/core/log_table_lookup.hpp"

#include <cmath>
#include <cstddef>

namespace pave {

namespace {

// Axis entries and lookup arguments share this rounding to float, so an argument equal to an entry
// matches its stored logarithm exactly.
float log10f_of(float x) {
  return float(std::log10(double(x)));
}

}  // namespace

LogTable::LogTable(const std::vector<float>& log_axis, const std::vector<float>& linear_axis,
                   bool linear_descending, const std::vector<std::vector<float>>& values)
    : linear_axis_(linear_axis), linear_descending_(linear_descending) {
  for (float x : log_axis) log_axis_.push_back(log10f_of(x));
  for (const auto& row : values) {
    std::vector<float> logs;
    for (float z : row) logs.push_back(log10f_of(z));
    log_values_.push_back(logs);
  }
}

std::optional<float> LogTable::lookup(float log_argument, float linear_argument) const {
  const float l = log10f_of(log_argument);

  // Brackets: the first entry from the second on that reaches the argument.
  std::size_t i = 1;
  while (i < log_axis_.size() && !(log_axis_[i] >= l)) ++i;
  // A NaN argument also ends here, because the negated comparison keeps the search advancing.
  if (i == log_axis_.size()) return std::nullopt;
  std::size_t j = 1;
  if (linear_descending_) {
    while (j < linear_axis_.size() && !(linear_axis_[j] <= linear_argument)) ++j;
  } else {
    while (j < linear_axis_.size() && !(linear_axis_[j] >= linear_argument)) ++j;
  }
  if (j == linear_axis_.size()) return std::nullopt;

  // Negative when the argument lies below the first entry, which continues the first interval's
  // line downwards.
  const float t = (l - log_axis_[i - 1]) / (log_axis_[i] - log_axis_[i - 1]);
  const auto& z = log_values_;
  const float z1 = z[i - 1][j - 1] + t * (z[i][j - 1] - z[i - 1][j - 1]);
  const float z2 = z[i - 1][j] + t * (z[i][j] - z[i - 1][j]);
  // On a descending axis both differences change sign, so u still runs from 0 to 1 across the
  // interval.
  const float u = (linear_argument - linear_axis_[j - 1]) / (linear_axis_[j] - linear_axis_[j - 1]);
  // Halfway between values 10 and 1000 the exponent is 2, giving 100 and not the arithmetic mean
  // 505.
  const float exponent = z1 + u * (z2 - z1);
  return float(std::pow(10.0, double(exponent)));
}

}  // namespace pave
