#pragma once

// The application object, theApp: runs start-up (InitInstance) and shut-down (ExitInstance),
// owns the shared database connection on which every table recordset is opened, keeps the four
// recent database files and is the target of every settings-file read and write:
//     theApp.GetProfileString("Domvik", "V5DBPath", "V6.mdb");  // a missing or empty key gets
//     theApp.GetProfileInt("Domvik", "MinFloorArea", 1000);     // its default written back
// main() calls theApp.Run, which creates the QApplication and returns the exit code.

#include "platform/db_connection.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class CInputView;
class CMainFrame;

// True for the keys whose default is never written back ("theCoolest").
bool IsExemptProfileKey(const std::string& key);

class CDomvikApp {
public:
    CDbConnection sharedDb;
    std::string defaultDbPath;
    std::string registryKeySuffix;

    // Runs the whole program: start-up, message loop, exit. Returns the exit code.
    int Run(int argc, char** argv);

    // Locates the settings file, loads the recent files and the settings, creates the main
    // frame with the house form and shows it maximised. False when the program is to end.
    bool InitInstance();
    // Saves the settings and the recent files; returns the exit code. Writes nothing when no
    // settings file was chosen.
    int ExitInstance();

    // The recent database file of index 1 to 4 (empty when unused); any other index raises
    // std::invalid_argument.
    std::string GetMRUEntry(int index) const;
    // Puts the path at the top of the recent files (moving it up when it is there already);
    // the list keeps four. An empty path changes nothing.
    void AddToRecentFileList(const std::string& path);
    std::string GetCurrentDbPath() const;
    std::string GetDOE2Directory() const;

    // Decides the settings file; false when there is none to use.
    bool LocateIniFile();
    // The settings file in force; empty until one is decided. Reads then see no keys and writes
    // write nothing.
    const std::filesystem::path& ProfileFile() const { return profileFile; }
    void SetProfileFile(std::filesystem::path file) { profileFile = std::move(file); }

    void LoadSettings();
    void SaveSettings();

    // A missing or empty value yields the default, which is written back at once, except for
    // exempt keys and reads without a default; those yield empty text.
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::optional<std::string>& defaultValue = std::nullopt);
    // The integer at the start of the text, as "%d" reads it (0 when there is none); the default
    // (written back) when the value is missing or empty.
    unsigned GetProfileInt(const std::string& section, const std::string& key, int defaultValue);
    bool WriteProfileInt(const std::string& section, const std::string& key, int value);
    // The number at the start of the text; the default when there is none, written back when the
    // value is missing or empty.
    float GetProfileFloat(const std::string& section, const std::string& key, float defaultValue);
    // Written with the given number of decimals ("3.0000").
    bool WriteProfileFloat(const std::string& section, const std::string& key, float value,
                           int decimals);
    // False when the settings file cannot be written; the file then stays as it was, and the
    // first such failure of a session is shown to the user with its cause.
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value);

    // Checks the schema version of a database file and upgrades older files in place. A file
    // that another program holds locked is refused with a message, or silently when tellLocked
    // is false (see DatabaseWasLocked).
    bool CheckDatabase(const std::string& path, bool tellLocked = true);
    // Whether the last check refused its file because another program held it locked.
    bool DatabaseWasLocked() const { return databaseLocked; }

    // Deletes the main frame, which writes the current database path.
    void DestroyMainFrame();

    CMainFrame* mainFrame = nullptr;

private:
    // Runs the house form's first update. While another program holds the database the user is
    // asked whether to wait on for it; false when the user gives up.
    bool OpenFirstView(CInputView& view);
    // The recent-file list and the print-preview page count, kept in the settings file.
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();

    // Tells the user once that a setting could not be written.
    void ReportProfileWriteFailure(const std::string& reason);

    std::filesystem::path profileFile;
    bool profileWriteFailureShown = false;
    bool databaseLocked = false;
    std::array<std::string, 4> recentFiles;
    int previewPages = 0;
    int exitCode = 0;
};

extern CDomvikApp theApp;
