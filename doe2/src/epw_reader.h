#pragma once

#include "weather_year.h"

#include <filesystem>
#include <istream>

// Reads hourly weather in the EPW format: the LOCATION line for the site, then 8760 hourly
// records. A short, malformed or implausible file is refused with a std::runtime_error whose
// text names the line.
class CEpwReader {
public:
    static CWeatherYear Read(const std::filesystem::path& file);
    static CWeatherYear Read(std::istream& in, const std::string& name);
};
