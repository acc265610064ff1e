/*
 * Gathers one house's stored inputs and results and writes them out as fixed-width text.
 * HouseReport reads the looked-up names into HouseLookups and the window rows into five slots, and
 * a ReportWriter prints the sections in order from these plain copies, so each recordset opened
 * here is closed before its values are written. Calculated figures come from CCalcResults and pass
 * through SingleLeadingNumber before they are formatted. Column positions live in the format
 * strings, so a heading and the rows below it have to change together. Only the report clock
 * outlives a report.
 */
#include "house/house_report.h"

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/number_format.h"
#include "app/res_string.h"
#include "app/sql_literals.h"
#include "app/text_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_foundation.h"
#include "database/rs_house.h"
#include "database/rs_house_type.h"
#include "database/rs_hvac_system_type.h"
#include "database/rs_location.h"
#include "database/rs_package.h"
#include "database/rs_solar_gain_control.h"
#include "database/rs_window.h"
#include "database/rs_window_list.h"
#include "engine/calc_results.h"
#include "engine/result_text.h"
#include "house/report_file.h"
#include "platform/db_recordset.h"
#include "platform/utf8_text.h"

#include <array>
#include <ctime>
#include <string>

namespace {

constexpr unsigned IDS_PROGRAM_VERSION = 152;
constexpr unsigned IDS_UNKNOWN = 155;
// Widths of the Window Type and Source columns of the window data table.
constexpr size_t kNameWidth = 16;
// The dashes under the window data headings and the blank gap in WindowRow's continuation lines
// are written out to match these two widths. The solar gain text is cut to this width as well.
constexpr size_t kSourceWidth = 18;

ReportClock reportClock;

std::tm ReportTime() {
    if (reportClock)
        return reportClock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Unknown() {
    return LoadResString(IDS_UNKNOWN);
}

// Opens a table's recordset, runs read on the row with this ID and closes it again; false when
// no row has the ID.
template <class Recordset, class Read> bool ReadRow(int32_t id, Read read) {
    // The recordset lives only for this call, so read has to copy out what it needs. The type must
    // be default constructible and offer Open, FindID and Close.
    Recordset recordset;
    recordset.Open();
    const bool found = recordset.FindID(id);
    // Without a row read never runs, and whatever the caller put in its variables beforehand
    // stands. This is how the preset "Unknown" texts reach the report.
    if (found)
        read(recordset);
    recordset.Close();
    return found;
}

// One window group as the report shows it.
struct WindowSlot {
    // Stays false for an orientation without a window row. WindowData then leaves the line out,
    // while WindowTables still prints the column and passes on an area of 0.
    bool present = false;
    std::string orient;
    std::string name;
    std::string reduction;
    std::string source;
    // Kept in square metres, unlike the other converted values, because WindowTables hands it to
    // the results as it is. WindowRow converts it just before printing.
    float area = 0; // m2
    float uval = 0; // display units
    float shgc = 0;
    float leakage = 0; // display units
};

// The house's window rows by orientation index; a row with an index outside the five is left
// out.
std::array<WindowSlot, 5> ReadWindowSlots(int32_t houseId) {
    std::array<WindowSlot, 5> slots;
    CrsWindowList rows;
    rows.Open();
    const std::string filter = "HouseID=" + SqlLong(houseId, false);
    for (bool found = rows.FindFirst(filter); found; found = rows.FindNext(filter)) {
        // The index comes from the database and is used as an array subscript, so -1 or 5 must be
        // stopped here. The continue still runs FindNext, and the remaining rows are read.
        if (rows.iWindow < 0 || rows.iWindow >= static_cast<int>(slots.size()))
            continue;
        WindowSlot& slot = slots[static_cast<size_t>(rows.iWindow)];
        slot.present = true;
        slot.orient = rows.Orientation;
        // A negative ID marks a window without a library row: nothing is looked up and its source
        // stays empty. The fixed name is 15 characters long, so it fits the name column and needs
        // no continuation line.
        if (rows.WindowID < 0) {
            slot.name = "User defined   ";
        } else {
            std::string typeName = Unknown();
            ReadRow<CrsWindow>(rows.WindowID, [&](const CrsWindow& window) {
                typeName = window.Name;
                slot.source = window.Source;
            });
            // The ID is shown even when its row is gone: a missing window 12 appears as "12
            // Unknown".
            slot.name = std::to_string(rows.WindowID) + " " + typeName;
        }
        slot.reduction = Unknown();
        ReadRow<CrsSolarGainControl>(
            rows.SolarGainControl,
            [&](const CrsSolarGainControl& control) { slot.reduction = control.Description; });
        slot.area = rows.Area;
        slot.uval = static_cast<float>(ToDisplayUnits(rows.Ufactor, UFACTOR_QUANTITY, -1));
        slot.shgc = rows.SHGC;
        slot.leakage =
            static_cast<float>(ToDisplayUnits(rows.Infiltration, AIR_LEAKAGE_QUANTITY, -1));
    }
    rows.Close();
    return slots;
}

// The location and package of a house, "Unknown" where a row is missing.
struct HouseLookups {
    std::string city = Unknown();
    std::string weatherFile = Unknown();
    std::string houseType = Unknown();
    std::string foundation = Unknown();
    std::string hvacSystem = Unknown();
    std::string packageName = Unknown();
    int32_t sizingWindow = 0;
    std::string sizingWindowName = Unknown();
    std::array<std::string, 6> constructions; // Ceil, Wall, Cslab, Bwall, Bflr, Flr
};

HouseLookups ReadLookups(const CrsHouse& house) {
    HouseLookups lookups;
    // The array's strings start out empty, unlike the other members, so they are set to the
    // fallback text before the package is looked for.
    lookups.constructions.fill(Unknown());
    ReadRow<CrsLocation>(house.LocationID, [&](const CrsLocation& location) {
        lookups.city = location.CityName;
        lookups.weatherFile = location.WeatherFile;
    });
    ReadRow<CrsHouseType>(house.HouseTypeID,
                          [&](const CrsHouseType& type) { lookups.houseType = type.Description; });
    ReadRow<CrsFoundation>(house.FoundationType, [&](const CrsFoundation& foundation) {
        lookups.foundation = foundation.Name;
    });
    ReadRow<CrsHVACSystemType>(house.HVACSystemType, [&](const CrsHVACSystemType& system) {
        lookups.hvacSystem = system.Description;
    });
    ReadRow<CrsPackage>(house.EnvelopePackage, [&](const CrsPackage& package) {
        lookups.packageName = package.Name;
        lookups.sizingWindow = package.Window;
        // LocationAndPackage prints these by index, so their order here and its order of labels
        // must stay the same.
        lookups.constructions = {package.Ceil,  package.Wall, package.Cslab,
                                 package.Bwall, package.Bflr, package.Flr};
    });
    // This has to follow the package lookup, which supplies the window ID. If the package row is
    // missing, ID 0 is searched for.
    CDbRecordset baseWindows(&theApp.sharedDb);
    baseWindows.Open("select ID, Name from LOOKUP_BaseWindow");
    // Field 1 is the Name column, by its place in the select list above; a change to that list
    // moves the index.
    if (baseWindows.FindFirst("ID=" + SqlLong(lookups.sizingWindow, false)))
        lookups.sizingWindowName = baseWindows.GetFieldValue(1).AsText();
    baseWindows.Close();
    return lookups;
}

// The date or time of a report, laid out by a strftime format.
std::string Stamp(const std::tm& time, const char* format) {
    // Both formats in use give 8 characters and a terminator. For a text that does not fit,
    // strftime returns 0 and the stamp comes out empty, so a longer format needs a larger buffer.
    char text[16];
    return {text, std::strftime(text, sizeof text, format, &time)};
}

// Writes the lines of one report.
class ReportWriter {
public:
    // The file, house and results are held by reference and must outlive the writer. The energy
    // basis and the area label are read once here, so they stay the same through the whole report.
    ReportWriter(CReportFile& file, const CrsHouse& house, const CCalcResults& results, bool wrap)
        : file(file), house(house), results(results), wrap(wrap),
          basis(theSettings.showSourceEnergy ? "Source" : "Site"),
          areaLabel(GetDisplayUnitLabel(AREA_QUANTITY)) {}

    void HouseData(const HouseLookups& lookups);
    void WholeHouseResults();
    void WindowTables(const std::array<WindowSlot, 5>& slots);
    void UtilityCosts();
    void WindowData(const std::array<WindowSlot, 5>& slots);
    void LocationAndPackage(const HouseLookups& lookups);

private:
    void Write(std::string_view format, std::initializer_list<FormatArg> args = {}) {
        file.Write(FormatText(format, args));
    }
    void Headings() {
        // Values are placed under these headings by index alone, so the order here must agree with
        // orientationNames and with the window index stored in the database.
        Write("                                 North      East     South      West    Skylight\n");
        Write("                                ========  ========  ========  ========  ========\n");
    }
    // One row of a window table: the label format takes a unit text (when given) and then the
    // five orientations' values.
    void Row(std::string_view format, const std::array<float, 5>& values,
             const std::string* unit = nullptr) {
        // The format must start with a text conversion exactly when a unit is given; otherwise
        // every argument lands on the wrong conversion.
        if (unit)
            Write(format, {*unit, values[0], values[1], values[2], values[3], values[4]});
        else
            Write(format, {values[0], values[1], values[2], values[3], values[4]});
    }
    // A value of every orientation, read from its accessor by name.
    template <class Get> static std::array<float, 5> ByOrientation(Get get) {
        // The accessor gets the orientation's name to find its result and the index to find the
        // matching slot, which the results per unit area need.
        std::array<float, 5> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = SingleLeadingNumber(get(orientationNames[i], i));
        return values;
    }
    void WindowRow(const WindowSlot& slot);

    CReportFile& file;
    const CrsHouse& house;
    const CCalcResults& results;
    const bool wrap;
    const std::string basis;
    const std::string areaLabel;
};

void ReportWriter::HouseData(const HouseLookups& lookups) {
    // The time is read once for both stamps. Two readings around midnight could pair the old date
    // with the new time.
    const std::tm now = ReportTime();
    Write("DOMVIK5  %s   House Report                                      %s %s\n\n",
          {LoadResString(IDS_PROGRAM_VERSION), Stamp(now, "%m/%d/%y"), Stamp(now, "%H:%M:%S")});
    Write("House Data\n");
    Write("==========\n");
    Write("ID:                %ld\n", {house.ID});
    Write("Name:              %s\n", {house.Name});
    Write("Location:          %s\n", {lookups.city});
    Write("House Type :       %s\n", {lookups.houseType});
    Write("Foundation Type :  %s\n", {lookups.foundation});
    Write("HVAC System Type:  %s\n", {lookups.hvacSystem});
    Write("Total Floor Area:  %.0f %s\n",
          {ToDisplayUnits(house.TotalFloorArea, AREA_QUANTITY, -1), areaLabel});
    Write("Total Window Area: %.0f %s\n",
          {ToDisplayUnits(house.TotalWindowArea, AREA_QUANTITY, -1), areaLabel});
    if (house.IsNonStandardTemplate())
        Write("\nNote: Simulation results are based on a non-standard DOE-2 template file: %s\n",
              {house.Template});
}

void ReportWriter::WholeHouseResults() {
    const std::string heatUnits = results.GetHouseHeatingUnits();
    const std::string heatPerAreaUnits = results.GetHouseHeatingPerAreaUnits();
    const float heatingCost =
        SingleLeadingNumber(results.GetHouseHeatingCost(house.GasCost, house.ElectCost));
    const float coolingCost = SingleLeadingNumber(results.GetHouseCoolingCost(house.ElectCost));
    // The total is priced as the result page prices it, not summed from rounded costs.
    const float totalCost =
        SingleLeadingNumber(results.GetHouseTotalCost(house.GasCost, house.ElectCost));
    Write("\nWhole House Results\n");
    Write("===================\n");
    Write("                            Heating           Cooling           Total\n");
    Write("                            ==============    ===============   ==============\n");
    // Each "*" takes its precision from the argument before the value: 1 and 86.27 print as "
    // 86.3". The empty texts fill the plain %s conversions and add nothing, but removing one
    // shifts all arguments after it. The total is labelled with the heating units.
    Write("Annual Energy Totals       %s%7.*f  %s%-8s%6.0f    %-8s %s%7.*f %s%-8s (%s)\n",
          {"", 1, SingleLeadingNumber(results.GetHouseAnnualHeating()), "", heatUnits,
           SingleLeadingNumber(results.GetHouseAnnualCooling()), results.GetHouseCoolingUnits(), "",
           1, SingleLeadingNumber(results.GetHouseTotalEnergy()), "", heatUnits, basis});
    Write("Annual Energy Intensity    %7.1f  %-8s  %7.2f %-8s  %6.1f %-8s (%s)\n",
          {SingleLeadingNumber(results.GetHouseHeatingPerFloorArea(house.TotalFloorArea)),
           heatPerAreaUnits,
           SingleLeadingNumber(results.GetHouseCoolingPerFloorArea(house.TotalFloorArea)),
           results.GetHouseCoolingPerAreaUnits(),
           SingleLeadingNumber(results.GetHouseTotalEnergyPerFloorArea(house.TotalFloorArea)),
           heatPerAreaUnits, basis});
    Write("Peak                        %6.1f  %-8s  %7.2f %-8s\n",
          {SingleLeadingNumber(results.GetHousePeakHeatingForReport()),
           results.GetHousePeakHeatingUnits(),
           SingleLeadingNumber(results.GetHousePeakCoolingForReport()),
           results.GetHousePeakCoolingUnits()});
    Write("Cost                       $%7.2f          $%7.2f          $%7.2f\n",
          {heatingCost, coolingCost, totalCost});
}

void ReportWriter::WindowTables(const std::array<WindowSlot, 5>& slots) {
    const double elec = house.ElectCost;
    const double gas = house.GasCost;
    // Gives the area in square metres, and 0 for an orientation that has no window row.
    const auto area = [&](size_t i) { return static_cast<double>(slots[i].area); };
    const CCalcResults& r = results;

    Write("\nWindow Annual Energy Results\n");
    Write("============================\n");
    Headings();
    // The closing parenthesis joins the unit text so that the padding falls after it: "kWh/m2"
    // would print as "(kWh/m2)" and two blanks. Row is done with the text when it returns, so the
    // same variable serves the rows that follow.
    std::string unit = r.GetHouseCoolingPerAreaUnits() + ")";
    Row("Cooling intensity* (%-9s   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation(
            [&](const char* o, size_t i) { return r.GetWindowAnnualCoolingPerArea(o, area(i)); }),
        &unit);
    unit = r.GetHouseHeatingPerAreaUnits() + ")";
    Row("Heating intensity* (%-9s   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation(
            [&](const char* o, size_t i) { return r.GetWindowAnnualHeatingPerArea(o, area(i)); }),
        &unit);
    unit = r.GetHouseCoolingUnits() + ")";
    // Totals can be larger than intensities, so they get 8 characters starting after 30 instead of
    // 6 starting after 32. Both end after 38, which keeps the decimal points in line.
    Row("Cooling            (%-4s      %8.2f  %8.2f  %8.2f  %8.2f  %8.2f\n",
        ByOrientation([&](const char* o, size_t) { return r.GetWindowAnnualCooling(o); }), &unit);
    unit = r.GetHouseHeatingUnits() + ")";
    Row("Heating            (%-5s     %8.2f  %8.2f  %8.2f  %8.2f  %8.2f\n",
        ByOrientation([&](const char* o, size_t) { return r.GetWindowAnnualHeating(o); }), &unit);
    Write("\n*per unit area of window\n");

