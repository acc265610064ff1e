#pragma once

#include <filesystem>
#include <string>

// A private folder for one test, removed at its end. It also points XDG_CONFIG_HOME into the
// folder, so that settings and registry files written by the code under test never touch the
// user's own.
class TempWorkplace {
public:
    TempWorkplace();
    ~TempWorkplace();
    TempWorkplace(const TempWorkplace&) = delete;
    TempWorkplace& operator=(const TempWorkplace&) = delete;

    const std::filesystem::path& Dir() const { return dir; }
    std::filesystem::path operator/(const std::string& name) const { return dir / name; }
    std::filesystem::path ConfigHome() const { return dir / "config"; }

    // Writes a text file inside the folder and returns its path.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path dir;
    std::string oldConfigHome;
    bool hadConfigHome = false;
};
