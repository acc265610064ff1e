/*
 * Connects the window groups of a house to a list recordset keyed by two columns, on the current
 * database by default.
 */
#include "database/rs_window_list.h"

#include "app/domvik_app.h"

// These two columns form the table's primary key, so a house cannot hold the same iWindow twice.
CrsWindowList::CrsWindowList(CDbConnection* db)
    : CDomVikListDaoRecordset(db, "HouseID", "iWindow") {
}

std::string CrsWindowList::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsWindowList::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[HouseID]", HouseID);
    DFX_Short(fx, "[iWindow]", iWindow);
    DFX_Long(fx, "[WindowID]", WindowID);
    DFX_Text(fx, "[Orientation]", Orientation);
    DFX_Single(fx, "[Area]", Area);
    DFX_Single(fx, "[Ufactor]", Ufactor);
    DFX_Single(fx, "[SHGC]", SHGC);
    DFX_Single(fx, "[Infiltration]", Infiltration);
    DFX_Long(fx, "[SolarGainControl]", SolarGainControl);
}
