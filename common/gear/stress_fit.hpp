// Stress coefficients a, b, c of the edge-stress equation
//   sigma h^2 / P = a + b ln l + c (ln l)^2
// fitted by least squares in ln l (relative deviations) to the plate solution of
// the gear at a free edge, over a range of radii of relative stiffness l.
#pragma once

#include <array>
#include <vector>

#include "common/gear/gear_model.hpp"

namespace pave::catalogue {

struct StressCoefficients {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double at(double l) const;  // a + b ln l + c (ln l)^2
};

struct StressFit {
  StressCoefficients coefficients;     // as written to the file (rounded to 6 decimals)
  std::vector<double> l;               // radii of relative stiffness of the fit, in
  std::vector<double> stress;          // plate solution sigma h^2 / P at each l
  double max_relative_residual = 0.0;  // largest |fit / plate - 1| over the points
  double rms_relative_residual = 0.0;
};

// Least-squares quadratic in ln l through (l_i, s_i), minimising the relative
// deviations; the coefficients are rounded to 6 decimals before the residuals are
// computed, so the residuals are those of the numbers in the file.
StressFit fit_stress_curve(const std::vector<double>& l, const std::vector<double>& stress);

// Radii of relative stiffness of the fit: 13 values from 20 to 80 inches, evenly
// spaced in ln l.
std::vector<double> fit_radii();

inline constexpr double kConcretePoisson = 0.15;  // the programs' default
inline constexpr int kRotationStepDegrees = 10;

// sigma h^2 / P of the gear (P = load on one gear) with the direction of travel
// turned by `degrees` from the edge (0 = parallel to the edge), the wheel nearest to
// the edge tangent to it.
double gear_edge_stress(const AircraftModel& model, double l, double degrees);

// The largest gear_edge_stress over the turns 0 to 90 degrees (10-degree steps, the
// best refined by golden sections): the gear rotated with respect to the joint.
// `best_degrees` receives the turn that gives it.
double rotated_gear_edge_stress(const AircraftModel& model, double l, double* best_degrees);

struct RigidFits {
  StressFit parallel;  // orientation 1
  StressFit rotated;   // orientation 2 (dual-tandem and larger gears; else = parallel)
  std::vector<double> rotation_degrees;  // the worst turn at each l (orientation 2)
};

RigidFits fit_rigid_coefficients(const AircraftModel& model);

// True for gears that carry the second (rotated) coefficient set in the rigid file.
bool has_rotated_orientation(const AircraftModel& model);

}  // namespace pave::catalogue
