// The EPW converter and the weather files built from the shipped typical years.
#include "epw_reader.h"
#include "weather_year.h"

#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kHeader[] = {
    "LOCATION,Testville Airport,ST,USA,TMY3,999999,41.50,-87.25,-6.0,201.0",
    "DESIGN CONDITIONS,0",
    "TYPICAL/EXTREME PERIODS,0",
    "GROUND TEMPERATURES,0",
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
    "COMMENTS 1,test",
    "COMMENTS 2,test",
    "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
};

// Record i of the fixture: distinct values per field, so that a swapped field shows.
std::string Record(int i) {
    // Every month gets 31 days here, so February has a day 31 and the last record falls on 24
    // December; the hour runs from 1 to 24. Each varying weather field repeats with its own
    // period. Dew point never exceeds dry bulb: they meet at records 80 to 89, both starting from
    // -10. Record 41, for example, is 2 January, hour 18, with dry bulb -9.5, dew point -14.5,
    // wind 1.0 and sky cover 8.
    char line[400];
    std::snprintf(line, sizeof line,
                  "1990,%d,%d,%d,0,?9?9?9?9E0?9?9?9,%.1f,%.1f,60,99500,0,0,300,%d,%d,%d,0,0,0,0,"
                  "180,%.1f,%d,%d,16.0,77777,9,999999999,0,0.0,0,88,0.0,0.0,0.0",
                  1 + i / 744, 1 + (i / 24) % 31, i % 24 + 1, -10 + (i % 40) * 0.5,
                  -20 + (i % 30) * 0.5, i % 900, (i * 7) % 1000, (i * 3) % 500, (i % 13) * 0.5,
                  i % 11, i % 7);
    return line;
}

// A complete, valid file of 8 + 8760 lines (365 days of 24 hours), returned by value so that a
// test can spoil its own copy.
std::vector<std::string> Fixture() {
    std::vector<std::string> lines(std::begin(kHeader), std::end(kHeader));
    for (int i = 0; i < 8760; ++i)
        lines.push_back(Record(i));
    return lines;
}

// Reads from memory, so "test.epw" is just the name that error messages carry. Lines end in CR LF,
// which the reader has to cope with, and its exceptions pass through to the caller.
CWeatherYear Convert(const std::vector<std::string>& lines) {
    std::stringstream text;
    for (const std::string& line : lines)
        text << line << "\r\n";
    return CEpwReader::Read(text, "test.epw");
}

TEST(EpwReader, ConvertsFieldByFieldAndKeepsThemThroughTheBinaryFile) {
    TempWorkplace place;
    Convert(Fixture()).Save(place / "test.bin");
    const CWeatherYear year = CWeatherYear::Load(place / "test.bin");
    EXPECT_EQ(year.siteName, "Testville Airport");
    EXPECT_FLOAT_EQ(year.latitude, 41.5f);
    EXPECT_FLOAT_EQ(year.longitude, -87.25f);
    EXPECT_FLOAT_EQ(year.timeZone, -6);
    EXPECT_FLOAT_EQ(year.elevation, 201);
    // Fatal on a mismatch, because the loop below indexes up to 8759.
    ASSERT_EQ(year.hours.size(), 8760u);
    // The first two hours, both sides of the first midnight, one in the middle and the last.
    for (int i : {0, 1, 23, 24, 4999, 8759}) {
        SCOPED_TRACE(i);
        const CWeatherHour& h = year.hours[i];
        // The expected values repeat the formulas in Record. For record 4999 they give dry bulb
        // 9.5, dew point -10.5, global 499, direct 993, diffuse 497, wind 3.5 and sky cover 5.
        EXPECT_FLOAT_EQ(h.dryBulb, -10 + (i % 40) * 0.5f);
        EXPECT_FLOAT_EQ(h.dewPoint, -20 + (i % 30) * 0.5f);
        EXPECT_FLOAT_EQ(h.globalHoriz, static_cast<float>(i % 900));
        EXPECT_FLOAT_EQ(h.directNormal, static_cast<float>((i * 7) % 1000));
        EXPECT_FLOAT_EQ(h.diffuseHoriz, static_cast<float>((i * 3) % 500));
        EXPECT_FLOAT_EQ(h.windSpeed, (i % 13) * 0.5f);
        EXPECT_FLOAT_EQ(h.skyCover, static_cast<float>(i % 11));
    }
}

