/*
 * Binds the gas rate columns to members, each through the DFX call for its type, and names the
 * current database.
 */
#include "database/rs_gas_rates.h"

#include "app/domvik_app.h"

CrsGasRates::CrsGasRates(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsGasRates::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsGasRates::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
    DFX_Single(fx, "[Rate]", Rate);
}
