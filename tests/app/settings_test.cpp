/*
 * Checks how CDomvikApp reads and writes its settings file, first value by value, then as a whole
 * with LoadSettings() and SaveSettings(). A test writes a small file, runs the application object
 * on it and compares the values and often the complete file text, so the order of the lines counts
 * too. Loading fills the globals theSettings and unitSystem, and saving writes from them. These
 * globals outlive a test, so the Settings tests load before they check or change anything.
 */
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// An application object on a settings file of its own.
struct ProfileFixture {
    explicit ProfileFixture(const std::string& text) {
        app.SetProfileFile(work.WriteFile("Domvik6.ini", text));
    }
    std::string File() const { return TempWorkplace::ReadFile(app.ProfileFile()); }

    // Built before app and destroyed after it, so the workplace is there for the whole life of the
    // application object.
    TempWorkplace work;
    CDomvikApp app;
};

} // namespace

// An empty value counts as missing and is filled in on its own line, while a missing key is added
// at the end of its section and a missing section at the end of the file. Floats are written with
// four decimals, so 0.12 becomes 0.1200.
TEST(ProfileValues, MissingOrEmptyValuesGetTheirDefaultWrittenBack) {
    ProfileFixture f("[Domvik]\nCurrencySymbol=\nV5DBPath=old.mdb\n");
    EXPECT_EQ(f.app.GetProfileString("Domvik", "CurrencySymbol", "$"), "$");
    EXPECT_EQ(f.app.GetProfileString("Domvik", "V5DBPath", "V6.mdb"), "old.mdb");
    EXPECT_EQ(f.app.GetProfileString("VESTRA5", "ReportFontName", "Courier"), "Courier");
    EXPECT_EQ(f.app.GetProfileInt("Domvik", "MinFloorArea", 1000), 1000u);
    EXPECT_EQ(f.app.GetProfileFloat("Domvik", "MaxWindowFraction", 0.12f), 0.12f);
    // Reads without a default and the exempt key write nothing.
    EXPECT_EQ(f.app.GetProfileString("Domvik", "Nothing"), "");
    // This key ignores the default as well as not storing it, however its name is capitalised.
    EXPECT_EQ(f.app.GetProfileString("Domvik", "theCoolest", "none"), "");
    EXPECT_EQ(f.app.GetProfileString("Domvik", "THECOOLEST", "none"), "");
    EXPECT_EQ(f.File(), "[Domvik]\nCurrencySymbol=$\nV5DBPath=old.mdb\nMinFloorArea=1000\n"
                        "MaxWindowFraction=0.1200\n[VESTRA5]\nReportFontName=Courier\n");
}

// An integer is read as far as its digits go: "12abc" gives 12, "1e3" gives 1, and "abc" or "+-3"
// gives 0, not the default. A float read takes the default when no number starts the text, so
// "abc" gives 3. Unlike an empty value, a bad text is not replaced in the file.
TEST(ProfileValues, NumbersAreReadFromTheStartOfTheTextAndBadTextsStay) {
    ProfileFixture f("[Domvik]\nA=abc\nB=12abc\nC= -5\nD=abc\nE=2.5x\nF=+-3\nI=1e3\n");
    EXPECT_EQ(f.app.GetProfileInt("Domvik", "A", 7), 0u);
    EXPECT_EQ(f.app.GetProfileInt("Domvik", "B", 7), 12u);
    // The result is unsigned, so a negative number has to be cast back before it is compared.
    EXPECT_EQ(static_cast<int>(f.app.GetProfileInt("Domvik", "C", 7)), -5);
    EXPECT_EQ(f.app.GetProfileFloat("Domvik", "D", 3), 3.0f);
    EXPECT_EQ(f.app.GetProfileFloat("Domvik", "E", 3), 2.5f);
    EXPECT_EQ(f.app.GetProfileInt("Domvik", "F", 7), 0u);
    EXPECT_EQ(f.app.GetProfileInt("Domvik", "I", 7), 1u);
    EXPECT_EQ(f.File(), "[Domvik]\nA=abc\nB=12abc\nC= -5\nD=abc\nE=2.5x\nF=+-3\nI=1e3\n");
    EXPECT_TRUE(f.app.WriteProfileFloat("Domvik", "G", 3, 4));
    EXPECT_TRUE(f.app.WriteProfileInt("Domvik", "H", -42));
    EXPECT_EQ(f.app.GetProfileString("Domvik", "G"), "3.0000");
    EXPECT_EQ(f.app.GetProfileString("Domvik", "H"), "-42");
}

