#include "database/schema_upgrade.h"

#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/db_transaction.h"

#include <exception>

namespace {

// The tables of the older layout that the upgrade reads or replaces.
const char* const oldTables[] = {
    "DOMVIK_Input",           "DOMVIK_Windows",
    "DOMVIK_Results",         "DOMVIK_Results_List",
    "DOMVIK_Packages",        "LOOKUP_Location",
    "LOOKUP_House_Type",      "LOOKUP_Solar_Gain_Reduction",
    "LOOKUP_ElecCostList",    "LOOKUP_GasCostList",
    "LOOKUP_HVAC_SystemType",
};

// Every table the upgrade builds is declared as in a current file: IDs are the row keys, text
// compares without regard to case (as the old engine did), yes/no columns hold 1 or 0. The
// location table is declared twice, first under the name of its stand-in.
std::string CreateLocationTable(const std::string& name) {
    return "CREATE TABLE " + name +
           " (ID INTEGER NOT NULL PRIMARY KEY, CityName TEXT COLLATE NOCASE, "
           "WeatherFile TEXT COLLATE NOCASE, ClimateZone INTEGER, ExistingPackage INTEGER, "
           "NewPackage INTEGER, DefaultFoundation INTEGER, Protected INTEGER)";
}

// An old location is converted when both its package names and its foundation name are found.
const std::string locationConverted =
    "EXISTS (SELECT 1 FROM DOMVIK_Package WHERE DOMVIK_Package.Name = LOOKUP_Location.EPkg "
    "COLLATE NOCASE) AND EXISTS (SELECT 1 FROM DOMVIK_Package WHERE DOMVIK_Package.Name = "
    "LOOKUP_Location.NPkg COLLATE NOCASE) AND EXISTS (SELECT 1 FROM LOOKUP_Foundation WHERE "
    "LOOKUP_Foundation.Name = LOOKUP_Location.[Foundation Default] COLLATE NOCASE)";

// An old house is converted when each of its names and its location are found.
const std::string houseConverted =
    "EXISTS (SELECT 1 FROM LOOKUP_HouseType WHERE LOOKUP_HouseType.Description = "
    "DOMVIK_Input.House_Type COLLATE NOCASE) AND EXISTS (SELECT 1 FROM LOOKUP_ElectricRates "
    "WHERE LOOKUP_ElectricRates.Name = DOMVIK_Input.ElecCostName COLLATE NOCASE) AND EXISTS "
    "(SELECT 1 FROM LOOKUP_GasRates WHERE LOOKUP_GasRates.Name = DOMVIK_Input.GasCostName "
    "COLLATE NOCASE) AND EXISTS (SELECT 1 FROM LOOKUP_Foundation WHERE LOOKUP_Foundation.Name = "
    "DOMVIK_Input.Foundation_Type COLLATE NOCASE) AND EXISTS (SELECT 1 FROM "
    "LOOKUP_HVACSystemType WHERE LOOKUP_HVACSystemType.Description = "
    "DOMVIK_Input.HVAC_System_Type COLLATE NOCASE) AND EXISTS (SELECT 1 FROM LOOKUP_Location "
    "WHERE LOOKUP_Location.ID = DOMVIK_Input.[Location ID])";

// An old window row is converted when its solar gain control is found.
const std::string windowConverted =
    "EXISTS (SELECT 1 FROM LOOKUP_SolarGainControl WHERE LOOKUP_SolarGainControl.Description = "
    "DOMVIK_Windows.[Solar Gain Control] COLLATE NOCASE)";

} // namespace

bool HasTable(CDbConnection& db, const std::string& table) {
    try {
        // Compiled afresh: a statement kept by the connection may name a table dropped since.
        CDbStatement(db.Handle(), "SELECT * FROM " + table);
        return true;
    } catch (const CDbException&) {
        return false;
    }
}

std::string CSchemaUpgrade::MissingOldTable() const {
    for (const char* table : oldTables)
        if (!HasTable(db, table))
            return table;
    return {};
}