    Write("\nWindow Energy Cost Results\n");
    Write("==========================\n");
    Headings();
    // Here the parenthesis is part of the format, so a short label is padded inside it: "m2"
    // prints as "($/m2 )".
    Row("Cooling* ($/%-3s)                %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation([&](const char* o, size_t i) {
            return r.GetWindowCoolingCostPerArea(o, area(i), elec);
        }),
        &areaLabel);
    Row("Heating* ($/%-3s)                %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation([&](const char* o, size_t i) {
            return r.GetWindowHeatingCostPerArea(o, area(i), elec, gas);
        }),
        &areaLabel);
    const auto cooling =
        ByOrientation([&](const char* o, size_t) { return r.GetWindowCoolingCost(o, elec); });
    const auto heating =
        ByOrientation([&](const char* o, size_t) { return r.GetWindowHeatingCost(o, elec, gas); });
    // The total has its own accessor and is not added up from the two rows above. Like heating it
    // takes both rates, while cooling takes electricity alone.
    const auto total =
        ByOrientation([&](const char* o, size_t) { return r.GetWindowTotalCost(o, elec, gas); });
    Row("Cooling  ($)                    %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n", cooling);
    Row("Heating  ($)                    %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n", heating);
    Row("Total    ($)                    %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n", total);
    Write("\n*per unit area of window\n");

    Write("\nWindow Peak Energy Results\n");
    Write("==========================\n");
    Headings();
    unit = r.GetPeakCoolingPerAreaUnits() + ")";
    Row("Cooling intensity* (%-7s     %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation(
            [&](const char* o, size_t i) { return r.GetWindowPeakCoolingPerArea(o, area(i)); }),
        &unit);
    unit = r.GetPeakHeatingPerAreaUnits() + ")";
    // The unit field fills the whole space up to the first figure, so a longer unit text would
    // push the five values out of their columns.
    Row("Heating intensity* (%-12s%6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation(
            [&](const char* o, size_t i) { return r.GetWindowPeakHeatingPerArea(o, area(i)); }),
        &unit);
    unit = r.GetHousePeakCoolingUnits() + ")";
    Row("Cooling            (%-4s        %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation([&](const char* o, size_t) { return r.GetWindowPeakCooling(o); }), &unit);
    unit = r.GetHousePeakHeatingUnits() + ")";
    Row("Heating            (%-8s    %6.2f    %6.2f    %6.2f    %6.2f    %6.2f\n",
        ByOrientation([&](const char* o, size_t) { return r.GetWindowPeakHeating(o); }), &unit);
    Write("\n*per unit area of window\n");
}

