#pragma once

#include <string>
#include <vector>

class CDbConnection;

// Whether the file on the connection holds a table of that name.
bool HasTable(CDbConnection& db, const std::string& table);

// Brings a project database file of an older layout (schema versions 0 and 1) to the current
// layout, all or nothing: every step runs in one transaction that ends with the version update,
// and any failure rolls the whole file back to what it was.
//
// Old rows refer to reference rows by name; the new ones by ID. Old rows whose names match no
// reference row cannot be converted: they are kept, alone, in the old table renamed with the
// suffix "_unconverted", and counted in the outcome.
class CSchemaUpgrade {
public:
    static constexpr int currentVersion = 2;

    // Rows of one kind that matched no reference row.
    struct Unconverted {
        std::string kind;  // "Houses", "Locations", "Window rows"
        std::string table; // where they are kept
        long long rows = 0;
    };

    struct Outcome {
        bool succeeded = false;
        int failedStep = 0; // the step that failed, when one did
        std::string error;  // the engine's message for that failure
        std::vector<Unconverted> unconverted;
    };

    explicit CSchemaUpgrade(CDbConnection& db) : db(db) {}

    // The first table of the older layout that the file lacks; empty when all are there.
    std::string MissingOldTable() const;

    // Runs every step and sets the version; on failure the file is left as it was.
    Outcome Run();

private:
    void Step(int number, const std::string& sql);
    // Removes the source of a conversion once its successor is built. Rows that fail the
    // converted condition stay behind in the source renamed to <table>_unconverted.
    void RetireSource(int number, const std::string& table, const std::string& converted,
                      const std::string& kind, Outcome& outcome);
    void AddMissingTables(int number);

    CDbConnection& db;
    int currentStep = 0;
};
