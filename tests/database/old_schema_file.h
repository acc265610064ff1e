#pragma once

// Database files for the check and upgrade tests, written statement by statement.
//     auto file = OldSchemaFile(work / "old.db", 1);   // the older layout with sample rows
//     Exec(file, "DELETE FROM DOMVIK_Input");          // any change to it

#include "platform/db_connection.h"
#include "platform/db_transaction.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

inline void Exec(const std::filesystem::path& file, std::initializer_list<std::string> sql) {
    CDbConnection db;
    db.Open(file.string(), true);
    CDbTransaction transaction(db);
    for (const std::string& statement : sql)
        db.Execute(statement);
    transaction.Commit();
}

inline void Exec(const std::filesystem::path& file, const std::string& sql) {
    Exec(file, {sql});
}

// The rows of a query, each as its values joined by "|" (NULL as nothing).
inline std::vector<std::string> Rows(const std::filesystem::path& file, const std::string& sql) {
    CDbConnection db;
    db.Open(file.string());
    CDbStatement query = db.Prepare(sql);
    std::vector<std::string> rows;
    while (query.Step()) {
        std::string row;
        for (int i = 0; i < query.ColumnCount(); ++i)
            row += (i ? "|" : "") + query.Column(i).AsText();
        rows.push_back(row);
    }
    return rows;
}

