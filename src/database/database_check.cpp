// The database check of the application object: is a file a project database, of which schema
// version, and the upgrade of an older one in place.

#include "app/domvik_app.h"
#include "database/schema_upgrade.h"
#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/prompt.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace {

// The maker's page on converting files of older program versions.
const char* const conversionInfoAddress = "http://www.kova.example/domvik/conversion.html";

std::string Format(const char* format, int first, int second) {
    std::string text = format;
    for (int value : {first, second})
        text.replace(text.find("%d"), 2, std::to_string(value));
    return text;
}

void ShowUnconverted(const std::vector<CSchemaUpgrade::Unconverted>& unconverted) {
    std::string text = "Some rows name a reference row that does not exist and could not be "
                       "converted. They are kept in these tables:";
    for (const auto& rows : unconverted)
        text += "\n" + rows.kind + ": " + std::to_string(rows.rows) + " in " + rows.table;
    CPrompt::AppMessageBox(text);
}

// The check proper; every database failure is caught here or below.
bool Check(const std::string& path) {
    CDbConnection db;
    try {
        db.Open(path);
    } catch (const CDbException&) {
        return false;
    }

    // A current file holds the house table, an older one the house-input table; either may be
    // empty when the user has deleted every house.
    if (!HasTable(db, "DOMVIK_House") && !HasTable(db, "DOMVIK_Input")) {
        db.Close();
        CPrompt::AppMessageBox("File does not appear to be a DomVik database.");
        return false;
    }

    std::optional<int> version;
    try {
        auto query = db.Prepare("SELECT DBVersion FROM DBInfo");
        if (query.Step() && !query.Column(0).IsNull())
            version = static_cast<std::int16_t>(query.Column(0).AsInteger());
    } catch (const CDbException&) {
        db.Close();
        CPrompt::AppMessageBox("This database needs to be converted to the current DomVik "
                               "format.  For information, go to " +
                               std::string(conversionInfoAddress));
        return false;
    }
    if (!version) {
        db.Close();
        CPrompt::AppMessageBox("The schema version of this database cannot be read: the table "
                               "DBInfo holds no version. The file has not been changed.");
        return false;
    }
    if (*version >= CSchemaUpgrade::currentVersion)
        return true;

    CSchemaUpgrade upgrade(db);
    if (const std::string missing = upgrade.MissingOldTable(); !missing.empty()) {
        db.Close();
        CPrompt::AppMessageBox(Format("Database cannot be updated from version %d to version "
                                      "%d: it has no table ",
                                      *version, CSchemaUpgrade::currentVersion) +
                               missing + ". The file has not been changed.");
        return false;
    }
    const CSchemaUpgrade::Outcome outcome = upgrade.Run();
    db.Close();
    if (!outcome.succeeded) {
        // Without a step the change could not begin: the file is locked or read-only.
        const std::string cause = outcome.failedStep > 0
                                      ? "Step " + std::to_string(outcome.failedStep) + " failed: "
                                      : std::string();
        CPrompt::AppMessageBox(Format("Database could not be updated from version %d to "
                                      "version %d.",
                                      *version, CSchemaUpgrade::currentVersion) +
                               "\n" + cause + outcome.error + "\nThe file has not been changed.");
        return false;
    }
    CPrompt::AppMessageBox(Format("Database has been updated from version %d to version %d.",
                                  *version, CSchemaUpgrade::currentVersion));
    if (!outcome.unconverted.empty())
        ShowUnconverted(outcome.unconverted);
    return true;
}

} // namespace

bool CDomvikApp::CheckDatabase(const std::string& path) {
    try {
        return Check(path);
    } catch (const std::exception& error) {
        CPrompt::AppMessageBox("The database " + path + " could not be checked: " + error.what());
        return false;
    }
}
