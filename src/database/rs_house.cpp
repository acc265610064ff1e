/*
 * Binds the house columns to the members that the input checks and the report work from, and names
 * the current database as the one to open.
 */
#include "database/rs_house.h"

#include "app/domvik_app.h"

CrsHouse::CrsHouse(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsHouse::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsHouse::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
    DFX_Long(fx, "[HouseTypeID]", HouseTypeID);
    DFX_Long(fx, "[EnvelopePackage]", EnvelopePackage);
    DFX_Long(fx, "[FoundationType]", FoundationType);
    DFX_Long(fx, "[HVACSystemType]", HVACSystemType);
    // ValidateWindows passes this member to CheckInputs, which compares it in m2.
    DFX_Single(fx, "[TotalFloorArea]", TotalFloorArea);
    DFX_Single(fx, "[TotalWindowArea]", TotalWindowArea);
    DFX_Long(fx, "[ElecCostID]", ElecCostID);
    DFX_Single(fx, "[ElectCost]", ElectCost);
    DFX_Long(fx, "[GasCostID]", GasCostID);
    DFX_Single(fx, "[GasCost]", GasCost);
    DFX_Text(fx, "[Description]", Description);
    DFX_Long(fx, "[LocationID]", LocationID);
    DFX_Text(fx, "[Template]", Template);
    DFX_Bool(fx, "[WindowLock]", WindowLock);
    // IsNonStandardTemplate tests bit 0 of this member: 2 gives true, 3 gives false.
    DFX_Long(fx, "[Status]", Status);
}
