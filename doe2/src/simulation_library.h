#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// A base window of the library: the window that sizes the equipment of an existing house.
struct CBaseWindow {
    double uFactor = 0; // Btu/h·ft²·°F
    double shgc = 0;
    double airLeakage = 0; // cfm/ft²
};

// A solar gain control: the fraction of the window's solar gain let in while the house is being
// cooled (shades drawn) and otherwise.
struct CShadingControl {
    double closedMultiplier = 1;
    double openMultiplier = 1;
};

// The simulator's library (constructions, base windows, solar gain controls), read from text:
//   CONSTRUCTION KIND VALUE name...   (U-factor in Btu/h·ft²·°F; insulation R for the foundation)
//   BASEWINDOW ID U SHGC AIR-LEAKAGE
//   SHADING ID CLOSED OPEN description...
// Construction names are matched without regard to case or runs of blanks.
class CSimulationLibrary {
public:
    // Throws std::runtime_error naming the file and line of a bad entry.
    static CSimulationLibrary Load(const std::filesystem::path& file);

    std::optional<double> Construction(const std::string& kind, const std::string& name) const;
    std::optional<CBaseWindow> BaseWindow(const std::string& id) const;
    std::optional<CShadingControl> Shading(long id) const;

private:
    std::map<std::string, double> constructions; // key: KIND + ' ' + normalised name
    std::map<std::string, CBaseWindow> baseWindows;
    std::map<long, CShadingControl> shadings;
};

// Frame data of a window from the window data file: the share of the window's area taken by
// its frame.
class CWindowFrames {
public:
    // The frame fraction of the window, or nothing when the file has no usable record of it.
    static std::optional<double> FrameFraction(const std::filesystem::path& file, long windowId);
};
