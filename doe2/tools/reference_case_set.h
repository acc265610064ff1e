#pragma once

#include <string>
#include <vector>

// One run of a residential reference case: a house described by changes to the base house, in
// one of the two reference climates (AC: Colorado Springs, heated only; AL: Las Vegas, cooled
// only).
struct CReferenceCase {
    std::string name;              // "L100"
    std::string climate;           // "AC" or "AL"
    std::vector<std::string> deck; // the simulator's keyword lines, complete

    bool Heating() const { return climate == "AC"; }
    std::string Quantity() const { return Heating() ? "heating_load_MBtu" : "cooling_load_MBtu"; }
};

// The residential reference cases, written as the simulator's own input: L100 to L202 in both
// climates, the ground-coupled L302 to L324 in Colorado Springs.
class CReferenceCaseSet {
public:
    static std::vector<CReferenceCase> All();
    // The weather file of a climate, relative to the reference folder.
    static std::string WeatherFile(const std::string& climate);
};
