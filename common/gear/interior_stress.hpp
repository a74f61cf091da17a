// Bending of a concrete slab under loads in its interior: a thin elastic plate of
// infinite extent on a dense-liquid (Winkler) foundation, Westergaard's interior
// case, solved exactly for uniformly loaded tire prints.
//
// Method. A point load P at distance r gives, with x = r / l (l the radius of
// relative stiffness), the radial and tangential bending moments
//   M_r = P / (2 pi) [ker x - (1 - nu) kei'(x) / x]
//   M_t = P / (2 pi) [nu ker x + (1 - nu) kei'(x) / x]
// from w = -P l^2 / (2 pi D) kei(x). Their integrals over the distance from the
// point of interest are closed: the integral of x ker x is x kei'(x), that of
// kei'(x) is kei(x). So the moment of a uniformly loaded print is the integral of
// those closed forms around the print's outline, taken by Gauss-Legendre
// quadrature on each of its arcs and straight sides. Positive moments stretch the
// bottom of the slab; the stress there is 6 M / h^2.
#pragma once

#include <vector>

#include "common/gear/gear_model.hpp"

namespace pave::catalogue {

// A tire print of the shape of the classic interior-load influence charts: a
// rectangle 0.4 L long and 0.6 L wide with a half disc of radius 0.3 L on each short
// side, L = sqrt(area / 0.5227) along the direction of travel (u). A print of
// length 0 is a disc of radius `radius`.
struct TirePrint {
  double u = 0.0;            // centre, in, along the direction of travel
  double v = 0.0;            // centre, in, across it
  double half_length = 0.0;  // in: half the straight sides (0.2 L)
  double radius = 0.0;       // in: radius of the end discs (0.3 L)
  double area() const;       // sq in
};

// The print of the influence charts for a tire of `area` sq in centred at (u, v).
TirePrint chart_print(double area, double u, double v);
// A circular print of radius `radius` in centred at (u, v).
TirePrint circular_print(double radius, double u, double v);

inline constexpr double kChartPrintAreaFactor = 0.5227;  // area / L^2 of the chart print

// Bending moments per unit width at a point, in the gear's axes (lb in / in when
// the loads are in lb).
struct PlateMoments {
  double uu = 0.0;           // bending about the v axis: stress along the direction of travel
  double vv = 0.0;           // stress across it
  double uv = 0.0;           // twisting moment
  double principal() const;  // the largest bending moment over every direction
};

// The moments at (u, v) of a load `load` (lb) spread evenly over `print`, on a slab
// of radius of relative stiffness `l` (in) and Poisson's ratio `poisson`. The point
// must not lie on the outline of the print.
PlateMoments print_moments(const TirePrint& print, double load, double u, double v, double l,
                           double poisson);

// The wheels of a gear on the slab: each print carries `wheel_load` lb.
struct InteriorGear {
  std::vector<TirePrint> prints;
  double wheel_load = 0.0;  // lb
};

// The gear of `model` with chart prints of its tire contact area at its wheel
// centres.
InteriorGear interior_gear(const AircraftModel& model);

struct InteriorStress {
  double moment = 0.0;  // lb in / in, the largest principal moment found
  double u = 0.0;       // in, where it is found
  double v = 0.0;
};

// The largest principal moment under the gear: the largest over each print centre
// and the point halfway between every two prints, then, when that point lies in a
// print, moved by compass steps along u and v within the print to the largest
// moment near it (under a dual gear the worst point lies a little inward of the
// wheel centres).
InteriorStress largest_interior_moment(const InteriorGear& gear, double l, double poisson);

}  // namespace pave::catalogue