// A file of the older layout at the given version. Its rows hold names that match their
// reference rows exactly, in another case, and not at all:
// - locations 100 and 101 convert (101 names its packages and foundation in another case);
//   102 names a package that does not exist;
// - houses 1 and 2 convert; 3 names an unknown electricity rate, 4 stands at location 102;
// - window rows of houses 1 and 2 convert except the one with an unknown solar gain control.
// Yes/no values are written as the old engine stored them (-1 for yes).
inline std::filesystem::path OldSchemaFile(const std::filesystem::path& file, int version) {
    Exec(file,
         {"CREATE TABLE DBInfo (DBVersion INTEGER, Comments TEXT)",
          "INSERT INTO DBInfo VALUES (" + std::to_string(version) + ", 'shipped')",
          "CREATE TABLE LOOKUP_HVAC_SystemType (ID INTEGER, Descrip TEXT)",
          "INSERT INTO LOOKUP_HVAC_SystemType VALUES (1, 'Gas Furnace / AC')",
          "CREATE TABLE LOOKUP_House_Type (House_Type_ID INTEGER, House_Type_Descrip TEXT)",
          "INSERT INTO LOOKUP_House_Type VALUES (1, '1 Story Frame, New')",
          "INSERT INTO LOOKUP_House_Type VALUES (2, '2 Story Masonry, Existing')",
          "INSERT INTO LOOKUP_House_Type VALUES (3, '1 story frame, new build')",
          "CREATE TABLE DOMVIK_Packages (ID INTEGER, Name TEXT, Ceil TEXT, Wall TEXT, "
          "Cslab TEXT, Bwall TEXT, Bflr TEXT, Flr TEXT, Protected INTEGER)",
          "INSERT INTO DOMVIK_Packages VALUES (10, 'Old Pkg', 'R-19', 'R-11', 'Slab', 'B-0', "
          "'BF-0', 'F-0', -1)",
          "INSERT INTO DOMVIK_Packages VALUES (11, 'New Pkg', 'R-38', 'R-19', 'Slab', 'B-5', "
          "'BF-5', 'F-19', 0)",
          "INSERT INTO DOMVIK_Packages VALUES (12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0)",
          "CREATE TABLE LOOKUP_Location ([Location ID] INTEGER, [City Name] TEXT, "
          "[Weather File] TEXT, EPkg TEXT, NPkg TEXT, New_Window INTEGER, "
          "[Foundation Default] TEXT, Protected INTEGER)",
          "INSERT INTO LOOKUP_Location VALUES (100, 'Boston', 'boston.bin', 'Old Pkg', "
          "'New Pkg', 2905, 'Basement', -1)",
          "INSERT INTO LOOKUP_Location VALUES (101, 'Denver', 'denver.bin', 'OLD PKG', "
          "'new pkg', 2913, 'slab-on-grade', 0)",
          "INSERT INTO LOOKUP_Location VALUES (102, 'Nowhere', 'nowhere.bin', 'Gone Pkg', "
          "'New Pkg', 1901, 'Basement', 0)",
          "CREATE TABLE LOOKUP_Solar_Gain_Reduction (Solar_Gain_Control_ID REAL, "
          "Solar_Gain_Reduction_Descrip TEXT)",
          "INSERT INTO LOOKUP_Solar_Gain_Reduction VALUES (1, 'None')",
          "INSERT INTO LOOKUP_Solar_Gain_Reduction VALUES (2, 'Interior Shades')",
          "CREATE TABLE LOOKUP_ElecCostList (ElecListNumber REAL, ElecCostName TEXT, "
          "ElecCost REAL)",
          "INSERT INTO LOOKUP_ElecCostList VALUES (1, 'Utility A', 0.08)",
          "INSERT INTO LOOKUP_ElecCostList VALUES (2, 'Utility B', 0.125)",
          "CREATE TABLE LOOKUP_GasCostList (GasListNumber REAL, GasCostName TEXT, GasCost REAL)",
          "INSERT INTO LOOKUP_GasCostList VALUES (5, 'Gas A', 0.75)",
          "CREATE TABLE DOMVIK_Input (Input_ID INTEGER, Name TEXT, House_Type TEXT, "
          "ElecCostName TEXT, GasCostName TEXT, Foundation_Type TEXT, HVAC_System_Type TEXT, "
          "[Location ID] INTEGER, Total_Floor_Area REAL, Total_Window REAL, Elect_Cost REAL, "
          "Gas_Cost REAL, Description TEXT, WindowLock INTEGER)",
          "INSERT INTO DOMVIK_Input VALUES (1, 'House One', '1 Story Frame, New', 'Utility A', "
          "'Gas A', 'Basement', 'Gas Furnace / AC', 100, 150.5, 22.25, 0.08, 0.75, 'first', -1)",
          "INSERT INTO DOMVIK_Input VALUES (2, 'House Two', '2 story masonry, existing', "
          "'utility b', 'GAS A', 'Crawlspace', 'electric heat pump', 101, 200, 30, 0.125, 0.75, "
          "NULL, 0)",
          "INSERT INTO DOMVIK_Input VALUES (3, 'Bad Rate', '1 Story Frame, New', 'Utility Z', "
          "'Gas A', 'Basement', 'Gas Furnace / AC', 100, 100, 10, 0.1, 0.7, NULL, 0)",
          "INSERT INTO DOMVIK_Input VALUES (4, 'Lost Place', '1 Story Frame, New', 'Utility A', "
          "'Gas A', 'Basement', 'Gas Furnace / AC', 102, 100, 10, 0.1, 0.7, NULL, 0)",
          "CREATE TABLE DOMVIK_Windows (Input_ID INTEGER, Orientation TEXT, Window_ID INTEGER, "
          "Area REAL, U_factor REAL, SHGC REAL, Infiltration REAL, [Solar Gain Control] TEXT)",
          "INSERT INTO DOMVIK_Windows VALUES (1, 'North', 2001, 5.5, 2.75, 0.625, 0.25, 'None')",
          "INSERT INTO DOMVIK_Windows VALUES (1, 'east', 2002, 4, 2.5, 0.5, 0.5, "
          "'interior shades')",
          "INSERT INTO DOMVIK_Windows VALUES (1, 'Skylight', -1, 1, 3, 0.75, 0, 'None')",
          "INSERT INTO DOMVIK_Windows VALUES (2, 'South', 2003, 6, 2, 0.4, 0.25, 'None')",
          "INSERT INTO DOMVIK_Windows VALUES (2, 'West', 2004, 3, 2, 0.4, 0.25, 'Awnings')",
          "CREATE TABLE DOMVIK_Results (Input_ID INTEGER, Results_ID INTEGER, "
          "Results_Orientation INTEGER, Results_Type INTEGER, Results_Units TEXT, "
          "Results REAL)",
          "INSERT INTO DOMVIK_Results VALUES (1, 7, 1, 1, 'MBtu', 12.5)",
          "INSERT INTO DOMVIK_Results VALUES (1, 8, 1, 2, NULL, 0)",
          "INSERT INTO DOMVIK_Results VALUES (2, 3, 1, 1, 'MBtu', 40.25)",
          "CREATE TABLE DOMVIK_Results_List (ID INTEGER, Name TEXT, Input_ID INTEGER, "
          "Description TEXT)",
          "INSERT INTO DOMVIK_Results_List VALUES (1, 'Mine', 1, 'my houses')",
          "INSERT INTO DOMVIK_Results_List VALUES (2, 'Mine', 2, 'my houses')"});
    return file;
}

// A file of the current layout as far as the check reads it.
inline std::filesystem::path CurrentSchemaFile(const std::filesystem::path& file, int version,
                                               bool withHouse) {
    Exec(file, {"CREATE TABLE DBInfo (DBVersion INTEGER, Comments TEXT)",
                "INSERT INTO DBInfo VALUES (" + std::to_string(version) + ", NULL)",
                "CREATE TABLE DOMVIK_House (ID INTEGER, Name TEXT)"});
    if (withHouse)
        Exec(file, "INSERT INTO DOMVIK_House VALUES (1, 'Only')");
    return file;
}
