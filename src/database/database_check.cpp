// The database check of the application object: is a file a project database, of which schema
// version, and the upgrade of an older one in place.

#include "app/domvik_app.h"
#include "database/schema_upgrade.h"
#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/prompt.h"
#include "platform/whole_text_number.h"
#include "platform/write_permission.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The maker's page on converting files of older program versions.
const char* const conversionInfoAddress = "http://www.kova.example/domvik/conversion.html";

std::string Format(const char* format, long long first, long long second) {
    std::string text = format;
    for (long long value : {first, second})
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

// Why the database engine refuses a file, in the user's terms.
std::string Refusal(const std::string& path, const CDbException& error) {
    switch (error.Code() & 0xFF) {
    case SQLITE_NOTADB:
        return path + " is not a Domvik database.";
    case SQLITE_CORRUPT:
        return path + " is damaged: " + error.Message();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return path + " is locked by another program. Close that program and open the file again.";
    default:
        return "The database " + path + " cannot be opened: " + error.Message();
    }
}

// The schema version stored in DBInfo, read whole: nothing when it is not a whole number.
std::optional<long long> StoredVersion(const CDbValue& value) {
    if (const auto* number = std::get_if<long long>(&value.Get()))
        return *number;
    if (const auto* real = std::get_if<double>(&value.Get());
        real && *real == std::floor(*real) && std::fabs(*real) < 1e15)
        return static_cast<long long>(*real);
    if (const auto* text = std::get_if<std::string>(&value.Get()))
        return WholeTextNumber<long long>(*text);
    return std::nullopt;
}

// The engine's integrity report can run to a hundred lines: its first lines, and how many more
// there are.
std::string ShortReport(const std::string& report) {
    constexpr size_t kShownLines = 3;
    std::vector<std::string_view> lines;
    for (std::string_view rest = report; !rest.empty();) {
        const size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (lines.size() <= kShownLines)
        return report;
    std::string shown(lines[0]);
    for (size_t i = 1; i < kShownLines; ++i)
        shown.append("\n").append(lines[i]);
    return shown + "\n(and " + std::to_string(lines.size() - kShownLines) + " more lines)";
}

void WarnWhenUnsaveable(const std::string& path) {
    if (const std::string text = UnsaveableDatabaseText(path); !text.empty())
        CPrompt::AppMessageBox(text);
}

// The check proper; every database failure is caught here or below.
bool Check(const std::string& path, bool tellLocked, bool& locked) {
    locked = false;
    std::error_code missing;
    // No file, or no name: the house form names it and asks for another one.
    if (path.empty() || !std::filesystem::exists(path, missing))
        return false;
    CDbConnection db;
    try {
        db.Open(path);
        // A quick look at every page, so that a damaged file is refused before it is used.
        auto check = db.Prepare("PRAGMA quick_check");
        if (check.Step() && check.Column(0).AsText() != "ok") {
            const std::string problem = check.Column(0).AsText();
            db.Close();
            CPrompt::AppMessageBox(path + " is damaged: " + ShortReport(problem));
            return false;
        }
    } catch (const CDbException& error) {
        db.Close();
        locked = (error.Code() & 0xFF) == SQLITE_BUSY || (error.Code() & 0xFF) == SQLITE_LOCKED;
        if (!locked || tellLocked)
            CPrompt::AppMessageBox(Refusal(path, error));
        return false;
    }

    // A current file holds the house table, an older one the house-input table; either may be
    // empty when the user has deleted every house.
    if (!HasTable(db, "DOMVIK_House") && !HasTable(db, "DOMVIK_Input")) {
        db.Close();
        CPrompt::AppMessageBox("File does not appear to be a DomVik database.");
        return false;
    }

    std::optional<long long> version;
    std::string stored;
    try {
        auto query = db.Prepare("SELECT DBVersion FROM DBInfo");
        if (query.Step() && !query.Column(0).IsNull()) {
            version = StoredVersion(query.Column(0));
            stored = query.Column(0).AsText();
            if (!version) {
                db.Close();
                CPrompt::AppMessageBox("The schema version of this database cannot be read: the "
                                       "table DBInfo holds \"" +
                                       stored + "\". The file has not been changed.");
                return false;
            }
        }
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
    if (*version >= CSchemaUpgrade::currentVersion) {
        db.Close();
        WarnWhenUnsaveable(path);
        return true;
    }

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

bool CDomvikApp::CheckDatabase(const std::string& path, bool tellLocked) {
    try {
        return Check(path, tellLocked, databaseLocked);
    } catch (const std::exception& error) {
        CPrompt::AppMessageBox("The database " + path + " could not be checked: " + error.what());
        return false;
    }
}
