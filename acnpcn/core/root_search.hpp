// The root of a monotone function on a bracketing interval: the thickness at which
// a gear's stress reaches the working stress, the load at which a pavement's
// thickness is reached.
#pragma once

#include <cmath>
#include <functional>

namespace pave::acn {

// The x in [low, high] where `f(x)` = 0, for f monotone with f(low) and f(high) of
// opposite signs (or one of them 0), to a relative width of 1e-10 of the interval:
// regula falsi with the Illinois modification, falling back to halving when a step
// gains too little. With no change of sign the end where |f| is smaller is returned.
double find_root(const std::function<double(double)>& f, double low, double high);

}  // namespace pave::acn