void ReportWriter::UtilityCosts() {
    Write("\nUtility Costs\n");
    Write("=============\n");
    Write("Electricity: %5.3f $/kWh\n", {house.ElectCost});
    Write("Natural Gas: %5.3f $/Therm\n", {house.GasCost});
}

void ReportWriter::WindowData(const std::array<WindowSlot, 5>& slots) {
    std::string uvalUnits = GetDisplayUnitLabel(UFACTOR_QUANTITY);
    // A short unit is moved two blanks to the right within its 11 wide field: "W/m2-K" prints as
    // "(  W/m2-K   )".
    if (Utf8Length(uvalUnits) < 11)
        uvalUnits.insert(0, "  ");
    Write("\nWindow Data\n");
    Write("===========\n");
    if (theSettings.useGTCModel)
        Write("VESTRA DOE-2 file: %s\n\n", {theSettings.windowDataPath});
    Write("Orien-   Window Type       Area     U-factor     SHGC   Air Leakage  Solar Gain        "
          "Source\n");
    Write("tation                     (%-3s)  (%-11s)          (%-7s)   Reduction\n",
          {areaLabel, uvalUnits, GetDisplayUnitLabel(AIR_LEAKAGE_QUANTITY)});
    Write("------   ----------------  -----   ------------  ----  -----------   ----------------  "
          "------------------\n");
    // The lines follow the orientation index, whatever order the database returned the rows in.
    for (const WindowSlot& slot : slots)
        if (slot.present)
            WindowRow(slot);
}

