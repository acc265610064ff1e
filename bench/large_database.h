#pragma once

// A copy of the sample database grown to 10,000 houses with their 50,000 window rows and
// 240,000 result rows, for benchmarks of anything that reads many houses:
//     LargeDatabase();                       // made on first use, open on the shared connection
//     CrsHouse house; house.Open();          // every recordset now reads the large file
// The benchmark target defines DOMVIK_BINARY_DIR, where the built sample database lies.

#include "app/domvik_app.h"
#include "bench_temp_folder.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"

#include <filesystem>

// The generated file in a private folder, removed at exit; open on the shared connection.
class CLargeDatabase {
public:
    static constexpr int houseCount = 10000;

    CLargeDatabase() : file(folder.Path() / "large.db") {
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   file);
        theApp.defaultDbPath = file.string();
        theApp.sharedDb.Open(file.string());
        Fill(theApp.sharedDb);
    }

    ~CLargeDatabase() { theApp.sharedDb.Close(); }
    CLargeDatabase(const CLargeDatabase&) = delete;
    CLargeDatabase& operator=(const CLargeDatabase&) = delete;

    const std::filesystem::path& Path() const { return file; }

private:
    static void Fill(CDbConnection& db) {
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
        for (int id = 1; id <= houseCount; ++id) {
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

// The one large database of the benchmark program, made on first use.
inline CLargeDatabase& LargeDatabase() {
    static CLargeDatabase database;
    return database;
}
