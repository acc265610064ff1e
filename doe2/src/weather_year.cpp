/*
 * Writes a year of weather to a fixed-size binary file, reads it back, and sums degree days from
 * it. Save and Load mirror each other: magic, zero-padded site name, four site values, then the
 * hourly records, with no counts or field tags, so a change of order or size in one must be made
 * in the other. Load passes each number through its range in weatherlimits before it is used,
 * while Save checks only the number of hours.
 */
#include "weather_year.h"

#include "page_prefault.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

constexpr char kMagic[8] = {'D', 'V', 'W', 'E', 'A', 'T', 'H', '1'};
constexpr std::size_t kNameSize = 64;
constexpr int kFieldsPerHour = 7;

// Writes the low byte first whatever the byte order of the host: 1.0f has the bits 0x3F800000 and
// goes out as 00 00 80 3F.
void PutFloat(std::ofstream& out, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::array<char, 4> bytes = {static_cast<char>(bits), static_cast<char>(bits >> 8),
                                       static_cast<char>(bits >> 16),
                                       static_cast<char>(bits >> 24)};
    out.write(bytes.data(), bytes.size());
}

// Inverse of PutFloat. The bytes are widened to unsigned 32 bits before shifting, so that a high
// top byte does not run into the sign bit of an int.
float TakeFloat(const unsigned char* p) {
    const std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                               std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

[[noreturn]] void Refuse(float value, const CWeatherLimit& limit, const std::filesystem::path& file,
                         const std::string& where) {
    char shown[40];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
    throw std::runtime_error("weather file " + file.string() + " " + where + ": " + limit.name +
                             " " + shown + " is out of range");
}

// Refuses a value of the binary file outside its quantity's range, naming where it stands.
float Checked(float value, const CWeatherLimit& limit, const std::filesystem::path& file,
              const std::string& where) {
    if (!limit.Holds(value))
        Refuse(value, limit, file, where);
    return value;
}

// The same for a value of hourly record `record` (from 1), named only when it is refused.
float CheckedHour(float value, const CWeatherLimit& limit, const std::filesystem::path& file,
                  std::size_t record) {
    if (!limit.Holds(value))
        Refuse(value, limit, file, "record " + std::to_string(record));
    return value;
}

// Averages each block of 24 hours in °C, converts the mean to °F and adds its distance from 65 on
// the wanted side. A day averaging 10 °C is 50 °F: 15 heating degree days and no cooling ones.
// Hours after the last full day are left out, and an empty year gives 0.
double DegreeDays(const std::vector<CWeatherHour>& hours, bool heating) {
    double total = 0;
    for (std::size_t day = 0; day + 24 <= hours.size(); day += 24) {
        double mean = 0;
        for (std::size_t h = day; h < day + 24; ++h)
            mean += hours[h].dryBulb;
        mean = mean / 24 * 1.8 + 32;
        total += heating ? std::max(0.0, 65 - mean) : std::max(0.0, mean - 65);
    }
    return total;
}

} // namespace

void CWeatherYear::Save(const std::filesystem::path& file) const {
    // The file stores no record count and Load expects the full size, so a shorter or longer year
    // is refused before the file is created or truncated.
    if (hours.size() != kHours)
        throw std::runtime_error("weather year for " + file.string() + " has " +
                                 std::to_string(hours.size()) + " hours, not 8760");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create weather file " + file.string());
    out.write(kMagic, sizeof kMagic);
    std::array<char, kNameSize> name{};
    // At most 63 bytes are copied into the zeroed field, so a zero byte always ends the name; a
    // longer one is cut.
    std::memcpy(name.data(), siteName.data(), std::min(siteName.size(), kNameSize - 1));
    out.write(name.data(), name.size());
    for (float value : {latitude, longitude, elevation, timeZone})
        PutFloat(out, value);
    for (const CWeatherHour& h : hours)
        for (float value : {h.dryBulb, h.dewPoint, h.windSpeed, h.globalHoriz, h.directNormal,
                            h.diffuseHoriz, h.skyCover})
            PutFloat(out, value);
    // A failed write leaves the stream in a failed state, so this one test after the flush covers
    // all the writes above.
    if (!out.flush())
        throw std::runtime_error("cannot write weather file " + file.string());
}

CWeatherYear CWeatherYear::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open weather file " + file.string());
    // 8 bytes of magic, 64 of name and 16 of site values make 88; the records add 8760 * 7 * 4 =
    // 245280, for 245368 in all.
    const std::size_t headerSize = sizeof kMagic + kNameSize + 4 * 4;
    const std::size_t size = headerSize + std::size_t(kHours) * kFieldsPerHour * 4;
    // Read over at once, so left uninitialized.
    const auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
    PrefaultBlock(bytes.get(), size);
    in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size));
    // The count is tested first, so the magic is compared only once the block is filled. Bytes
    // beyond the expected size are not read and do not matter.
    if (in.gcount() != static_cast<std::streamsize>(size) ||
        std::memcmp(bytes.get(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error("weather file " + file.string() +
                                 " is not a Domvik weather file or is cut short");
    CWeatherYear year;
    const unsigned char* p = bytes.get() + sizeof kMagic;
    // The length is bounded by the field, so a name without a closing zero does not run into the
    // site values.
    year.siteName.assign(reinterpret_cast<const char*>(p),
                         strnlen(reinterpret_cast<const char*>(p), kNameSize));
    p += kNameSize;
    using namespace weatherlimits;
    year.latitude = Checked(TakeFloat(p), kLatitude, file, "location");
    year.longitude = Checked(TakeFloat(p + 4), kLongitude, file, "location");
    year.elevation = Checked(TakeFloat(p + 8), kElevation, file, "location");
    year.timeZone = Checked(TakeFloat(p + 12), kTimeZone, file, "location");
    p += 16;
    // Reserved in full so that data() below points at the block the records will occupy, and
    // emplace_back never moves it.
    year.hours.reserve(kHours);
    PrefaultBlock(year.hours.data(), kHours * sizeof(CWeatherHour));
    for (std::size_t record = 1; record <= kHours; ++record) {
        CWeatherHour& h = year.hours.emplace_back();
        h.dryBulb = CheckedHour(TakeFloat(p), kDryBulb, file, record);
        h.dewPoint = CheckedHour(TakeFloat(p + 4), kDewPoint, file, record);
        h.windSpeed = CheckedHour(TakeFloat(p + 8), kWind, file, record);
        h.globalHoriz = CheckedHour(TakeFloat(p + 12), kGlobal, file, record);
        h.directNormal = CheckedHour(TakeFloat(p + 16), kDirect, file, record);
        h.diffuseHoriz = CheckedHour(TakeFloat(p + 20), kDiffuse, file, record);
        h.skyCover = CheckedHour(TakeFloat(p + 24), kSky, file, record);
        p += kFieldsPerHour * 4;
    }
    return year;
}

double CWeatherYear::HeatingDegreeDays() const {
    return DegreeDays(hours, true);
}
double CWeatherYear::CoolingDegreeDays() const {
    return DegreeDays(hours, false);
}
