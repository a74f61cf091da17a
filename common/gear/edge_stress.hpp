// Edge stress of a concrete slab under an aircraft gear: a thin elastic plate on a
// dense-liquid (Winkler) foundation, semi-infinite with one free edge, loaded by
// uniformly loaded circular tire prints. The result is the largest bending stress
// along the free edge, as the dimensionless sigma h^2 / P (P = load on the gear).
//
// Method. Lengths are measured in radii of relative stiffness l = (D / k)^(1/4),
// so the plate equation reads  laplacian^2 w + w = q / k.  A Fourier transform along
// the edge turns it into an ordinary differential equation across the slab, solved
// exactly: the infinite-plate solution of the loads plus the two decaying free-plate
// modes that cancel the bending moment and the Kirchhoff shear at the edge. The
// transform of a circular print against the decaying modes has the closed form
// 2 pi c J1(c kappa) / kappa with kappa^2 = -i, so no quadrature across the slab is
// needed. The edge moment is then the inverse transform, evaluated by the
// trapezoidal rule (spectrally accurate for this smooth, decaying integrand), and its
// maximum along the edge is found by a grid search refined by golden sections.
#pragma once

#include <vector>

namespace pave::catalogue {

// One wheel of a gear, in inches: centre position (x along the edge, y into the
// slab) and the load share of the wheel (the shares of a gear add up to 1).
struct PlateWheel {
  double x = 0.0;
  double y = 0.0;
  double share = 1.0;
};

struct EdgeStressResult {
  double stress_factor = 0.0;  // sigma h^2 / P at the most stressed edge point
  double edge_position = 0.0;  // x of that point, inches
};

// Largest edge stress factor sigma h^2 / P for wheels of contact radius
// `contact_radius` (in) on a slab of radius of relative stiffness `l` (in) with
// Poisson's ratio `poisson`. Every wheel must lie wholly on the slab (y >= radius).
EdgeStressResult edge_stress_factor(const std::vector<PlateWheel>& wheels, double contact_radius,
                                    double l, double poisson);

// Westergaard's 1948 formula for the edge stress of one circular load tangent to the
// free edge, as sigma h^2 / P:
//   3 (1 + mu) / (pi (3 + mu)) [ln(E h^3 / (100 k a^4)) + 1.84 - 4 mu / 3
//                               + (1 - mu) / 2 + 1.18 (1 + 2 mu) a / l]
// with E h^3 / k = 12 (1 - mu^2) l^4.
double westergaard_edge_factor(double contact_radius, double l, double poisson);

}  // namespace pave::catalogue
