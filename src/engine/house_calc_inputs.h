#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CCalcResults;
class CDbConnection;
class CHouseWindowRows;
class CrsHouse;

// What a calculation takes from one house: the library rows it names by ID, and its numbers as
// deck texts (inch-pound units, six decimals). The batch calculates a house as stored; the house
// form starts from the same and puts what the user edited on screen over it.
struct HouseCalcSource {
    struct Window {
        // The library window; none for a user-defined one.
        std::optional<int32_t> windowId;
        std::string area;
        std::string uFactor;
        std::string shgc;
        std::string airLeakage;
        // The solar gain control's library ID, counted from 1.
        int32_t solarGainId = 0;
    };

    // "%ld %s" of the house's ID and name.
    std::string runName;
    int32_t locationId = 0;
    int32_t houseTypeId = 0;
    int32_t packageId = 0;
    int32_t foundationId = 0;
    int32_t hvacId = 0;
    std::string floorArea;
    std::string elecCost;
    std::string gasCost;
    // By orientation: North, East, South, West, Skylight.
    std::array<Window, 5> windows;

    // The house row, its window groups empty: the form fills them from its rows on show.
    static HouseCalcSource Stored(const CrsHouse& house);
    // The house row with its window rows by orientation; a group without a row stays empty.
    static HouseCalcSource Stored(const CrsHouse& house, const CHouseWindowRows& windowRows);
};

// Turns a house's calculation source into the inputs of a calculation object, with the refusals
// the form and the batch share: a number the simulator or its column does not take, a library
// row the house names but the library lacks (its window types and solar gain controls included),
// an existing-construction house whose package has no window for the sizing pass, a reserved
// window type and a missing weather file.
class CHouseCalcInputs {
public:
    enum class Outcome {
        Filled,
        RowMissing,
        NumberOutOfRange,
        NoSizingWindow,
        ReservedWindow,
        WeatherFileMissing
    };

    explicit CHouseCalcInputs(CDbConnection& db) : db(db) {}

    // Checks the house and fills calc's inputs, the reference tables' part included. A refusal
    // says why in ErrorText; calc may then hold some inputs.
    Outcome Fill(const HouseCalcSource& house, CCalcResults& calc);
    // Judges every number of the house, the library values it holds among them, by the rule of
    // its field, first of Fill's checks: the floor area and each window group's area, U-factor,
    // SHGC and air leakage within the range the simulator takes, the rates within theirs. A
    // number taken beyond a bound is set to the bound, as the simulator gets it. Filled, or
    // NumberOutOfRange naming the first number refused; an empty text, of a window group without
    // a row, is passed by.
    Outcome CheckNumbers(HouseCalcSource& house);

    // Why the last Fill refused the house, for the errors dialog; empty after Filled.
    const std::string& ErrorText() const { return errorText; }
    // After RowMissing or NumberOutOfRange: what is wrong with the house, as the batch log says
    // it ("the Skylight solar gain control 9 is missing from the library", "North SHGC must be
    // from 0 to 1.").
    const std::string& Refusal() const { return refusal; }

private:
    // False, noting the row, when the table has no row with the ID.
    bool HasRow(const char* table, int32_t id, const std::string& what);
    Outcome Missing(const std::string& what, int32_t id, const std::string& text);
    // False, noting the refusal, when the rule refuses the field's number.
    bool Judge(const std::string& refusal);

    CDbConnection& db;
    std::string errorText;
    std::string refusal;
};
