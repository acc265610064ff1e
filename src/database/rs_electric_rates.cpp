/*
 * Binds the electric rate columns to members, using DFX_Single for the float Rate, and opens on
 * the application's current database.
 */
#include "database/rs_electric_rates.h"

#include "app/domvik_app.h"

CrsElectricRates::CrsElectricRates(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsElectricRates::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsElectricRates::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
    DFX_Single(fx, "[Rate]", Rate);
}
