/*
 * Reads an EPW weather file into a year of hourly records and stops at the first problem with an
 * exception naming the file and, once it is open, the line. The LOCATION line comes first and
 * gives the site; further header lines are skipped up to DATA PERIODS, and each nonblank line
 * after that is one hour. Weather values pass a number check and a range check before their record
 * is stored.
 */
#include "epw_reader.h"

#include "text_fields.h"

#include <fstream>
#include <stdexcept>

namespace {

// An EPW column the simulator needs, with the range a real record can hold.
struct CEpwField {
    int index;
    const CWeatherLimit& limit;
};

// Indexes count from 0, so 6 is the seventh column.
constexpr CEpwField kDryBulb{6, weatherlimits::kDryBulb};
constexpr CEpwField kDewPoint{7, weatherlimits::kDewPoint};
constexpr CEpwField kGlobal{13, weatherlimits::kGlobal};
constexpr CEpwField kDirect{14, weatherlimits::kDirect};
constexpr CEpwField kDiffuse{15, weatherlimits::kDiffuse};
constexpr CEpwField kWind{21, weatherlimits::kWind};
constexpr CEpwField kSky{22, weatherlimits::kSky};
// One more than the highest index above, 22. Read tests it before calling Field, which indexes
// without a check of its own, so a column further right needs a larger minimum.
constexpr std::size_t kMinFields = 23;

[[noreturn]] void Refuse(const std::string& name, long line, const std::string& problem) {
    throw std::runtime_error(name + " line " + std::to_string(line) + ": " + problem);
}

float Field(const std::vector<std::string>& fields, const CEpwField& field, const std::string& name,
            long line) {
    const CWeatherLimit& limit = field.limit;
    const auto value = textfields::ParseNumber(fields[field.index]);
    if (!value)
        Refuse(name, line,
               std::string(limit.name) + " \"" + fields[field.index] + "\" is not a number");
    if (!limit.Holds(*value))
        Refuse(name, line,
               std::string(limit.name) + " " + fields[field.index] + " is out of range");
    return static_cast<float>(*value);
}

float HeaderNumber(const std::vector<std::string>& fields, std::size_t index,
                   const CWeatherLimit& limit, const std::string& name) {
    // The length of the LOCATION line is not tested beforehand, so the index is tested here.
    const auto value =
        index < fields.size() ? textfields::ParseNumber(fields[index]) : std::nullopt;
    if (!value)
        Refuse(name, 1, std::string("LOCATION line has no ") + limit.name);
    if (!limit.Holds(*value))
        Refuse(name, 1,
               std::string("LOCATION ") + limit.name + " " + fields[index] + " is out of range");
    return static_cast<float>(*value);
}

} // namespace

CWeatherYear CEpwReader::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    return Read(in, file.string());
}

CWeatherYear CEpwReader::Read(std::istream& in, const std::string& name) {
    CWeatherYear year;
    std::string text;
    long line = 0;
    bool headerDone = false;
    while (std::getline(in, text)) {
        ++line;
        // Binary mode keeps the carriage return of Windows line ends, which would otherwise stick
        // to the last field.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto fields = textfields::Split(text, ',');
        if (line == 1) {
            if (fields[0] != "LOCATION")
                Refuse(name, line, "an EPW file starts with its LOCATION line");
            year.siteName = fields.size() > 1 ? fields[1] : "";
            year.latitude = HeaderNumber(fields, 6, weatherlimits::kLatitude, name);
            year.longitude = HeaderNumber(fields, 7, weatherlimits::kLongitude, name);
            year.timeZone = HeaderNumber(fields, 8, weatherlimits::kTimeZone, name);
            year.elevation = HeaderNumber(fields, 9, weatherlimits::kElevation, name);
            continue;
        }
        if (!headerDone) {
            headerDone = fields[0] == "DATA PERIODS";
            if (line > 8 && !headerDone)
                Refuse(name, line, "expected the DATA PERIODS line ending the header");
            continue;
        }
        if (textfields::Trim(text).empty())
            continue;
        if (fields.size() < kMinFields)
            Refuse(name, line,
                   "an hourly record needs at least " + std::to_string(kMinFields) +
                       " fields, found " + std::to_string(fields.size()));
        // Tested before the record is stored, so a leap year's 8784 hours fail at record 8761.
        if (year.hours.size() == CWeatherYear::kHours)
            Refuse(name, line, "more than 8760 hourly records");
        const auto hour = textfields::ParseNumber(fields[3]);
        // Hours run from 1 to 24: after 24 stored records the next is 1 again, after 25 it is 2. A
        // lost or doubled hour shows up here; a whole missing day keeps the sequence and is found
        // by the count at the end.
        const int expected = static_cast<int>(year.hours.size() % 24) + 1;
        if (!hour || *hour != expected)
            Refuse(name, line, "hour \"" + fields[3] + "\" should be " + std::to_string(expected));
        CWeatherHour h;
        h.dryBulb = Field(fields, kDryBulb, name, line);
        h.dewPoint = Field(fields, kDewPoint, name, line);
        h.globalHoriz = Field(fields, kGlobal, name, line);
        h.directNormal = Field(fields, kDirect, name, line);
        h.diffuseHoriz = Field(fields, kDiffuse, name, line);
        h.windSpeed = Field(fields, kWind, name, line);
        h.skyCover = Field(fields, kSky, name, line);
        year.hours.push_back(h);
    }
    if (line == 0)
        Refuse(name, 1, "the file is empty");
    // Only too few records can be left here, since the loop refuses a surplus. A file that ends
    // within its header also arrives here, with 0 records.
    if (year.hours.size() != CWeatherYear::kHours)
        Refuse(name, line,
               "the file ends after " + std::to_string(year.hours.size()) +
                   " hourly records, 8760 expected");
    return year;
}
