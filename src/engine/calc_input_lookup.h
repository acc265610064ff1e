#pragma once

#include <cstdint>
#include <string>

class CCalcResults;
class CDbConnection;

// The inputs of a calculation that come from the reference tables rather than from the house
// itself: the name, weather file and climate zone of its location, the seven constructions of its
// envelope package and the window that sizes its equipment. The calculation inputs of a house
// take them through it, on the connection their caller works on.
class CCalcInputLookup {
public:
    enum class Outcome { Filled, LocationMissing, PackageMissing, WeatherFileMissing };

    explicit CCalcInputLookup(CDbConnection& db) : db(db) {}

    // Fills calc from location locationId and envelope package packageId: location (blanks
    // turned into underscores), weatherFile through SetWeatherFile, climateZone, the seven
    // construction fields and sizingWindowType. A location or package without a row leaves calc as
    // it was: the house cannot be calculated, and no other row stands in for it. A weather file
    // that is not there leaves its resolved path in calc and the other fields as they were. A
    // construction or sizing window without a row leaves its field empty, and the run can go on.
    Outcome Fill(std::int32_t locationId, std::int32_t packageId, CCalcResults& calc);

    // Why the last Fill did not fill calc, for the refusal of the house; empty after Filled.
    const std::string& ErrorText() const { return errorText; }

private:
    CDbConnection& db;
    std::string errorText;
};
