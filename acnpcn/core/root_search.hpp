// The root of a monotone function on a bracketing interval: the thickness at which
// a gear's stress reaches the working stress, the load at which a pavement's
// thickness is reached.
#pragma once

#include <cmath>
#include <functional>

namespace pave::acn {

// The x in [low, high] where `f(x)` = 0, for f monotone with f(low) and f(high) of
// opposite signs (or one of them 0), until a step moves x by less than
// `tolerance` |x|: regula falsi with the Illinois modification. With no change of
// sign the end where |f| is smaller is returned.
double find_root(const std::function<double(double)>& f, double low, double high,
                 double tolerance = 1e-10);

// The same with f(low) and f(high) known.
double find_root(const std::function<double(double)>& f, double low, double high, double f_low,
                 double f_high, double tolerance);

}  // namespace pave::acn
