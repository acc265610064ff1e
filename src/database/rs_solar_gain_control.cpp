/*
 * Pairs the ID and description of a solar gain control with members, on the application's current
 * database by default.
 */
#include "database/rs_solar_gain_control.h"

#include "app/domvik_app.h"

CrsSolarGainControl::CrsSolarGainControl(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsSolarGainControl::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsSolarGainControl::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Description]", Description);
}
