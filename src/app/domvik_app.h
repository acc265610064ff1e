#pragma once

#include "platform/db_connection.h"

#include <optional>
#include <string>

class CMainFrame;

// The application object: runs start-up and shut-down, owns the shared database connection on
// which every table recordset is opened and is the target of every settings-file read and write.
class CDomvikApp {
public:
    CDbConnection sharedDb;
    std::string defaultDbPath;
    std::string registryKeySuffix;

    // Runs the whole program: start-up, message loop, exit. Returns the exit code.
    int Run(int argc, char** argv);

    bool InitInstance();
    int ExitInstance();

    std::string GetMRUEntry(int index) const;
    std::string GetCurrentDbPath() const;
    std::string GetDOE2Directory() const;

    bool LocateIniFile();
    void LoadSettings();
    void SaveSettings();
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::optional<std::string>& defaultValue = std::nullopt);
    unsigned GetProfileInt(const std::string& section, const std::string& key, int defaultValue);
    bool WriteProfileInt(const std::string& section, const std::string& key, int value);
    float GetProfileFloat(const std::string& section, const std::string& key, float defaultValue);
    bool WriteProfileFloat(const std::string& section, const std::string& key, float value,
                           int decimals);
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value);

    // Checks the schema version of a database file and upgrades older files in place.
    bool CheckDatabase(const std::string& path);

    CMainFrame* mainFrame = nullptr;
};

extern CDomvikApp theApp;
