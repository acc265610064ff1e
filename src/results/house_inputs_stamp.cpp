/*
 * Gathers a house's row and its window rows into one flat list of values, so that two readings can
 * be compared with ==.
 */
#include "results/house_inputs_stamp.h"

#include "platform/db_connection.h"
#include "platform/db_statement.h"
#include "platform/text_compare.h"

std::optional<CHouseInputsStamp> CHouseInputsStamp::Read(CDbConnection& db, long long houseId) {
    CHouseInputsStamp stamp;
    {
        CDbStatement house = db.Prepare("SELECT * FROM DOMVIK_House WHERE ID = ?1");
        house.Bind(1, CDbValue(houseId));
        const CDbStatement::ResetOnExit reset(house);
        if (!house.Step())
            return std::nullopt;
        for (int i = 0; i < house.ColumnCount(); ++i) {
            // Columns are left out by name, so a column added to the table later takes part in the
            // comparison.
            const std::string name = house.ColumnName(i);
            if (!EqualNoCase(name, "Status") && !EqualNoCase(name, "Template"))
                stamp.values.push_back(house.Column(i));
        }
    }
    // The fixed order keeps unchanged rows from comparing as different.
    CDbStatement windows =
        db.Prepare("SELECT * FROM DOMVIK_WindowList WHERE HouseID = ?1 ORDER BY _rowid_");
    windows.Bind(1, CDbValue(houseId));
    const CDbStatement::ResetOnExit reset(windows);
    while (windows.Step())
        for (int i = 0; i < windows.ColumnCount(); ++i)
            stamp.values.push_back(windows.Column(i));
    return stamp;
}
