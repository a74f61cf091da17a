#include "acnpcn/core/root_search.hpp"

#include <utility>

namespace pave::acn {

double find_root(const std::function<double(double)>& f, double low, double high) {
  double f_low = f(low);
  double f_high = f(high);
  if (f_low == 0.0) return low;
  if (f_high == 0.0) return high;
  if ((f_low > 0.0) == (f_high > 0.0)) return std::abs(f_low) < std::abs(f_high) ? low : high;
  const double tolerance = 1e-10 * std::abs(high - low);
  int side = 0;  // the end moved by the last step: -1 low, +1 high
  for (int step = 0; step < 200 && high - low > tolerance; ++step) {
    const double width = high - low;
    double x = (low * f_high - high * f_low) / (f_high - f_low);
    // A point too close to an end (a very curved f) takes the middle instead.
    if (!(x > low + 0.01 * width && x < high - 0.01 * width)) x = low + width / 2.0;
    const double fx = f(x);
    if (fx == 0.0) return x;
    if ((fx > 0.0) == (f_low > 0.0)) {
      low = x;
      f_low = fx;
      if (side == -1) f_high /= 2.0;
      side = -1;
    } else {
      high = x;
      f_high = fx;
      if (side == 1) f_low /= 2.0;
      side = 1;
    }
  }
  return (low + high) / 2.0;
}

}  // namespace pave::acn
