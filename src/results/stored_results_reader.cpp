#include "results/stored_results_reader.h"

#include "app/sql_literals.h"
#include "database/result_slot_fill.h"
#include "platform/db_connection.h"
#include "results/rows_by_house.h"

#include <algorithm>

namespace {

// The condition on a house ID column that keeps the houses of the list; none for every house.
std::string ListCondition(const std::string& column, const std::optional<std::string>& listName) {
    if (!listName)
        return {};
    return " " + column +
           " IN (SELECT HouseID FROM DOMVIK_ResultsList WHERE Name = " + SqlText(*listName, false) +
           ")";
}

std::string Where(const std::string& condition) {
    return condition.empty() ? std::string() : " WHERE" + condition;
}

} // namespace

CStoredResultsReader::CHouseRows::CHouseRows(CDbConnection& db, const std::string& sql)
    : rows(db.Prepare(sql)), onRow(rows.Step()) {
}

template <class Take> void CStoredResultsReader::CHouseRows::Each(long long houseId, Take take) {
    while (onRow && rows.ColumnInteger(0) < houseId)
        onRow = rows.Step();
    while (onRow && rows.ColumnInteger(0) == houseId) {
        take(rows);
        onRow = rows.Step();
    }
}

CStoredResultsReader::CResultRows::CResultRows(CDbConnection& db, const std::string& condition) {
    {
        // Room for all at once: a list of 100,000 houses holds 2.4 million rows, whose copying
        // and fresh pages as the vector doubled cost more than counting them.
        CDbStatement count = db.Prepare("SELECT count(*) FROM DOMVIK_Results" + condition);
        const CDbStatement::ResetOnExit reset(count);
        if (count.Step())
            rows.reserve(static_cast<size_t>(count.ColumnInteger(0)));
    }
    CDbStatement query = db.Prepare("SELECT HouseID, Results_Units, Results FROM DOMVIK_Results" +
                                    condition + " ORDER BY _rowid_");
    std::string holder;
    while (query.Step())
        rows.push_back({query.ColumnInteger(0), static_cast<float>(query.ColumnDouble(2)),
                        UnitIndex(query.ColumnText(1, holder))});
    GroupByHouse(rows);
}

int CStoredResultsReader::CResultRows::UnitIndex(std::string_view unit) {
    // A handful of unit texts, mostly repeating the one before.
    if (!rows.empty() && units[static_cast<size_t>(rows.back().unit)] == unit)
        return rows.back().unit;
    const auto found = std::find(units.begin(), units.end(), unit);
    if (found != units.end())
        return static_cast<int>(found - units.begin());
    units.emplace_back(unit);
    return static_cast<int>(units.size()) - 1;
}

template <class Take> void CStoredResultsReader::CResultRows::Each(long long houseId, Take take) {
    while (next < rows.size() && rows[next].houseId < houseId)
        ++next;
    for (; next < rows.size() && rows[next].houseId == houseId; ++next)
        take(rows[next].value, units[static_cast<size_t>(rows[next].unit)]);
}

// Result rows come in the order in which they were written (their row keys), as the house form
// reads them back.
CStoredResultsReader::CStoredResultsReader(CDbConnection& db,
                                           const std::optional<std::string>& listName)
    : houses(db.Prepare(
          "SELECT h.ID, h.ElectCost, h.GasCost, h.TotalFloorArea, h.Name, l.CityName, h.Template"
          " FROM DOMVIK_House AS h LEFT JOIN LOOKUP_Location AS l ON h.LocationID = l.ID"
          " WHERE EXISTS (SELECT 1 FROM DOMVIK_WindowList AS w WHERE w.HouseID = h.ID)" +
          (listName ? " AND" + ListCondition("h.ID", listName) : std::string()) +
          " ORDER BY h.ID")),
      windows(db, "SELECT HouseID, Orientation, Area FROM DOMVIK_WindowList" +
                      Where(ListCondition("HouseID", listName)) + " ORDER BY HouseID, iWindow"),
      results(db, Where(ListCondition("HouseID", listName))) {
}

bool CStoredResultsReader::Next(StoredHouseResults& house) {
    if (!houses.Step())
        return false;
    const long long id = houses.ColumnInteger(0);
    house.idText = std::to_string(id);
    house.elecRate = static_cast<float>(houses.ColumnDouble(1));
    house.gasRate = static_cast<float>(houses.ColumnDouble(2));
    house.floorArea = static_cast<float>(houses.ColumnDouble(3));
    house.name = houses.Column(4).AsText();
    house.city = houses.Column(5).AsText();
    house.templatePath = houses.Column(6).AsText();

    house.windows.clear();
    windows.Each(id, [&](const CDbStatement& row) {
        house.windows.push_back({row.Column(1).AsText(), static_cast<float>(row.ColumnDouble(2))});
    });

    // One calculation object serves house after house; only its result slots change.
    if (house.calc) {
        house.calc->resultValue.fill({});
        house.calc->resultUnits.fill({});
    } else {
        house.calc = std::make_unique<CCalcResults>(1);
    }
    CResultSlotFill slots(*house.calc);
    results.Each(id, [&](float value, const std::string& units) { slots.Add(value, units); });
    return true;
}
