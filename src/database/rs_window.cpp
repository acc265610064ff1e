/*
 * Maps the row of a window type to members and gives the application's current database as the
 * default source.
 */
#include "database/rs_window.h"

#include "app/domvik_app.h"

CrsWindow::CrsWindow(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsWindow::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsWindow::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
    DFX_Single(fx, "[Ufactor]", Ufactor);
    DFX_Single(fx, "[SHGC]", SHGC);
    DFX_Single(fx, "[Area]", Area);
    DFX_Single(fx, "[Width]", Width);
    DFX_Single(fx, "[Height]", Height);
    // The column is an INTEGER holding 1 or 0, exchanged here with a bool.
    DFX_Bool(fx, "[Protected]", Protected);
    DFX_Single(fx, "[Infiltration]", Infiltration);
    DFX_Text(fx, "[Source]", Source);
}
