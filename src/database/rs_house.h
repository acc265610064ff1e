#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

class CCalcResults;
class CHouseWindowRows;

// The table DOMVIK_House: houses. One member per column, filled from the current row.
class CrsHouse : public CDomVikDaoRecordset {
public:
    explicit CrsHouse(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    int32_t HouseTypeID = 0;
    int32_t EnvelopePackage = 0;
    int32_t FoundationType = 0;
    int32_t HVACSystemType = 0;
    float TotalFloorArea = 0;
    float TotalWindowArea = 0;
    int32_t ElecCostID = 0;
    float ElectCost = 0;
    int32_t GasCostID = 0;
    float GasCost = 0;
    std::string Description;
    int32_t LocationID = 0;
    std::string Template;
    bool WindowLock = false;
    int32_t Status = 0;

    std::string GetDefaultSQL() override { return "[DOMVIK_House]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;

    // Reads the stored result rows of one house, in the order in which they were written, into
    // the result slots of results: row i into slot i, at most as many rows as there are slots;
    // later slots keep what they held. Returns the number of rows read. *current, when given,
    // tells whether the rows amount to results: false when there are none or their values sum
    // to exactly 0. A house ID that is not a whole number raises CDbException.
    static int LoadResults(const std::string& houseId, CCalcResults* results, bool* current);
    // True when the current row's last calculation used a plain template file.
    bool IsNonStandardTemplate() const;
    // Checks a house before a calculation: its floor area against the configured limits and each
    // window group with an area (U-factor, SHGC, area against the largest window fraction). All
    // values in internal units, arrays in orientation order. Every failure is written to the
    // message log, each line beginning with "House", the ID and the name when one is given; true
    // when any check failed.
    static bool CheckInputs(int32_t houseId, float floorArea, const float windowArea[5],
                            const float windowUval[5], const float windowSHGC[5],
                            const std::string& houseName = {});
    // CheckInputs for the current row, named by its ID and name, with the values of its window
    // rows. A missing window row is logged, its group is not checked, and it counts as a failure.
    bool ValidateWindows(const CHouseWindowRows& windows) const;
    // Writes the report of the current row from its stored results and shows it in the report
    // display, again after each change of the display's "Wrap columns" (wrap is the first
    // state). Says so, and shows nothing, when the house has no stored results or the report
    // file cannot be written. Lives with the report, in the house form's area.
    void WriteReport(bool wrap);
};