// With no SetProfileFile() call the default is still returned, but writing reports false. The
// config folder must stay empty even after ExitInstance().
TEST(ProfileValues, WithoutASettingsFileNothingIsWrittenAnywhere) {
    TempWorkplace work;
    CDomvikApp app;
    EXPECT_EQ(app.GetProfileString("Domvik", "CurrencySymbol", "$"), "$");
    EXPECT_FALSE(app.WriteProfileInt("Domvik", "UnitSystem", 1));
    app.ExitInstance();
    EXPECT_TRUE(std::filesystem::is_empty(work.Dir() / "config"));
}

// Two equal separators at the end, of either kind, become one slash, and a text ending in a single
// slash stays as it is, even with a backslash before it. An empty text stays empty; a slash added
// to it would name the root folder.
TEST(Settings, DOE2DirectoryEndsInOneSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/opt/doe2", "/opt/doe2/"},
        {"/opt/doe2//", "/opt/doe2/"},
        {"/opt/doe2\\\\", "/opt/doe2/"},
        {"/opt/doe2\\/", "/opt/doe2\\/"},
        {"C:\\doe2", "C:\\doe2/"},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        ProfileFixture f(std::string("[Domvik]\nDOE2Directory=") + stored + "\n");
        f.app.LoadSettings();
        EXPECT_EQ(f.app.GetDOE2Directory(), loaded);
        f.app.SaveSettings();
        EXPECT_EQ(f.app.GetProfileString("Domvik", "DOE2Directory"), loaded);
    }
}

// The number is read first and its range judged after: "1x" gives 1, while "2" and "-1" are
// outside 0 and 1 and become 0. Loading leaves the stored text uncorrected.
TEST(Settings, UnitSystemOutsideIpAndSiIsReadAsIp) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 0}, {"-1", 0}, {"abc", 0}, {"1x", 1},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        ProfileFixture f(std::string("[Domvik]\nUnitSystem=") + stored + "\n");
        f.app.LoadSettings();
        EXPECT_EQ(unitSystem, loaded);
        EXPECT_EQ(f.app.GetProfileString("Domvik", "UnitSystem"), stored);
    }
}

TEST(Settings, SavingWritesNineKeysAndLeavesTheReadOnlyOnesAsLoaded) {
    ProfileFixture f("[Domvik]\nSiteToSource=2.5\nShowSourceEnergy=0\n"
                     "StandardTemplatePath=mine.d2\ntheCoolest=fern\n");
    f.app.LoadSettings();
    EXPECT_EQ(theSettings.siteToSource, 2.5f);
    EXPECT_FALSE(theSettings.showSourceEnergy);
    EXPECT_EQ(theSettings.standardTemplatePath, "mine.d2");
    EXPECT_EQ(theSettings.currencySymbol, "$");
    EXPECT_TRUE(theSettings.multicalcPrompt);

    theSettings.currencySymbol = "EUR";
    theSettings.windowDataPath = "w.dat";
    theSettings.useGTCModel = true;
    theSettings.useCustomTemplate = true;
    theSettings.customTemplatePath = "custom.d2";
    theSettings.multicalcPrompt = false;
    theSettings.showEntireBDLFile = false;
    // Saved just as it stands here, with its backslash, since the separator is adjusted when
    // loading.
    theSettings.doe2Directory = "D:\\run\\";
    // These three are changed in memory so that the file text below can show that saving does not
    // write them.
    theSettings.siteToSource = 9;
    theSettings.showSourceEnergy = true;
    theSettings.standardTemplatePath = "other.d2";
    theSettings.windowAreaAsPercent = true;
    unitSystem = 1;
    f.app.SaveSettings();
    EXPECT_EQ(f.File(), "[Domvik]\nSiteToSource=2.5\nShowSourceEnergy=0\n"
                        "StandardTemplatePath=mine.d2\ntheCoolest=fern\nCurrencySymbol=EUR\n"
                        "UseGTCModel=1\nWindowDataPath=w.dat\nUseCustomTemplate=1\n"
                        "CustomTemplatePath=custom.d2\nMulticalcPrompt=0\n"
                        "ShowEntireBDLFile=0\nDOE2Directory=D:\\run\\\nUnitSystem=1\n");
}