void ReportWriter::WindowRow(const WindowSlot& slot) {
    // A source of 25 characters shows its first 18 here when wrapping, and the other 7 go to the
    // next line. Without wrapping it shows its last 18, so a long source loses its beginning,
    // whereas a long name loses its end.
    const bool sourceCut = wrap && Utf8Length(slot.source) > kSourceWidth;
    const std::string srcStr =
        sourceCut ? Utf8Left(slot.source, kSourceWidth) : Utf8Right(slot.source, kSourceWidth);
    // Only the area is converted here; the U-factor and air leakage were put into display units
    // when the slot was read, and converting them again would distort them.
    Write("%-8s %-*s  %5.1f      %5.3f      %4.2f      %4.2f      %-18s%-*s\n",
          {slot.orient, static_cast<int>(kNameWidth), Utf8Left(slot.name, kNameWidth),
           ToDisplayUnits(slot.area, AREA_QUANTITY, -1), slot.uval, slot.shgc, slot.leakage,
           Utf8Left(slot.reduction, kSourceWidth), static_cast<int>(kSourceWidth), srcStr});
    if (!wrap)
        return;
    std::string name = slot.name;
    std::string source = slot.source;
    // The test looks at what the previous line started from, and the printed part is dropped
    // before the next is written. A name of 40 and a source of 50 characters leave 24 and 32, then
    // 8 and 14, which makes two continuation lines after the main one.
    while (Utf8Length(name) > kNameWidth || Utf8Length(source) > kSourceWidth) {
        name = Utf8Drop(name, kNameWidth);
        source = Utf8Drop(source, kSourceWidth);
        // The 62 blanks span everything between name and source in the main line, from the two
        // spaces before the area to the end of the 18 wide solar gain column. A changed width
        // there has to be carried over here.
        Write("         %-*s%-62s%-*s\n",
              {static_cast<int>(kNameWidth), Utf8Left(name, kNameWidth), "",
               static_cast<int>(kSourceWidth), Utf8Left(source, kSourceWidth)});
    }
}

