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

// The range a real value of a weather quantity can hold. Readers refuse a value outside it; a
// value that is not a finite number is outside every range.
struct CWeatherLimit {
    const char* name;
    double low;
    double high;
    bool Holds(double value) const { return value >= low && value <= high; }
};

namespace weatherlimits {
inline constexpr CWeatherLimit kLatitude{"latitude", -90, 90};
inline constexpr CWeatherLimit kLongitude{"longitude", -180, 180};
inline constexpr CWeatherLimit kTimeZone{"time zone", -12, 14};
inline constexpr CWeatherLimit kElevation{"elevation", -500, 9000};
inline constexpr CWeatherLimit kDryBulb{"dry bulb temperature", -70, 70};
inline constexpr CWeatherLimit kDewPoint{"dew point temperature", -90, 50};
inline constexpr CWeatherLimit kGlobal{"global horizontal radiation", 0, 1500};
inline constexpr CWeatherLimit kDirect{"direct normal radiation", 0, 1500};
inline constexpr CWeatherLimit kDiffuse{"diffuse horizontal radiation", 0, 1000};
inline constexpr CWeatherLimit kWind{"wind speed", 0, 60};
inline constexpr CWeatherLimit kSky{"total sky cover", 0, 10};
} // namespace weatherlimits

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
