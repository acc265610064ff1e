/*
 * Turns one house, held as number texts and library row IDs, into the input fields of a
 * CCalcResults. Stored builds such a source from the house's record, with or without its window
 * rows, and Fill takes it from there: it judges the numbers, looks up the library rows, writes the
 * fields and last lets CCalcInputLookup add what depends on the location and package. The first
 * refusal ends Fill and is returned as its Outcome, with the message in errorText. Fields are
 * written between the checks, so calc is complete only when the outcome is Filled.
 */
#include "engine/house_calc_inputs.h"

#include "app/deck_number.h"
#include "app/number_format.h"
#include "app/simulator_range.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/house_window_rows.h"
#include "database/rs_house.h"
#include "database/rs_house_type.h"
#include "database/rs_window.h"
#include "engine/calc_input_lookup.h"
#include "engine/calc_results.h"
#include "engine/house_number_rules.h"
#include "platform/db_connection.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const char* const noSizingWindowError =
    "You have chosen to run the house as an \u201Cexisting\u201D construction, but the package "
    "being used does not have a definition for \u201CWindow for Sizing Calc\".";

const char* const reservedWindowError = "Error: Window ID's 1-12 are not allowed";

// Why the rule refuses a number's deck text (inch-pound units); empty when it takes it. A number
// the simulator takes within a range then holds the number the simulator gets.
std::string DeckTextRefusal(std::string& text, const CValueRule& rule) {
    // An empty text is accepted without asking the rule and stays empty.
    if (text.empty())
        return {};
    // The deck text is in inch-pound units, so the number is converted before the rule judges it.
    // A text that is no number reaches the rule as NaN, and the range step below reads *number
    // without a test, so it relies on the rule refusing NaN.
    const std::optional<double> number = ParseExactNumber(text);
    if (std::string refusal =
            rule.Refusal(number ? FromIPUnits(*number, rule.Quantity()) : std::nan(""));
        !refusal.empty())
        return refusal;
    // The text is rewritten, with six decimals, only when Bounded moves the number; otherwise its
    // own digits go to the simulator unchanged.
    if (const SimulatorRange* range = rule.Range(); range && range->Bounded(*number) != *number)
        text = FormatFixed(range->Bounded(*number), 6);
    return {};
}

} // namespace

// The windows keep their default values here; the overload below fills them. House 12 named Ranch
// gets the run name "12 Ranch".
HouseCalcSource HouseCalcSource::Stored(const CrsHouse& house) {
    HouseCalcSource source;
    source.runName = std::to_string(house.ID) + " " + house.Name;
    source.locationId = house.LocationID;
    source.houseTypeId = house.HouseTypeID;
    source.packageId = house.EnvelopePackage;
    source.foundationId = house.FoundationType;
    source.hvacId = house.HVACSystemType;
    source.floorArea = DeckNumberText(house.TotalFloorArea, AREA_QUANTITY);
    source.elecCost = DeckNumberText(house.ElectCost, 0);
    source.gasCost = DeckNumberText(house.GasCost, 0);
    return source;
}

// Rows and windows are matched by index, and a window without a row keeps its defaults.
HouseCalcSource HouseCalcSource::Stored(const CrsHouse& house, const CHouseWindowRows& windowRows) {
    HouseCalcSource source = Stored(house);
    for (size_t o = 0; o < source.windows.size(); ++o) {
        const std::optional<StoredWindowRow>& row = windowRows[o];
        if (!row)
            continue;
        Window& window = source.windows[o];
        // A negative ID stands for a window the user typed in.
        if (row->windowId >= 0)
            window.windowId = row->windowId;
        window.area = DeckNumberText(row->area, AREA_QUANTITY);
        window.uFactor = DeckNumberText(row->uFactor, UFACTOR_QUANTITY);
        window.shgc = DeckNumberText(row->shgc, 0);
        window.airLeakage = DeckNumberText(row->infiltration, AIR_LEAKAGE_QUANTITY);
        // Still the library's ID; Fill does the shift to the simulation's numbering.
        window.solarGainId = row->solarGainControl;
    }
    return source;
}

// The table name is joined into the SQL because a name cannot be bound as a parameter, so it must
// be a fixed name from the code. Only the ID is bound. When no row is found, both error texts are
// already set on return.
bool CHouseCalcInputs::HasRow(const char* table, int32_t id, const std::string& what) {
    CDbStatement query = db.Prepare(std::string("SELECT 1 FROM ") + table + " WHERE ID = ?1");
    query.Bind(1, CDbValue(id));
    CDbStatement::ResetOnExit reset(query);
    if (query.Step())
        return true;
    Missing(what, id, "Error: Can't find " + what + " " + std::to_string(id));
    return false;
}

// Sets both texts and returns RowMissing, so a caller can return the call itself. For house type
// 7, refusal becomes "the house type 7 is missing from the library", while errorText takes the
// caller's own wording.
CHouseCalcInputs::Outcome CHouseCalcInputs::Missing(const std::string& what, int32_t id,
                                                    const std::string& text) {
    refusal = "the " + what + " " + std::to_string(id) + " is missing from the library";
    errorText = text;
    return Outcome::RowMissing;
}

// An empty reason leaves both texts untouched; callers stop at the first false, so the first
// refusal is the one reported.
bool CHouseCalcInputs::Judge(const std::string& why) {
    if (why.empty())
        return true;
    refusal = why;
    errorText = "Error: " + why;
    return false;
}

