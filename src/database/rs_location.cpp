/*
 * Binds the location columns to members and names the current database as the one to open.
 */
#include "database/rs_location.h"

#include "app/domvik_app.h"

CrsLocation::CrsLocation(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsLocation::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsLocation::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[CityName]", CityName);
    DFX_Text(fx, "[WeatherFile]", WeatherFile);
    DFX_Long(fx, "[ClimateZone]", ClimateZone);
    // Meant for house types that CrsHouseType::IsExistingConstruction accepts, such as ID 2 but
    // not ID 1.
    DFX_Long(fx, "[ExistingPackage]", ExistingPackage);
    DFX_Long(fx, "[NewPackage]", NewPackage);
    DFX_Long(fx, "[DefaultFoundation]", DefaultFoundation);
    DFX_Bool(fx, "[Protected]", Protected);
}