TEST(EpwReader, RefusesABadFileNamingTheLine) {
    struct {
        const char* what;
        void (*spoil)(std::vector<std::string>&);
        const char* message;
    } cases[] = {
        {"short", [](std::vector<std::string>& l) { l.resize(8 + 100); },
         "test.epw line 108: the file ends after 100 hourly records, 8760 expected"},
        {"missing fields", [](std::vector<std::string>& l) { l[8 + 41] = l[8 + 41].substr(0, 40); },
         "test.epw line 50: an hourly record needs at least 23 fields"},
        {"not a number",
         [](std::vector<std::string>& l) { l[8 + 9].replace(l[8 + 9].find(",-"), 2, ",x"); },
         "test.epw line 18: dry bulb temperature \"x"},
        {"implausible",
         [](std::vector<std::string>& l) {
             // Hour 3 is right for this position and the 24 fields are enough, so the dry bulb of
             // 95.0 is the sole reason to refuse the line.
             l[8 + 2] = "1990,1,1,3,0,x,95.0,1,60,99500,0,0,300,0,0,0,0,0,0,0,180,1,1,1";
         },
         "test.epw line 11: dry bulb temperature 95.0 is out of range"},
        {"not a finite number",
         [](std::vector<std::string>& l) {
             // NaN compares false with both bounds, so a plain "below minimum or above maximum"
             // test would let it through.
             l[8 + 2] = "1990,1,1,3,0,x,nan,1,60,99500,0,0,300,0,0,0,0,0,0,0,180,1,1,1";
         },
         "test.epw line 11: dry bulb temperature \"nan\" is not a number"},
        {"infinite wind",
         [](std::vector<std::string>& l) {
             l[8 + 2] = "1990,1,1,3,0,x,5,1,60,99500,0,0,300,0,0,0,0,0,0,0,180,inf,1,1";
         },
         "test.epw line 11: wind speed \"inf\" is not a number"},
        {"impossible latitude",
         [](std::vector<std::string>& l) { l[0] = "LOCATION,X,ST,USA,TMY3,1,4100,-87.25,-6,201"; },
         "test.epw line 1: LOCATION latitude 4100 is out of range"},
        {"impossible time zone",
         [](std::vector<std::string>& l) { l[0] = "LOCATION,X,ST,USA,TMY3,1,41.5,-87.25,-600,1"; },
         "test.epw line 1: LOCATION time zone -600 is out of range"},
        {"hours out of order", [](std::vector<std::string>& l) { std::swap(l[8 + 5], l[8 + 6]); },
         "test.epw line 14: hour \"7\" should be 6"},
        {"no location", [](std::vector<std::string>& l) { l[0] = "WEATHER,x"; },
         "test.epw line 1: an EPW file starts with its LOCATION line"},
        {"too long", [](std::vector<std::string>& l) { l.push_back(l.back()); },
         "test.epw line 8769: more than 8760 hourly records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = Fixture();
        c.spoil(lines);
        try {
            Convert(lines);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(WeatherYear, RefusesAFileThatIsNotOneOfOurs) {
    TempWorkplace place;
    // 28 bytes in all, fewer than the 88 that precede the first hour in the layout used by the
    // next test.
    place.WriteFile("short.bin", "DVWEATH1 and then too little");
    EXPECT_THROW(CWeatherYear::Load(place / "short.bin"), std::runtime_error);
    EXPECT_THROW(CWeatherYear::Load(place / "missing.bin"), std::runtime_error);
}

// A binary weather file is checked as closely as the EPW file it came from: a value spoilt after
// the conversion is refused, naming the file, the record and the field.
TEST(WeatherYear, RefusesAValueOutOfRangeNamingRecordAndField) {
    TempWorkplace place;
    const auto good = place / "good.bin";
    Convert(Fixture()).Save(good);
    const std::string bytes = TempWorkplace::ReadFile(good);
    // Hides the array of the same name inside this test; Fixture still uses the array. Four floats
    // start at this offset, 72, with latitude first and time zone fourth.
    constexpr std::size_t kHeader = 8 + 64;
    // Hours start at byte 88 and take 28 bytes each, seven floats, with dry bulb at 0, wind speed
    // at 8 and sky cover at 24. Record numbers in messages count from 1, so record 5000 starts at
    // 88 + 28 * 4999 = 140060.
    constexpr std::size_t kHours = kHeader + 16;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::size_t at;
        float value;
        const char* message;
    } cases[] = {
        {kHeader, nan, "location: latitude nan is out of range"},
        {kHeader + 12, -600, "location: time zone -600 is out of range"},
        {kHours, nan, "record 1: dry bulb temperature nan is out of range"},
        {kHours + 28 * 4999 + 8, std::numeric_limits<float>::infinity(),
         "record 5000: wind speed inf is out of range"},
        {kHours + 28 * 8759 + 24, 11, "record 8760: total sky cover 11 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string spoilt = bytes;
        // Overwrites four bytes in place. The file keeps its length, so it is the value that gets
        // refused, not the size.
        std::memcpy(spoilt.data() + c.at, &c.value, sizeof c.value);
        const auto file = place.WriteFile("spoilt.bin", spoilt);
        try {
            CWeatherYear::Load(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + " " + c.message),
                      std::string::npos)
                << e.what();
        }
    }
}

// Each shipped weather file gives the degree days (°F·day, base 65, from daily means) that its
// EPW file gives.
TEST(ShippedWeather, HasTheDegreeDaysOfItsTypicalYear) {
    const struct {
        const char* name;
        double heating;
        double cooling;
    } cities[] = {
        {"USA_FL_Miami-Opa.Locka.Exec.AP.722024", 145, 3973},
        {"USA_TX_Houston-Bush.Intercontinental.AP.722430", 1471, 2802},
        {"USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780", 1050, 4643},
        {"USA_GA_Atlanta-Hartsfield-Jackson.Intl.AP.722190", 2826, 1722},
        {"USA_NV_Las.Vegas-McCarran.Intl.AP.723860", 2329, 3316},
        {"USA_CA_Los.Angeles.Intl.AP.722950", 1304, 321},
        {"USA_CA_San.Francisco.Intl.AP.724940", 3012, 30},
        {"USA_MD_Baltimore-Washington.Intl.Marshall.AP.724060", 4600, 1233},
        {"USA_NM_Albuquerque.Intl.AP.723650", 4278, 1218},
        {"USA_WA_Seattle-Tacoma.Intl.AP.727930", 4776, 116},
        {"USA_IL_Chicago.OHare.Intl.AP.725300", 6325, 842},
        {"USA_MA_Worcester.Rgnl.AP.725095", 7118, 336},
        {"USA_CO_Aurora-Buckley.AFB.724695", 6220, 756},
        {"USA_MN_Minneapolis-St.Paul.Intl.AP.726580", 7721, 756},
        {"USA_MT_Helena.Rgnl.AP.727720", 7656, 317},
        {"USA_MN_Duluth.Intl.AP-Duluth.ANGB.727450", 9565, 162},
        {"USA_AK_Fairbanks.Intl.AP.702610", 13026, 38},
    };
    for (const auto& city : cities) {
        SCOPED_TRACE(city.name);
        // The extension is appended as text because the names contain dots themselves:
        // replace_extension would drop the station number after the last one.
        const CWeatherYear year = CWeatherYear::Load(std::filesystem::path(DOE2_DIR) / "weather" /
                                                     (std::string(city.name) + ".bin"));
        // The tolerance is 1 % plus one degree day, so that small totals are not held to a
        // fraction of a day: 30 cooling degree days may be off by 1.3, 13026 heating ones by about
        // 131.
        EXPECT_NEAR(year.HeatingDegreeDays(), city.heating, 0.01 * city.heating + 1);
        EXPECT_NEAR(year.CoolingDegreeDays(), city.cooling, 0.01 * city.cooling + 1);
    }
}

} // namespace
