#include "app/app_settings.h"
#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

struct WeatherCase {
    const char* doe2Dir; // "@" stands for the test's folder
    const char* name;
    const char* expected; // "@" stands for the test's folder
    int result;
};

std::string Expand(const std::string& text, const std::string& dir) {
    std::string out;
    for (const char c : text)
        out += c == '@' ? dir : std::string(1, c);
    return out;
}

} // namespace

TEST(CalcResultsTest, WeatherFileIsResolvedAgainstTheDoe2Directory) {
    TempWorkplace work;
    work.WriteFile("doe2/weather/x.bin", "w");
    const std::string dir = work.Dir().string();
    const WeatherCase cases[] = {
        // A bare name stays as given, relative to the current folder.
        {"@/doe2/", "x.bin", "x.bin", 1},
        // A folder part is taken relative to the DOE-2 directory and normalised.
        {"@/doe2/", "weather/../weather/x.bin", "@/doe2/weather/x.bin", 0},
        {"@/doe2", "weather/x.bin", "@/doe2/weather/x.bin", 0},
        // A stored name with backslashes.
        {"@/doe2/", "weather\\x.bin", "@/doe2/weather/x.bin", 0},
        // An absolute name is used as it is.
        {"/elsewhere/", "@/doe2/weather/x.bin", "@/doe2/weather/x.bin", 0},
        {"@/doe2/", "@/doe2/weather/missing.bin", "@/doe2/weather/missing.bin", 1},
        // Without a DOE-2 directory a folder part stays relative to the current folder.
        {"", "weather/./x.bin", "weather/x.bin", 1},
    };
    for (const auto& c : cases) {
        theSettings.doe2Directory = Expand(c.doe2Dir, dir);
        CCalcResults calc(0);
        EXPECT_EQ(calc.SetWeatherFile(Expand(c.name, dir)), c.result) << c.name;
        EXPECT_EQ(calc.GetWeatherFile(), Expand(c.expected, dir)) << c.name;
    }
    theSettings.doe2Directory.clear();
}

TEST(CalcResultsTest, NewObjectIsEmptyAndLabelsFollowSlotOrder) {
    CCalcResults calc(1);
    EXPECT_EQ(calc.orientationMode, 1);
    EXPECT_EQ(calc.runStatus, 0);
    EXPECT_FALSE(calc.resultsCurrent);
    EXPECT_EQ(calc.RunSlotCount(), 24);
    EXPECT_EQ(CCalcResults(0).RunSlotCount(), 4);
    calc.SetResultsCurrent(true);
    EXPECT_TRUE(calc.resultsCurrent);
    EXPECT_STREQ(readoutLabels[0], "House Heat");
    EXPECT_STREQ(readoutLabels[4 * 5 + 2], "Horiz Peak Heat");
    EXPECT_STREQ(readoutLabels[4 * 2 + 3], "East Peak Cool");
}

TEST(MessageLogTest, MessagesAreAppendedWithCrLfAndAnEmptyLine) {
    const struct {
        std::vector<std::string> messages;
        std::string log;
    } cases[] = {
        {{}, ""},
        {{""}, "\r\n\r\n"},
        {{"A", "B"}, "A\r\n\r\nB\r\n\r\n"},
        {{"one\ntwo"}, "one\r\ntwo\r\n\r\n"},
        {{"one\r\ntwo"}, "one\r\r\ntwo\r\n\r\n"},
    };
    for (const auto& c : cases) {
        AddToMessageLog("left over");
        BeginMessageLog();
        for (const auto& message : c.messages)
            AddToMessageLog(message);
        EXPECT_EQ(messageLogText, c.log);
    }
    ClearMessageLog();
    EXPECT_TRUE(messageLogText.empty());
}