CSchemaUpgrade::Outcome CSchemaUpgrade::Run() {
    Outcome outcome;
    currentStep = 0;
    try {
        CDbTransaction transaction(db);

        // Step numbers, shown when a step fails, follow the long-standing upgrade sequence. Its
        // steps that added a key to a finished table have no counterpart here: each table is
        // created with its key, so a duplicate key fails the step that fills it.
        // Base windows for the sizing calculation.
        Step(1, "CREATE TABLE LOOKUP_BaseWindow (ID INTEGER NOT NULL PRIMARY KEY, "
                "Name TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE, "
                "BaseWindow TEXT COLLATE NOCASE)");
        Step(2, "INSERT INTO LOOKUP_BaseWindow (ID, Name, Description) VALUES (1901, "
                "'Single, Aluminum frame', "
                "'1901 -- Single Glazed Clear Aluminum (U=1.30, SHGC=0.74)')");
        Step(3, "INSERT INTO LOOKUP_BaseWindow (ID, Name, Description) VALUES (2905, "
                "'Double, Wood/vinyl frame', "
                "'2905 -- Double Glazed Clear Wood/Vinyl Frame (U=0.49, SHGC=0.57)')");
        Step(4,
             "INSERT INTO LOOKUP_BaseWindow (ID, Name, Description) VALUES (2913, "
             "'Single, Wood frame', '2913 -- Single Glazed Wood/Vinyl Frame (U=0.87, SHGC=0.66)')");

        // Foundations.
        Step(6, "CREATE TABLE LOOKUP_Foundation (ID INTEGER NOT NULL PRIMARY KEY, "
                "Name TEXT COLLATE NOCASE)");
        Step(7, "INSERT INTO LOOKUP_Foundation VALUES (0, 'Basement')");
        Step(8, "INSERT INTO LOOKUP_Foundation VALUES (1, 'Crawlspace')");
        Step(9, "INSERT INTO LOOKUP_Foundation VALUES (2, 'Slab-On-Grade')");

        // HVAC system types: three fixed rows replace the old table.
        Step(11, "CREATE TABLE LOOKUP_HVACSystemType (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Description TEXT COLLATE NOCASE)");
        Step(12, "INSERT INTO LOOKUP_HVACSystemType VALUES (0, 'Gas Furnace / AC')");
        Step(13, "INSERT INTO LOOKUP_HVACSystemType VALUES (1, 'Electric Heat Pump')");
        Step(14, "INSERT INTO LOOKUP_HVACSystemType VALUES (2, 'Electric Resistance')");
        Step(16, "DROP TABLE LOOKUP_HVAC_SystemType");

        // House types: IDs count from 0; stories, construction and vintage come from the old
        // description, searched without regard to case.
        Step(17, "CREATE TABLE LOOKUP_HouseType (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Stories INTEGER, Construction TEXT COLLATE NOCASE, Vintage TEXT COLLATE NOCASE, "
                 "Description TEXT COLLATE NOCASE)");
        Step(18, "INSERT INTO LOOKUP_HouseType (ID, Stories, Construction, Vintage, Description) "
                 "SELECT House_Type_ID - 1, [left](House_Type_Descrip, 1), "
                 "iif(instr(upper(House_Type_Descrip), 'FRAME') > 0, 'Frame', 'Masonry'), "
                 "iif(instr(upper(House_Type_Descrip), 'NEW') > 0, 'New', 'Existing'), "
                 "House_Type_Descrip FROM LOOKUP_House_Type");
        Step(20, "DROP TABLE LOOKUP_House_Type");

        // Envelope packages.
        Step(21, "CREATE TABLE DOMVIK_Package (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, Ceil TEXT COLLATE NOCASE, Wall TEXT COLLATE NOCASE, "
                 "Cslab TEXT COLLATE NOCASE, Cwall TEXT COLLATE NOCASE, Bwall TEXT COLLATE NOCASE, "
                 "Bflr TEXT COLLATE NOCASE, Flr TEXT COLLATE NOCASE, [Window] INTEGER, "
                 "Description TEXT COLLATE NOCASE, Protected INTEGER)");
        Step(21, "INSERT INTO DOMVIK_Package (ID, Name, Ceil, Wall, Cslab, Bwall, Bflr, Flr, "
                 "[Window], Description, Protected) SELECT ID, Name, Ceil, Wall, Cslab, Bwall, "
                 "Bflr, Flr, 0, '', iif(Protected <> 0, 1, 0) FROM DOMVIK_Packages");
        Step(23, "DROP TABLE DOMVIK_Packages");

        // Sizing windows: each package takes the window of the first old location that names it
        // as its new-house package. A package without a name matches no location.
        Step(24, "UPDATE DOMVIK_Package SET [Window] = coalesce((SELECT clng(New_Window) FROM "
                 "LOOKUP_Location WHERE LOOKUP_Location.NPkg = DOMVIK_Package.Name COLLATE "
                 "NOCASE ORDER BY LOOKUP_Location.rowid LIMIT 1), [Window]) WHERE Name <> ''");

        // Solar gain controls, electricity and gas rates.
        Step(25, "CREATE TABLE LOOKUP_SolarGainControl (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Description TEXT COLLATE NOCASE)");
        Step(25, "INSERT INTO LOOKUP_SolarGainControl (ID, Description) SELECT "
                 "clng(Solar_Gain_Control_ID), Solar_Gain_Reduction_Descrip FROM "
                 "LOOKUP_Solar_Gain_Reduction");
        Step(27, "DROP TABLE LOOKUP_Solar_Gain_Reduction");

        Step(28, "CREATE TABLE LOOKUP_ElectricRates (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, Rate REAL)");
        Step(28, "INSERT INTO LOOKUP_ElectricRates (ID, Name, Rate) SELECT clng(ElecListNumber), "
                 "ElecCostName, ElecCost FROM LOOKUP_ElecCostList");
        Step(30, "DROP TABLE LOOKUP_ElecCostList");

        Step(31, "CREATE TABLE LOOKUP_GasRates (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, Rate REAL)");
        Step(31, "INSERT INTO LOOKUP_GasRates (ID, Name, Rate) SELECT clng(GasListNumber), "
                 "GasCostName, GasCost FROM LOOKUP_GasCostList");
        Step(33, "DROP TABLE LOOKUP_GasCostList");

        // Locations: package and foundation names become the IDs of the rows with those names.
        Step(34, CreateLocationTable("newLocation"));
        Step(34,
             "INSERT INTO newLocation (ID, CityName, WeatherFile, ClimateZone, "
             "ExistingPackage, NewPackage, DefaultFoundation, Protected) "
             "SELECT clng(LOOKUP_Location.[Location ID]), LOOKUP_Location.[City Name], "
             "LOOKUP_Location.[Weather File], 0, DOMVIK_Package.ID, newPack.ID, "
             "LOOKUP_Foundation.ID, iif(LOOKUP_Location.Protected <> 0, 1, 0) FROM LOOKUP_Location "
             "JOIN DOMVIK_Package ON LOOKUP_Location.EPkg = DOMVIK_Package.Name COLLATE NOCASE "
             "JOIN DOMVIK_Package newPack ON LOOKUP_Location.NPkg = newPack.Name COLLATE NOCASE "
             "JOIN LOOKUP_Foundation ON LOOKUP_Location.[Foundation Default] = "
             "LOOKUP_Foundation.Name COLLATE NOCASE");
        RetireSource(35, "LOOKUP_Location", locationConverted, "Locations", outcome);
        Step(36, CreateLocationTable("LOOKUP_Location"));
        Step(36, "INSERT INTO LOOKUP_Location SELECT * FROM newLocation");
        Step(37, "DROP TABLE newLocation");

        // Houses: each takes the package that its location proposes for its vintage.
        Step(39, "CREATE TABLE DOMVIK_House (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, HouseTypeID INTEGER, "
                 "EnvelopePackage INTEGER DEFAULT 5, FoundationType INTEGER, "
                 "HVACSystemType INTEGER, TotalFloorArea REAL, TotalWindowArea REAL, "
                 "ElecCostID INTEGER, ElectCost REAL, GasCostID INTEGER, GasCost REAL, "
                 "Description TEXT COLLATE NOCASE, LocationID INTEGER, "
                 "Template TEXT COLLATE NOCASE, WindowLock INTEGER, Status INTEGER)");
        Step(39,
             "INSERT INTO DOMVIK_House (ID, Name, HouseTypeID, EnvelopePackage, FoundationType, "
             "HVACSystemType, TotalFloorArea, TotalWindowArea, ElecCostID, ElectCost, GasCostID, "
             "GasCost, Description, LocationID, Template, WindowLock, Status) "
             "SELECT clng(DOMVIK_Input.Input_ID), DOMVIK_Input.Name, LOOKUP_HouseType.ID, "
             "iif(LOOKUP_HouseType.Vintage = 'New', LOOKUP_Location.NewPackage, "
             "LOOKUP_Location.ExistingPackage), LOOKUP_Foundation.ID, LOOKUP_HVACSystemType.ID, "
             "DOMVIK_Input.Total_Floor_Area, DOMVIK_Input.Total_Window, LOOKUP_ElectricRates.ID, "
             "DOMVIK_Input.Elect_Cost, LOOKUP_GasRates.ID, DOMVIK_Input.Gas_Cost, "
             "DOMVIK_Input.Description, DOMVIK_Input.[Location ID], '', "
             "iif(DOMVIK_Input.WindowLock <> 0, 1, 0), "
             "clng(0) FROM DOMVIK_Input "
             "JOIN LOOKUP_HouseType ON DOMVIK_Input.House_Type = LOOKUP_HouseType.Description "
             "COLLATE NOCASE "
             "JOIN LOOKUP_ElectricRates ON DOMVIK_Input.ElecCostName = LOOKUP_ElectricRates.Name "
             "COLLATE NOCASE "
             "JOIN LOOKUP_GasRates ON DOMVIK_Input.GasCostName = LOOKUP_GasRates.Name "
             "COLLATE NOCASE "
             "JOIN LOOKUP_Foundation ON DOMVIK_Input.Foundation_Type = LOOKUP_Foundation.Name "
             "COLLATE NOCASE "
             "JOIN LOOKUP_HVACSystemType ON DOMVIK_Input.HVAC_System_Type = "
             "LOOKUP_HVACSystemType.Description COLLATE NOCASE "
             "JOIN LOOKUP_Location ON DOMVIK_Input.[Location ID] = LOOKUP_Location.ID");
        RetireSource(40, "DOMVIK_Input", houseConverted, "Houses", outcome);

        // Stored results, through a temporary table since the new one takes the old name. They
        // keep their order, in which readers take them, and the result ID stays a counter that
        // the engine fills for rows inserted without it.
        Step(41, "CREATE TABLE DOMVIK_Results_tmp AS SELECT Input_ID AS HouseID, Results_ID, "
                 "Results_Orientation, Results_Type, Results_Units, Results FROM DOMVIK_Results "
                 "ORDER BY rowid");
        Step(42, "DROP TABLE DOMVIK_Results");
        Step(43, "CREATE TABLE DOMVIK_Results (HouseID INTEGER NOT NULL, Results_ID INTEGER, "
                 "Results_Orientation INTEGER, Results_Type INTEGER, "
                 "Results_Units TEXT COLLATE NOCASE, Results REAL, "
                 "PRIMARY KEY (HouseID, Results_ID))");
        Step(43, "CREATE INDEX DOMVIK_Results_Counter ON DOMVIK_Results (Results_ID)");
        Step(43, "CREATE TRIGGER DOMVIK_Results_Number AFTER INSERT ON DOMVIK_Results "
                 "WHEN NEW.Results_ID IS NULL BEGIN UPDATE DOMVIK_Results SET Results_ID = "
                 "(SELECT coalesce(max(Results_ID), 0) + 1 FROM DOMVIK_Results) "
                 "WHERE _rowid_ = NEW._rowid_; END");
        Step(43, "INSERT INTO DOMVIK_Results SELECT * FROM DOMVIK_Results_tmp ORDER BY rowid");
        Step(45, "DROP TABLE DOMVIK_Results_tmp");

        // Results lists.
        Step(46, "CREATE TABLE DOMVIK_ResultsList (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, HouseID INTEGER, Description TEXT COLLATE NOCASE)");
        Step(46, "INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID, Description) SELECT ID, "
                 "Name, Input_ID, Description FROM DOMVIK_Results_List");
        Step(47, "DROP TABLE DOMVIK_Results_List");

        // Window rows: the orientation text gives the orientation index, any other text 4.
        Step(49, "CREATE TABLE DOMVIK_WindowList (HouseID INTEGER NOT NULL, "
                 "iWindow INTEGER NOT NULL, WindowID INTEGER, Orientation TEXT COLLATE NOCASE, "
                 "Area REAL, Ufactor REAL, SHGC REAL, Infiltration REAL, "
                 "SolarGainControl INTEGER, PRIMARY KEY (HouseID, iWindow))");
        Step(49, "INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, "
                 "Ufactor, SHGC, Infiltration, SolarGainControl) "
                 "SELECT DOMVIK_Windows.Input_ID, "
                 "cint(iif(Orientation = 'North' COLLATE NOCASE, 0, "
                 "iif(Orientation = 'East' COLLATE NOCASE, 1, "
                 "iif(Orientation = 'South' COLLATE NOCASE, 2, "
                 "iif(Orientation = 'West' COLLATE NOCASE, 3, 4))))), "
                 "DOMVIK_Windows.Window_ID, DOMVIK_Windows.Orientation, DOMVIK_Windows.Area, "
                 "DOMVIK_Windows.U_factor, DOMVIK_Windows.SHGC, DOMVIK_Windows.Infiltration, "
                 "LOOKUP_SolarGainControl.ID FROM DOMVIK_Windows JOIN LOOKUP_SolarGainControl "
                 "ON DOMVIK_Windows.[Solar Gain Control] = LOOKUP_SolarGainControl.Description "
                 "COLLATE NOCASE ORDER BY DOMVIK_Windows.rowid");
        RetireSource(50, "DOMVIK_Windows", windowConverted, "Window rows", outcome);

        AddMissingTables(52);
        Step(53, "UPDATE DBInfo SET DBVersion = " + std::to_string(currentVersion));
        transaction.Commit();
        outcome.succeeded = true;
    } catch (const std::exception& error) {
        outcome.failedStep = currentStep;
        outcome.error = error.what();
        outcome.unconverted.clear();
    }
    return outcome;
}