void ReportWriter::LocationAndPackage(const HouseLookups& lookups) {
    Write("\nLocation Data\n");
    Write("=============\n");
    Write("Location Name:      %s\n", {lookups.city});
    Write("Weather File Name:  %s\n", {lookups.weatherFile});
    Write("\nPackage Data\n");
    Write("============\n");
    Write("Package Name:       %s\n", {lookups.packageName});
    Write("Sizing Calc Window: %ld %s\n", {lookups.sizingWindow, lookups.sizingWindowName});
    Write("Ceiling:            %s\n", {lookups.constructions[0]});
    Write("Wall:               %s\n", {lookups.constructions[1]});
    Write("Crawl/slab:         %s\n", {lookups.constructions[2]});
    Write("Basement wall:      %s\n", {lookups.constructions[3]});
    Write("Basement floor:     %s\n", {lookups.constructions[4]});
    Write("Floor:              %s\n\n", {lookups.constructions[5]});
}

} // namespace

void SetReportClock(ReportClock clock) {
    // The clock applies to all later reports in the process until another is set; passing an empty
    // one goes back to the system time.
    reportClock = std::move(clock);
}

void HouseReport(CReportFile& file, const CrsHouse& house, const CCalcResults& results,
                 bool byOrientation, bool wrap) {
    const HouseLookups lookups = ReadLookups(house);
    ReportWriter writer(file, house, results, wrap);
    writer.HouseData(lookups);
    writer.WholeHouseResults();
    // Read whether or not the orientation tables are wanted, because the window data section lists
    // the same slots.
    const std::array<WindowSlot, 5> slots = ReadWindowSlots(house.ID);
    if (byOrientation)
        writer.WindowTables(slots);
    writer.UtilityCosts();
    writer.WindowData(slots);
    writer.LocationAndPackage(lookups);
}