// Clears the texts of an earlier call, so it has to run before the other checks. The house is
// changed in place, because numbers may be moved into the simulator's range.
CHouseCalcInputs::Outcome CHouseCalcInputs::CheckNumbers(HouseCalcSource& house) {
    errorText.clear();
    refusal.clear();
    if (!Judge(DeckTextRefusal(house.floorArea, HouseNumberRules::FloorArea())))
        return Outcome::NumberOutOfRange;
    for (size_t o = 0; o < house.windows.size(); ++o) {
        HouseCalcSource::Window& window = house.windows[o];
        // Read before the area is judged, since judging may rewrite its text; the U-factor rule
        // depends on whether there is a window at all.
        const bool hasWindow = LeadingNumber(window.area) > 0;
        if (!Judge(DeckTextRefusal(window.area, HouseNumberRules::WindowArea(o))) ||
            !Judge(DeckTextRefusal(window.uFactor, HouseNumberRules::UFactor(o, hasWindow))) ||
            !Judge(DeckTextRefusal(window.shgc, HouseNumberRules::Shgc(o))) ||
            !Judge(DeckTextRefusal(window.airLeakage, HouseNumberRules::AirLeakage(o))))
            return Outcome::NumberOutOfRange;
    }
    if (!Judge(DeckTextRefusal(house.elecCost, HouseNumberRules::ElectricCost())) ||
        !Judge(DeckTextRefusal(house.gasCost, HouseNumberRules::GasCost())))
        return Outcome::NumberOutOfRange;
    return Outcome::Filled;
}

CHouseCalcInputs::Outcome CHouseCalcInputs::Fill(const HouseCalcSource& source,
                                                 CCalcResults& calc) {
    // A copy, so that range adjustments reach calc but not the caller's source.
    HouseCalcSource house = source;
    if (const Outcome outcome = CheckNumbers(house); outcome != Outcome::Filled)
        return outcome;
    if (!HasRow("LOOKUP_HouseType", house.houseTypeId, "house type") ||
        !HasRow("LOOKUP_Foundation", house.foundationId, "foundation type") ||
        !HasRow("LOOKUP_HVACSystemType", house.hvacId, "HVAC system type"))
        return Outcome::RowMissing;
    {
        CDbStatement package = db.Prepare("SELECT [Window] FROM DOMVIK_Package WHERE ID = ?1");
        package.Bind(1, CDbValue(house.packageId));
        CDbStatement::ResetOnExit reset(package);
        if (!package.Step())
            return Missing("envelope package", house.packageId,
                           "Error: Can't find envelope package " + std::to_string(house.packageId));
        // Only existing construction needs the package's window: a value of 0 is refused here but
        // passes for other house types. This outcome leaves refusal empty.
        if (CrsHouseType::IsExistingConstruction(house.houseTypeId) &&
            package.Column(0).AsDouble() <= 0) {
            errorText = noSizingWindowError;
            return Outcome::NoSizingWindow;
        }
    }

    calc.runId = house.runName;
    calc.houseType = std::to_string(house.houseTypeId);
    calc.floorArea = house.floorArea;
    calc.foundationType = std::to_string(house.foundationId);
    calc.elecCost = house.elecCost;
    calc.gasCost = house.gasCost;
    calc.hvacType = std::to_string(house.hvacId);
    for (size_t o = 0; o < house.windows.size(); ++o) {
        const HouseCalcSource::Window& window = house.windows[o];
        // "-1" marks a window without a library ID, whose numbers are then all that describes it.
        calc.windowType[o] = window.windowId ? std::to_string(*window.windowId) : "-1";
        calc.windowArea[o] = window.area;
        calc.uFactor[o] = window.uFactor;
        calc.shgf[o] = window.shgc;
        calc.cfm[o] = window.airLeakage;
    }
    // All windows are tested before the first window lookup, so a reserved ID gets its own message
    // even when the library has no such row.
    if (std::any_of(house.windows.begin(), house.windows.end(),
                    [](const HouseCalcSource::Window& window) {
                        return window.windowId && CrsWindow::IsReservedId(*window.windowId);
                    })) {
        errorText = reservedWindowError;
        return Outcome::ReservedWindow;
    }
    for (size_t o = 0; o < house.windows.size(); ++o) {
        // A window deleted from the library is no user-defined one: the row's values were its.
        const std::optional<int32_t>& windowId = house.windows[o].windowId;
        if (windowId &&
            !HasRow("LOOKUP_Window", *windowId, std::string(orientationNames[o]) + " window type"))
            return Outcome::RowMissing;
        // Checked even for a window without a library ID, so each window's solarGainId must name
        // an existing row.
        const int32_t solarGainId = house.windows[o].solarGainId;
        if (!HasRow("LOOKUP_SolarGainControl", solarGainId,
                    std::string(orientationNames[o]) + " solar gain control"))
            return Outcome::RowMissing;
        // The simulation counts the solar gain controls from 0 where the library counts from 1.
        calc.shadingType[o] = std::to_string(solarGainId - 1);
    }

    CCalcInputLookup lookup(db);
    switch (lookup.Fill(house.locationId, house.packageId, calc)) {
    case CCalcInputLookup::Outcome::LocationMissing:
        return Missing("location", house.locationId, lookup.ErrorText());
    case CCalcInputLookup::Outcome::PackageMissing:
        return Missing("envelope package", house.packageId, lookup.ErrorText());
    // Unlike the two cases above, this one sets only errorText, and refusal stays empty.
    case CCalcInputLookup::Outcome::WeatherFileMissing:
        errorText = lookup.ErrorText();
        return Outcome::WeatherFileMissing;
    case CCalcInputLookup::Outcome::Filled:
        break;
    }
    return Outcome::Filled;
}
