#pragma once

#include "house_model.h"

// The ground's surface temperature over the year: a mean and a wave of one year, coldest on
// the given day.
struct CGroundSurface {
    double mean = 0;      // °F
    double amplitude = 0; // °F
    double coldestDay = 15;

    // The surface wave as the soil passes it to a depth: damped to the given share and delayed
    // by the same number of radians that damp it (the periodic solution of conduction into a
    // half-space), on a day of the year.
    double Damped(double share, int day) const;
};

// Heat exchanged through the ground by one foundation element: a steady conductance to the
// ground surface's mean temperature and the share of the surface's annual wave that reaches it.
// The element loses conductance × (inside − Temperature(day)).
struct CGroundPath {
    double conductance = 0; // Btu/h·°F
    double swing = 0;       // periodic over steady conductance, 0 to 1

    double Temperature(const CGroundSurface& surface, int day) const {
        return surface.Damped(swing, day);
    }
};

// The ground coupling of a house's foundation, by the two-dimensional conduction approximations
// of ISO 13370 for slab on grade, a heated basement and a floor over a crawlspace: steady
// conductances from the floor's width and perimeter, the insulation where it is placed and the
// soil, and periodic ones for the ground's annual temperature wave. Inch-pound units.
struct CGroundCoupling {
    // Slab on grade: the floor's heat-storing mass to the ground.
    CGroundPath slab;
    // Basement: walls below grade and floor to the ground; the wall above grade and the floor
    // framing on it to the outdoor air.
    CGroundPath basement;
    double basementAboveGradeUA = 0;
    // Crawlspace: the bare soil under the floor to the ground; the crawlspace walls to the
    // outdoor air.
    CGroundPath crawlGround;
    double crawlWallUA = 0;

    // Throws std::runtime_error when an insulation value is negative.
    static CGroundCoupling Of(const CHouseModel& house);
};
