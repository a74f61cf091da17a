// Logarithmic table lookup: a fixed table of values over two arguments, interpolated
// linearly in the logarithm of one argument and linearly in the other, on the
// logarithm of the value. The bracket search of each argument starts at the second
// entry, so an argument below the first entry is extrapolated from the first
// interval; an argument beyond the last entry fails.
#pragma once

#include <optional>
#include <vector>

namespace pave {

class LogTable {
 public:
  // log_axis: the entries of the argument interpolated in logarithms, ascending.
  // linear_axis: the entries of the argument interpolated linearly, ascending or
  // (linear_descending) descending. values[k][l]: the table value at log-axis
  // entry k and linear-axis entry l, all greater than 0. The axis entries and the
  // values are kept as their base-10 logarithms, computed once here.
  LogTable(const std::vector<float>& log_axis, const std::vector<float>& linear_axis,
           bool linear_descending, const std::vector<std::vector<float>>& values);

  // The interpolated value, or nothing when an argument lies beyond the last entry
  // of its axis (above it, or below it on a descending axis). log_argument must be
  // greater than 0.
  std::optional<float> lookup(float log_argument, float linear_argument) const;

 private:
  std::vector<float> log_axis_;     // log10 of the entries
  std::vector<float> linear_axis_;  // the entries as they stand
  bool linear_descending_;
  std::vector<std::vector<float>> log_values_;  // log10 of the values
};

}  // namespace pave
