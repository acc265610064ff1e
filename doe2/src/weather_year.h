#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One hour of weather, SI units, for the hour ending at the record's time (local standard time).
struct CWeatherHour {
    float dryBulb = 0;      // °C
    float dewPoint = 0;     // °C
    float windSpeed = 0;    // m/s
    float globalHoriz = 0;  // W/m², global horizontal irradiance
    float directNormal = 0; // W/m², beam normal irradiance
    float diffuseHoriz = 0; // W/m², diffuse horizontal irradiance
    float skyCover = 0;     // tenths
};

// A year of hourly weather with its site, as the simulator reads it from its binary weather
// file: a fixed header, then 8760 records of seven little-endian 32-bit floats.
class CWeatherYear {
public:
    static constexpr int kHours = 8760;

    std::string siteName;
    float latitude = 0;  // degrees north
    float longitude = 0; // degrees east
    float elevation = 0; // m
    float timeZone = 0;  // hours from UTC, standard time
    std::vector<CWeatherHour> hours;

    // Throws std::runtime_error naming the file and the problem.
    void Save(const std::filesystem::path& file) const;
    static CWeatherYear Load(const std::filesystem::path& file);

    // Heating and cooling degree days (°F·day) from daily mean dry bulbs, base 65 °F.
    double HeatingDegreeDays() const;
    double CoolingDegreeDays() const;
};
