#pragma once

#include "building_description.h"
#include "simulation_library.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum EOrientation { kNorth, kEast, kSouth, kWest, kSkylight, kOrientations };

// The HVAC system types of a house.
enum EHvacType { kGasFurnace = 0, kHeatPump = 1, kElectricResistance = 2 };

// Installed equipment of one system: heating and cooling capacities in Btu/h, fan flow in cfm.
struct CEquipmentSize {
    double heatCapacity = 0;
    double coolCapacity = 0;
    double coolSensibleCapacity = 0;
    double fanFlow = 0;
};

// One orientation's windows.
struct CWindowGroup {
    double area = 0;       // ft²
    double uFactor = 0;    // Btu/h·ft²·°F, whole window
    double shgc = 0;       // whole window
    double airLeakage = 0; // cfm/ft² at 75 Pa
    double frameFraction = 0;
    CShadingControl shading;
    // A horizontal overhang along the whole facade: its projection and its height above the
    // windows' heads, ft (no overhang when the depth is 0).
    double overhangDepth = 0;
    double overhangGap = 0;
};

// Everything the hourly simulation needs about one house, in inch-pound units, built from the
// checked building description and the library.
struct CHouseModel {
    int runMode = 1;    // 0 sizing pass, 1 whole house, 2 whole house and by orientation
    int foundation = 1; // 0 basement, 1 crawlspace, 2 slab on grade, 3 floor over open air
    int hvacType = kGasFurnace;
    int stories = 1;

    // Geometry.
    double floorArea = 0;
    double footprint = 0;
    double volume = 0;
    double perimeter = 0;
    double length = 0;                 // north and south facades, ft
    double depth = 0;                  // east and west facades, ft
    std::array<double, 4> grossWall{}; // ft² per facade N, E, S, W
    double doorArea = 0;

    // Envelope.
    double wallU = 0;
    double doorU = 0;
    double ceilingU = 0; // to the attic
    double floorU = 0;   // floor over the crawlspace or the open air
    // Insulation of the foundation, h·ft²·°F/Btu: outside the slab's edge, on the crawlspace
    // and basement walls and under the basement floor.
    double slabEdgeR = 0;
    double crawlWallR = 0;
    double basementWallR = 0;
    double basementFloorR = 0;
    double crawlWallHeight = 0;
    double basementCeilingU = 0;
    double basementDepth = 0; // ft below grade
    double basementHeight = 0;
    double wallAbsorptance = 0;
    double roofAbsorptance = 0;
    // The vented attic: a gable roof whose ridge runs along the north and south facades.
    double roofU = 0;
    double roofPitch = 0; // rise per run
    double gableU = 0;
    double atticAch = 0;
    double windowHeight = 0; // ft, for the overhangs' shade
    std::array<CWindowGroup, kOrientations> windows{};

    // Air leakage: specific leakage area of the envelope (leakage area per floor area), and the
    // stack and wind coefficients of the house's height.
    double specificLeakage = 0;
    double stackCoefficient = 0;
    double windCoefficient = 0;
    double infiltrationAch = 0; // constant air changes an hour, besides the leakage above
    double ventilationAch = 0;
    double ventilationTemp = 0;

    // Occupancy and mass.
    double internalGain = 0;              // Btu/h, daily average
    std::array<double, 24> gainProfile{}; // share of the daily average by hour, mean 1
    double gainRadiantFraction = 0;
    double latentFraction = 0;
    double basementGain = 0;
    // Heat capacities, Btu/°F per ft²: the room-side layers of walls, ceiling and floor, the
    // interior partitions (both faces together) and the contents per ft² of floor.
    double wallCapacity = 0;
    double ceilingCapacity = 0;
    double floorCapacity = 0;
    double partitionRatio = 0; // ft² of partition per ft² of floor
    double partitionCapacity = 0;
    double contentsCapacity = 0;
    double basementCapacitance = 0;

    // Controls.
    int conditioning = 0;    // 0 heating and cooling, 1 heating only, 2 cooling only
    bool idealLoads = false; // loads met without equipment, sensible only
    double heatSetpoint = 0;
    double heatSetback = 0;
    int setbackStart = 0;
    int setbackEnd = 0;
    double coolSetpoint = 0;
    double basementHeatSetpoint = 0;
    double basementCoolSetpoint = 0;

    // Equipment.
    double furnaceEfficiency = 0;
    double coolCop = 0; // compressor at 95 °F outdoors
    double heatPumpCop47 = 0;
    double heatPumpCop17 = 0;
    double heatPumpCapacity17 = 0; // fraction of rated capacity at 17 °F
    double heatPumpCutoff = 0;
    double cyclingLoss = 0;
    double fanPower = 0; // W per cfm
    double cfmPerTon = 0;
    double heatSizing = 0;
    double coolSizing = 0;
    double coolSensibleRatio = 0;
    std::optional<CEquipmentSize> mainEquipment; // given by the deck, else sized here
    std::optional<CEquipmentSize> basementEquipment;

    // Remarks for the report about inputs the simulation could not use in full.
    std::vector<std::string> notes;

    bool HasBasement() const { return foundation == 0; }

    // Throws std::runtime_error with a message for the user when the description names
    // something the library lacks or describes an impossible house.
    static CHouseModel Build(const CBuildingDescription& description,
                             const CSimulationLibrary& library,
                             const std::filesystem::path& windowDataFile);

    // The same house with one orientation's windows replaced by opaque wall (ceiling for the
    // skylight) of the same area and without their air leakage.
    CHouseModel WithoutWindows(int orientation) const;
    // The same house with every window given the base window's properties.
    CHouseModel WithBaseWindows(const CBaseWindow& base) const;
};
