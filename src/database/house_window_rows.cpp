/*
 * Reads the window rows of one house in a single pass and sorts them into slots by their
 * orientation text, which OrientationIndexOf turns into the slot number.
 */
#include "database/house_window_rows.h"

#include "engine/calc_results.h"
#include "platform/db_connection.h"
#include "platform/text_compare.h"

CHouseWindowRows::CHouseWindowRows(CDbConnection& db, int32_t houseId) {
    // The index found in orientationNames is used on rows without a bounds check, so both must
    // have the same length.
    static_assert(orientationNames.size() == std::tuple_size_v<decltype(rows)>);
    CDbStatement query = db.Prepare(
        "SELECT Orientation, WindowID, Area, Ufactor, SHGC, Infiltration, SolarGainControl "
        "FROM DOMVIK_WindowList WHERE HouseID = ?1 ORDER BY _rowid_");
    query.Bind(1, static_cast<long long>(houseId));
    const CDbStatement::ResetOnExit reset(query);
    while (query.Step()) {
        const int i = OrientationIndexOf(query.Column(0).AsText());
        // The sign is tested before the cast to size_t, which would turn -1 into a huge index. A
        // filled slot is kept: of two North rows with _rowid_ 4 and 9, the one with 4 stays.
        if (i < 0 || rows[static_cast<size_t>(i)])
            continue;
        rows[static_cast<size_t>(i)] =
            StoredWindowRow{static_cast<int32_t>(query.Column(1).AsInteger()),
                            static_cast<float>(query.Column(2).AsDouble()),
                            static_cast<float>(query.Column(3).AsDouble()),
                            static_cast<float>(query.Column(4).AsDouble()),
                            static_cast<float>(query.Column(5).AsDouble()),
                            static_cast<int32_t>(query.Column(6).AsInteger())};
    }
}

int OrientationIndexOf(const std::string& orientation) {
    for (size_t i = 0; i < orientationNames.size(); ++i)
        if (EqualNoCase(orientation, orientationNames[i]))
            return static_cast<int>(i);
    return -1;
}
