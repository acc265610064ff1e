#include "ground_coupling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;
// Soil: ISO 13370's values for soil of unknown kind (2.0 W/m·K, 2.0 MJ/m³·K).
constexpr double kSoilConductivity = 1.156; // Btu/h·ft·°F
constexpr double kSoilHeatCapacity = 29.8;  // Btu/ft³·°F
// Depth at which the annual wave is damped to 1/e.
const double kPenetrationDepth = std::sqrt(8760 * kSoilConductivity / kSoilHeatCapacity / kPi);
// The foundation: walls 6 in thick, floors 4 in of concrete (1.0 Btu/h·ft·°F).
constexpr double kWallThickness = 0.5; // ft
constexpr double kConcreteConductivity = 1.0;
constexpr double kSlabThickness = 4.0 / 12;
// A slab is carpeted (carpet and fibrous pad); its edge insulation runs 2 ft down the outside
// of the foundation wall.
constexpr double kCarpetResistance = 2.08;
constexpr double kEdgeInsulationDepth = 2.0; // ft
// Floor framing on a basement wall (rim joist and sill), built like the house's walls.
constexpr double kRimHeight = 0.75; // ft
// Surface resistances, h·ft²·°F/Btu: floors losing downwards, walls, the soil's surface and
// outdoor air.
constexpr double kFloorFilm = 0.92;
constexpr double kWallFilm = 0.68;
constexpr double kGroundSurfaceResistance = 0.23;
constexpr double kOutdoorFilm = 0.17;

double Insulation(double resistance, const char* what) {
    if (!(resistance >= 0))
        throw std::runtime_error(std::string("the ") + what +
                                 " insulation needs an R-value of zero or more");
    return resistance;
}

// Steady U-factor of a floor on the ground of characteristic width b (area over half the
// exposed perimeter) and total equivalent thickness d (ft of soil that would resist as much).
double FloorOnGround(double b, double d) {
    const double k = kSoilConductivity;
    if (d < b)
        return 2 * k / (kPi * b + d) * std::log(kPi * b / d + 1);
    return k / (0.457 * b + d);
}

// Periodic conductance of a floor edge (per ft of perimeter) whose equivalent thickness is d.
double EdgeWave(double d) {
    return 0.37 * kSoilConductivity * std::log(kPenetrationDepth / d + 1);
}

CGroundPath Path(double steady, double periodic) {
    CGroundPath path;
    path.conductance = std::max(steady, 0.0);
    path.swing = steady > 0 ? std::clamp(periodic / steady, 0.0, 1.0) : 0;
    return path;
}

} // namespace

double CGroundSurface::Damped(double share, int day) const {
    if (share <= 0)
        return mean;
    const double lag = -std::log(share);
    return mean - share * amplitude * std::cos(2 * kPi * (day - coldestDay) / 365 - lag);
}

CGroundCoupling CGroundCoupling::Of(const CHouseModel& m) {
    CGroundCoupling g;
    const double k = kSoilConductivity;
    const double area = m.footprint;
    const double perimeter = m.perimeter;
    if (area <= 0 || perimeter <= 0)
        return g;
    const double width = area / (0.5 * perimeter);
    const double concreteWall = kWallThickness / kConcreteConductivity;
    const double concreteFloor = kSlabThickness / kConcreteConductivity;

    switch (m.foundation) {
    case 2: { // slab on grade, edge insulation outside the foundation wall
        const double dt = kWallThickness + k * (kFloorFilm + kCarpetResistance + concreteFloor +
                                                kGroundSurfaceResistance);
        const double insulation = k * Insulation(m.slabEdgeR, "slab edge");
        const double twiceDepth = 2 * kEdgeInsulationDepth;
        const double edge =
            -k / kPi *
            (std::log(twiceDepth / dt + 1) - std::log(twiceDepth / (dt + insulation) + 1));
        const double covered = 1 - std::exp(-twiceDepth / kPenetrationDepth);
        const double wave = covered * EdgeWave(dt + insulation) + (1 - covered) * EdgeWave(dt);
        g.slab = Path(FloorOnGround(width, dt) * area + edge * perimeter, wave * perimeter);
        break;
    }
    case 0: { // heated basement, wall insulation over the wall's full height
        const double z = std::max(m.basementDepth, 0.01);
        const double wall = concreteWall + Insulation(m.basementWallR, "basement wall");
        const double floor = concreteFloor + Insulation(m.basementFloorR, "basement floor");
        const double dt = kWallThickness + k * (kFloorFilm + floor + kGroundSurfaceResistance);
        const double dw = k * (kWallFilm + wall + kGroundSurfaceResistance);
        const double floorU = FloorOnGround(width, dt + z / 2);
        const double dShape = std::min(dt, dw);
        const double wallU =
            2 * k / (kPi * z) * (1 + 0.5 * dShape / (dShape + z)) * std::log(z / dw + 1);
        const double deep = std::exp(-z / kPenetrationDepth);
        const double wave = 2 * (1 - deep) * EdgeWave(dw) + deep * EdgeWave(dt);
        g.basement = Path(floorU * area + wallU * z * perimeter, wave * perimeter);
        const double exposed = std::max(0.0, m.basementHeight - m.basementDepth);
        const double rim = std::min(kRimHeight, exposed);
        g.basementAboveGradeUA =
            perimeter * ((exposed - rim) / (kWallFilm + wall + kOutdoorFilm) + rim * m.wallU);
        break;
    }
    case 1: { // crawlspace over bare soil, its walls above grade
        const double dg = kWallThickness + k * (kFloorFilm + kGroundSurfaceResistance);
        g.crawlGround = Path(FloorOnGround(width, dg) * area, EdgeWave(dg) * perimeter);
        const double wall =
            kWallFilm + concreteWall + Insulation(m.crawlWallR, "crawlspace wall") + kOutdoorFilm;
        g.crawlWallUA = perimeter * m.crawlWallHeight / wall;
        break;
    }
    default:
        break;
    }
    return g;
}
