#pragma once

#include "ground_coupling.h"
#include "house_model.h"
#include "weather_year.h"

#include <array>
#include <vector>

// Column groups of a system's loads, as the monthly loads report lists them.
enum ELoadGroup { kHeatLoad, kFurnaceFuel, kCoolLoad, kHeatElectric, kCoolElectric, kGroups };

// Monthly energy (kBtu for the first three groups, kWh for the electric ones) and the largest
// hourly value of each month and of the year (kBtu/h, kW) of one system.
struct CSystemLoads {
    std::array<std::array<double, kGroups>, 12> energy{};
    std::array<std::array<double, kGroups>, 12> peak{};
    std::array<double, kGroups> annualPeak{};

    double AnnualEnergy(int group) const;
    // What this system's loads exceed the other's by, energies and peaks alike.
    CSystemLoads Minus(const CSystemLoads& other) const;
};

struct CSimulationResult {
    CSystemLoads house;    // the conditioned floors (system SYS)
    CSystemLoads basement; // the basement (system BSYS), zero without one
    CSystemLoads total;    // both, hour by hour
    // Largest hourly loads of each system, Btu/h: heating, sensible and total cooling.
    std::array<double, 3> housePeaks{};
    std::array<double, 3> basementPeaks{};
};

// Sun on one outer surface, Btu/h·ft², and its share of sky in view.
struct CSurfaceSun {
    float cosIncidence = 0;
    float beam = 0;
    float circumsolar = 0; // the sky's brightening around the sun, arriving like the beam
    float sky = 0;
    float ground = 0;
    float skyView = 0;
    double Total() const { return double(beam) + circumsolar + sky + ground; }
};

// The weather of a year turned into what the house sees hour by hour, computed once and shared
// by every simulation of a run.
class CHourlySimulation {
public:
    explicit CHourlySimulation(const CWeatherYear& weather);

    // Simulates the year. Without equipment sizes (null) the capacities are unlimited, so that
    // the result gives the loads that size the equipment.
    CSimulationResult Run(const CHouseModel& house, const CEquipmentSize* houseEquipment,
                          const CEquipmentSize* basementEquipment) const;

    double HeatingDesignTemp() const { return heatingDesign; }
    double CoolingDesignTemp() const { return coolingDesign; }

private:
    struct CClimateHour {
        float outdoor;      // °F
        float wind;         // m/s
        float humidity;     // lb water / lb dry air
        float skyLoss;      // Btu/h·ft², long-wave loss of an outer surface facing the sky
        float directNormal; // Btu/h·ft²
        float diffuseHoriz;
        float globalHoriz;
        std::array<float, 3> sun; // unit vector to the sun: up, north, east (0 at night)
        float circumsolar;        // shares of the sky's diffuse light around the sun
        float horizon;            // and at the horizon (Perez)
        std::array<CSurfaceSun, kOrientations> surfaces; // facades N, E, S, W and horizontal
    };
    static void PerezShares(const CWeatherHour& weather, double up, int day, CClimateHour& c);
    std::vector<CClimateHour> hours;
    CGroundSurface groundSurface;
    double airHeatFactor = 0; // Btu/h·°F per cfm at the site's air pressure
    double heatingDesign = 0;
    double coolingDesign = 0;
};
