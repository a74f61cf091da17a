#include "common/gear/interior_stress.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/gear/kelvin_functions.hpp"

namespace pave::catalogue {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kNodes = 16;  // Gauss-Legendre points on each side of an outline

struct Quadrature {
  std::array<double, kNodes> x{};  // nodes on [-1, 1]
  std::array<double, kNodes> w{};  // weights
};

// Gauss-Legendre nodes and weights: roots of P_n by Newton's method from the
// Chebyshev estimates.
Quadrature gauss_legendre() {
  Quadrature q;
  for (int i = 0; i < kNodes; ++i) {
    double x = std::cos(kPi * (i + 0.75) / (kNodes + 0.5));
    double derivative = 0.0;
    for (int step = 0; step < 100; ++step) {
      double p0 = 1.0, p1 = x;
      for (int n = 2; n <= kNodes; ++n) {
        const double p2 = ((2.0 * n - 1.0) * x * p1 - (n - 1.0) * p0) / n;
        p0 = p1;
        p1 = p2;
      }
      derivative = kNodes * (x * p1 - p0) / (x * x - 1.0);
      const double dx = p1 / derivative;
      x -= dx;
      if (std::abs(dx) < 1e-16) break;
    }
    q.x[static_cast<std::size_t>(i)] = x;
    q.w[static_cast<std::size_t>(i)] = 2.0 / ((1.0 - x * x) * derivative * derivative);
  }
  return q;
}

const Quadrature& quadrature() {
  static const Quadrature q = gauss_legendre();
  return q;
}

// A point of an outline and its tangent per unit of the side's parameter.
struct OutlinePoint {
  double u, v, du, dv;
};

// The closed radial integrals of the point-load moments from the point of interest
// out to x = rho / l: the radial moment's F_r and the tangential moment's F_t, per
// unit load and over 2 pi.
struct RadialIntegrals {
  double radial;
  double tangential;
};

RadialIntegrals radial_integrals(double x, double poisson) {
  const KeiValues k = kei_values(x);
  const double tail = (1.0 - poisson) * (k.kei + kPi / 4.0);
  return {(x * k.derivative - tail) / (2.0 * kPi),
          (poisson * x * k.derivative + tail) / (2.0 * kPi)};
}

// Adds the outline integral of one side, parameterised on [-1, 1] by `side`.
template <class Side>
void add_side(Side side, double u, double v, double l, double poisson, PlateMoments& m) {
  const Quadrature& q = quadrature();
  for (std::size_t i = 0; i < q.x.size(); ++i) {
    const OutlinePoint p = side(q.x[i]);
    const double du = p.u - u;
    const double dv = p.v - v;
    const double r2 = du * du + dv * dv;
    const double dtheta = (du * p.dv - dv * p.du) / r2 * q.w[i];
    const RadialIntegrals f = radial_integrals(std::sqrt(r2) / l, poisson);
    const double cos2 = du * du / r2;
    const double sin2 = dv * dv / r2;
    m.uu += (f.radial * cos2 + f.tangential * sin2) * dtheta;
    m.vv += (f.radial * sin2 + f.tangential * cos2) * dtheta;
    m.uv += (f.radial - f.tangential) * du * dv / r2 * dtheta;
  }
}

// The print whose centre is nearest to (u, v).
const TirePrint& nearest_print(const std::vector<TirePrint>& prints, double u, double v) {
  const TirePrint* nearest = &prints.front();
  double best = 0.0;
  for (const TirePrint& print : prints) {
    const double d = (print.u - u) * (print.u - u) + (print.v - v) * (print.v - v);
    if (&print == &prints.front() || d < best) {
      nearest = &print;
      best = d;
    }
  }
  return *nearest;
}

// True when (u, v) lies inside `print` by more than `margin` in.
bool inside(const TirePrint& print, double u, double v, double margin) {
  const double along = std::max(std::abs(u - print.u) - print.half_length, 0.0);
  const double across = v - print.v;
  return std::sqrt(along * along + across * across) < print.radius - margin;
}

}  // namespace

double TirePrint::area() const {
  return 4.0 * half_length * radius + kPi * radius * radius;
}

