#include "acnpcn/core/root_search.hpp"

namespace pave::acn {

double find_root(const std::function<double(double)>& f, double low, double high,
                 double tolerance) {
  return find_root(f, low, high, f(low), f(high), tolerance);
}

double find_root(const std::function<double(double)>& f, double low, double high, double f_low,
                 double f_high, double tolerance) {
  if (f_low == 0.0) return low;
  if (f_high == 0.0) return high;
  if ((f_low > 0.0) == (f_high > 0.0)) return std::abs(f_low) < std::abs(f_high) ? low : high;
  int moved = 0;  // the end moved by the last step: -1 low, +1 high
  double last = low;
  for (int step = 0; step < 200; ++step) {
    const double x = (low * f_high - high * f_low) / (f_high - f_low);
    const double fx = f(x);
    if (fx == 0.0 || std::abs(x - last) < tolerance * std::abs(x)) return x;
    last = x;
    // Illinois: an end that stays twice in a row has its value halved, so that the
    // next point falls on its side of the root and both ends close in.
    if ((fx > 0.0) == (f_low > 0.0)) {
      low = x;
      f_low = fx;
      if (moved == -1) f_high /= 2.0;
      moved = -1;
    } else {
      high = x;
      f_high = fx;
      if (moved == 1) f_low /= 2.0;
      moved = 1;
    }
  }
  return (low + high) / 2.0;
}

}  // namespace pave::acn
