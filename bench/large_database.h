#pragma once

// Copies of the sample database grown to a given number of houses (10,000 unless asked), each
// with five window rows and 24 result rows, for benchmarks of anything that reads many houses:
//     LargeDatabase(100000);                 // made on first use, open on the shared connection
//     CrsHouse house; house.Open();          // every recordset now reads that file
// The benchmark target defines DOMVIK_BINARY_DIR, where the built sample database lies.

#include "app/domvik_app.h"
#include "bench_temp_folder.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"

#include <filesystem>
#include <map>
#include <memory>

// The generated file in a private folder, removed at exit.
class CLargeDatabase {
public:
    static constexpr int defaultHouseCount = 10000;

    explicit CLargeDatabase(int houses)
        : houseCount(houses), file(folder.Path() / ("large-" + std::to_string(houses) + ".db")) {
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   file);
        CDbConnection db;
        db.Open(file.string());
        Fill(db, houses);
    }

    CLargeDatabase(const CLargeDatabase&) = delete;
    CLargeDatabase& operator=(const CLargeDatabase&) = delete;

    const std::filesystem::path& Path() const { return file; }
    const int houseCount;

private:
    static void Fill(CDbConnection& db, int houses) {
        CDbTransaction transaction(db);
        db.Execute("DELETE FROM DOMVIK_WindowList");
        db.Execute("DELETE FROM DOMVIK_House");
        CDbStatement house = db.Prepare(
            "INSERT INTO DOMVIK_House VALUES (?1, 'House ' || ?1, ?1 % 8, 1 + ?1 % 10, ?1 % 3, "
            "?1 % 3, 150.5, 20.25, 1, 0.15, 1, 1.42, 'Generated house', 1 + ?1 % 17, NULL, 1, 1)");
        CDbStatement window =
            db.Prepare("INSERT INTO DOMVIK_WindowList VALUES (?1, ?2, 21, ?3, 4.5, 1.7, 0.4, "
                       "1.02, 1)");
        CDbStatement result =
            db.Prepare("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                       "Results_Units, Results) VALUES (?1, ?2, ?3, 'kWh', 1234.5)");
        const char* orientations[] = {"North", "East", "South", "West", "Skylight"};
        for (int id = 1; id <= houses; ++id) {
            house.Bind(1, id);
            house.Run();
            for (int i = 0; i < 5; ++i) {
                window.Bind(1, id);
                window.Bind(2, i);
                window.Bind(3, orientations[i]);
                window.Run();
            }
            for (int slot = 0; slot < 24; ++slot) {
                result.Bind(1, id);
                result.Bind(2, slot / 4 + 1);
                result.Bind(3, slot % 4 + 1);
                result.Run();
            }
        }
        transaction.Commit();
    }

    const CBenchTempFolder folder;
    const std::filesystem::path file;
};

// The database of that many houses, made on first use and kept to the end of the program, with
// the shared connection and the application's default path on it.
inline CLargeDatabase& LargeDatabase(int houses = CLargeDatabase::defaultHouseCount) {
    static std::map<int, std::unique_ptr<CLargeDatabase>> databases;
    std::unique_ptr<CLargeDatabase>& database = databases[houses];
    if (!database)
        database = std::make_unique<CLargeDatabase>(houses);
    const std::string path = database->Path().string();
    theApp.defaultDbPath = path;
    if (!theApp.sharedDb.IsOpen() || theApp.sharedDb.Path() != path)
        theApp.sharedDb.Open(path);
    return *database;
}