TirePrint chart_print(double area, double u, double v) {
  const double length = std::sqrt(area / kChartPrintAreaFactor);
  return {u, v, 0.2 * length, 0.3 * length};
}

TirePrint circular_print(double radius, double u, double v) {
  return {u, v, 0.0, radius};
}

double PlateMoments::principal() const {
  const double mean = (uu + vv) / 2.0;
  const double half_difference = (uu - vv) / 2.0;
  return mean + std::sqrt(half_difference * half_difference + uv * uv);
}

PlateMoments print_moments(const TirePrint& print, double load, double u, double v, double l,
                           double poisson) {
  // Counter-clockwise: the end disc ahead, the side at +v, the end disc behind, the
  // side at -v. Seen from a point outside, the angle runs back over the near part
  // of the outline, which subtracts the integral out to it.
  const double s = print.half_length;
  const double c = print.radius;
  PlateMoments m;
  auto arc = [&](double centre_u, double from) {
    return [=, &print](double t) {
      const double phi = from + (t + 1.0) * kPi / 2.0;
      const double rate = kPi / 2.0;
      return OutlinePoint{print.u + centre_u + c * std::cos(phi), print.v + c * std::sin(phi),
                          -c * std::sin(phi) * rate, c * std::cos(phi) * rate};
    };
  };
  add_side(arc(s, -kPi / 2.0), u, v, l, poisson, m);
  add_side(arc(-s, kPi / 2.0), u, v, l, poisson, m);
  if (s > 0.0) {
    auto straight = [&](double side_v, double direction) {
      return [=, &print](double t) {
        return OutlinePoint{print.u - direction * s * t, print.v + side_v, -direction * s, 0.0};
      };
    };
    add_side(straight(c, 1.0), u, v, l, poisson, m);
    add_side(straight(-c, -1.0), u, v, l, poisson, m);
  }
  const double scale = load / print.area() * l * l;
  m.uu *= scale;
  m.vv *= scale;
  m.uv *= scale;
  return m;
}

InteriorGear interior_gear(const AircraftModel& model) {
  InteriorGear gear;
  gear.wheel_load = model.wheel_load();
  for (const GearWheel& wheel : model.wheels()) {
    gear.prints.push_back(chart_print(model.contact_area(), wheel.u, wheel.v));
  }
  return gear;
}

InteriorStress largest_interior_moment(const InteriorGear& gear, double l, double poisson) {
  std::vector<std::array<double, 2>> points;
  for (std::size_t i = 0; i < gear.prints.size(); ++i) {
    points.push_back({gear.prints[i].u, gear.prints[i].v});
    for (std::size_t j = i + 1; j < gear.prints.size(); ++j) {
      points.push_back({(gear.prints[i].u + gear.prints[j].u) / 2.0,
                        (gear.prints[i].v + gear.prints[j].v) / 2.0});
    }
  }
  auto moment_at = [&](double u, double v) {
    PlateMoments sum;
    for (const TirePrint& print : gear.prints) {
      const PlateMoments m = print_moments(print, gear.wheel_load, u, v, l, poisson);
      sum.uu += m.uu;
      sum.vv += m.vv;
      sum.uv += m.uv;
    }
    return sum.principal();
  };
  InteriorStress largest;
  bool first = true;
  for (const auto& [u, v] : points) {
    const double moment = moment_at(u, v);
    if (first || moment > largest.moment) largest = {moment, u, v};
    first = false;
  }
  if (largest.moment <= 0.0 || gear.prints.empty()) return largest;
  // The largest moment near that point: compass steps along u and v, from a tenth
  // of the print's end radius, halved until they are below 0.05 in. The point stays
  // inside the print it starts in.
  const TirePrint& home = nearest_print(gear.prints, largest.u, largest.v);
  for (double step = home.radius / 10.0; step >= 0.05; step /= 2.0) {
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& [du, dv] :
           {std::array<double, 2>{step, 0.0}, {-step, 0.0}, {0.0, step}, {0.0, -step}}) {
        const double u = largest.u + du;
        const double v = largest.v + dv;
        if (!inside(home, u, v, step)) continue;
        const double moment = moment_at(u, v);
        if (moment > largest.moment) {
          largest = {moment, u, v};
          moved = true;
        }
      }
    }
  }
  return largest;
}

}  // namespace pave::catalogue