void CSchemaUpgrade::Step(int number, const std::string& sql) {
    currentStep = number;
    db.Execute(sql);
}

void CSchemaUpgrade::RetireSource(int number, const std::string& table,
                                  const std::string& converted, const std::string& kind,
                                  Outcome& outcome) {
    currentStep = number;
    auto count = db.Prepare("SELECT count(*) FROM " + table + " WHERE NOT (" + converted + ")");
    const long long left = count.Step() ? count.Column(0).AsInteger() : 0;
    count.Reset();
    if (left == 0) {
        Step(number, "DROP TABLE " + table);
        return;
    }
    const std::string keptAs = table + "_unconverted";
    Step(number, "DELETE FROM " + table + " WHERE " + converted);
    Step(number, "ALTER TABLE " + table + " RENAME TO " + keptAs);
    outcome.unconverted.push_back({kind, keptAs, left});
}

// Tables that a current file holds and the older layout never had: the window library and the
// constructions start empty when the file has none of its own.
void CSchemaUpgrade::AddMissingTables(int number) {
    Step(number, "CREATE TABLE IF NOT EXISTS LOOKUP_Window (ID INTEGER NOT NULL PRIMARY KEY, "
                 "Name TEXT COLLATE NOCASE, Ufactor REAL, SHGC REAL, Area REAL, Width REAL, "
                 "Height REAL, Protected INTEGER, Infiltration REAL, Source TEXT COLLATE NOCASE)");
    Step(number, "CREATE TABLE IF NOT EXISTS LOOKUP_Construction (Name TEXT COLLATE NOCASE, "
                 "Type TEXT COLLATE NOCASE, Value TEXT COLLATE NOCASE)");
    Step(number, "CREATE INDEX IF NOT EXISTS LOOKUP_Construction_NameType ON "
                 "LOOKUP_Construction (Name, Type)");
}
