/*
 * Checks the text decks that WriteDecks puts into the DOE-2 directory, inputsiz.inp for sizing and
 * inputfin.inp for the final run. Each test adjusts theSettings, builds a house with House, calls
 * WriteDecks and reads the decks back or compares the failure message. ExpectedDeck spells out a
 * whole deck for comparison byte by byte, while WindowRecord builds sound or broken records for
 * the window data file. The settings are global and the fixture restores them after each test; the
 * current folder is global too, but the test that changes it has to restore it itself.
 */
#include "engine/calc_results.h"
#include "engine_fixture.h"

namespace {

class InputDecksTest : public EngineTest {
protected:
    void SetUp() override {
        // The base goes first: it saves the settings that TearDown restores and creates the DOE-2
        // directory. The template set below lies outside that directory.
        EngineTest::SetUp();
        theSettings.standardTemplatePath = work.WriteFile("std/DOMVIKTemplate.d2", "T").string();
    }

    // Gives a house with a distinct value in nearly every field, so that a value written under the
    // wrong name shows up in the deck. The parentheses in the location and the capitals in the
    // construction names are there to be converted: the deck has "Boise _Idaho_" and "ceil-r30".
    static CCalcResults House(const std::string& houseType, short mode) {
        CCalcResults calc(mode);
        calc.runId = "12 Test House";
        calc.location = "Boise (Idaho)";
        calc.houseType = houseType;
        calc.floorArea = "2000";
        calc.foundationType = "1";
        calc.hvacType = "0";
        calc.sizingWindowType = "7";
        calc.ceilConst = "Ceil-R30";
        calc.wallConst = "Wall-R13";
        calc.carpetedSlabConst = "SLAB";
        calc.basementWallConst = "BW";
        calc.basementFloorConst = "BF";
        calc.raisedFloorConst = "RF";
        calc.crawlSpaceWallConst = "CW";
        calc.climateZone = "5";
        // The index runs over north, east, south, west and the horizontal H. Each value ends in
        // the index plus one: for i = 2, south, the window type is 103, the area 53, the U-factor
        // 0.33 and the CFM 0.03.
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            // The fifth orientation has no window type; its "-1" reaches the deck as 0.
            calc.windowType[i] = i == 4 ? "-1" : "10" + n;
            calc.shadingType[i] = n;
            calc.windowArea[i] = "5" + n;
            calc.uFactor[i] = "0.3" + n;
            calc.shgf[i] = "0.4" + n;
            calc.cfm[i] = "0.0" + n;
        }
        return calc;
    }

    std::string Deck(const char* name) const { return ReadDoe2(name); }
};

// The deck of the fixture house; keyCalc and the construction set vary.
std::string ExpectedDeck(int keyCalc, bool existing, const std::string& windowType4,
                         const std::string& frameWidth = "0.000000",
                         const std::string& frameCond = "0.000000") {
    // Existing houses name their constructions with the prefix E, as in EWallConst, and new ones
    // with N.
    const std::string s = existing ? "E" : "N";
    std::vector<std::string> lines = {
        "##set1 Run_ID               \"12 Test House\"",
        "##set1 Key_Calc             " + std::to_string(keyCalc),
        std::string("##set1 House_Type           ") + (existing ? "2" : "4"),
        "##set1 Flr_Area             2000",
        "##set1 Fdn_Type             1",
        "##set1 Loc                  Boise _Idaho_",
    };
    // The sizing window type is written for existing houses alone, between the location and the
    // constructions.
    if (existing)
        lines.push_back("##set1 Sizing_Window_Type   7");
    // The blanks between name and value differ from line to line and count in the comparison.
    // Run_ID comes twice in a deck: the quoted text at the top and a 0 here. windowType4 holds one
    // digit each for north, east, south and west, in that order.
    const std::vector<std::string> rest = {
        "##set1 " + s + "CeilConst           ceil-r30",
        "##set1 " + s + "WallConst           wall-r13",
        "##set1 " + s + "CarpetedSlabConst   slab",
        "##set1 " + s + "BasementWallConst   bw",
        "##set1 " + s + "BasementFloorConst  bf",
        "##set1 " + s + "RaisedFloorConst    rf",
        "##set1 " + s + "CrawlSpaceWallConst    cw",
        "##set1 Run_ID               0",
        "##set1 Units                0",
        "##set1 HVAC_Type            0",
        "##set1 Window_Type_N        " + windowType4.substr(0, 1),
        "##set1 Window_Type_E        " + windowType4.substr(1, 1),
        "##set1 Window_Type_S        " + windowType4.substr(2, 1),
        "##set1 Window_Type_W        " + windowType4.substr(3, 1),
        "##set1 Window_Type_H        0",
        "##set1 Shading_Type_N       1",
        "##set1 Shading_Type_E       2",
        "##set1 Shading_Type_S       3",
        "##set1 Shading_Type_W       4",
        "##set1 Shading_Type_H       5",
        "##set1 Area_N              51",
        "##set1 Area_E              52",
        "##set1 Area_S              53",
        "##set1 Area_W              54",
        "##set1 Area_H               55",
        "##set1 Frame_Width_N         " + frameWidth,
        "##set1 Frame_Width_E         " + frameWidth,
        "##set1 Frame_Width_S         " + frameWidth,
        "##set1 Frame_Width_W         " + frameWidth,
        "##set1 Frame_Width_H         " + frameWidth,
        "##set1 Frame_Cond_N     " + frameCond,
        "##set1 Frame_Cond_E     " + frameCond,
        "##set1 Frame_Cond_S     " + frameCond,
        "##set1 Frame_Cond_W     " + frameCond,
        "##set1 Frame_Cond_H     " + frameCond,
        "##set1 U-Factor_N         0.31",
        "##set1 U-Factor_E         0.32",
        "##set1 U-Factor_S         0.33",
        "##set1 U-Factor_W         0.34",
        "##set1 U-Factor_H         0.35",
        "##set1 SHGF_N             0.41",
        "##set1 SHGF_E             0.42",
        "##set1 SHGF_S             0.43",
        "##set1 SHGF_W             0.44",
        "##set1 SHGF_H             0.45",
        "##set1 CFM_N              0.01",
        "##set1 CFM_E              0.02",
        "##set1 CFM_S              0.03",
        "##set1 CFM_W              0.04",
        "##set1 CFM_H              0.05",
        "##set1 ClimateZone        5",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    // JoinLines ends each line with CR LF, the last one too, so an include line can follow
    // directly.
    return JoinLines(lines);
}

} // namespace

TEST_F(InputDecksTest, NewAndExistingHousesGetTheirDecksLineByLine) {
    const struct {
        const char* houseType;
        short mode;
        int finalKey;
        bool existing;
    } cases[] = {{"4", 0, 1, false}, {"2", 1, 2, true}};
    theSettings.standardTemplatePath = "data/DOMVIKTemplate.d2";
    for (const auto& c : cases) {
        std::string message;
        ASSERT_TRUE(House(c.houseType, c.mode).WriteDecks(message)) << message;
        const std::string include = "##include data/DOMVIKTemplate.d2\r\n";
        // The sizing deck has Key_Calc 0 for both houses, while the final deck has 1 or 2 as the
        // case says. The window types 101 to 104 of the house are written as 0 because the fixture
        // turns useGTCModel off.
        EXPECT_EQ(Deck("inputsiz.inp"), ExpectedDeck(0, c.existing, "0000") + include);
        EXPECT_EQ(Deck("inputfin.inp"), ExpectedDeck(c.finalKey, c.existing, "0000") + include);
    }
}

// A text of the house can neither add a deck line, start a macro nor end its quotes.
TEST_F(InputDecksTest, DeckTextsCannotAddLinesAndLocationIsCutAtACharacter) {
    CCalcResults calc = House("0", 0);
    // CR and LF each become a blank, which gives the two blanks after "Two". A blank is put
    // between # and { so that no macro begins, and double quotes become single ones, since the
    // text stands within double quotes in the deck.
    calc.runId = "12 Two\r\nlines #{1}##{ \"quoted\"";
    // 14 bytes, then a two-byte character that would be split by a cut at 15 bytes.
    calc.location = "Ostersund (SE)\xc3\xa9xyz";
    calc.wallConst = "WALL\n##include evil";
    std::string message;
    ASSERT_TRUE(calc.WriteDecks(message)) << message;
    const std::string deck = Deck("inputfin.inp");
    EXPECT_NE(deck.find("##set1 Run_ID               \"12 Two  lines # {1}## { 'quoted'\"\r\n"),
              std::string::npos);
    // The cut falls back to 14 bytes, which drops the two-byte character whole instead of leaving
    // its first byte.
    EXPECT_NE(deck.find("##set1 Loc                  Ostersund _SE_\r\n"), std::string::npos);
    // The line feed became a blank, so the ##include stays within the value of its ##set1 line
    // instead of starting a line of its own.
    EXPECT_NE(deck.find("##set1 NWallConst           wall ##include evil\r\n"), std::string::npos);
    // A 20-character name is cut to 15 before the parentheses are replaced.
    calc.location = "Abcdefghij(klm)nopqr";
    ASSERT_TRUE(calc.WriteDecks(message));
    EXPECT_NE(Deck("inputfin.inp").find("##set1 Loc                  Abcdefghij_klm_\r\n"),
              std::string::npos);
}

TEST_F(InputDecksTest, TemplateIsIncludedByNameAndCopiedIntoTheDoe2Directory) {
    const auto custom = work.WriteFile("mine/custom.d2", "custom template");
    theSettings.useCustomTemplate = true;
    theSettings.customTemplatePath = "C:\\somewhere\\custom.d2";
    // A stored Windows path names the file after its last backslash.
    std::string message;
    ASSERT_TRUE(House("0", 0).WriteDecks(message));
    EXPECT_NE(Deck("inputfin.inp").find("##include custom.d2\r\n"), std::string::npos);

    theSettings.customTemplatePath = custom.string();
    ASSERT_TRUE(House("0", 0).WriteDecks(message));
    // A custom template that exists at its path is included by that full path, not by its bare
    // name.
    EXPECT_NE(Deck("inputfin.inp").find("##include " + custom.string() + "\r\n"),
              std::string::npos);
    EXPECT_EQ(TempWorkplace::ReadFile(custom), "custom template");

    // A template in the DOE-2 directory is included from there and left untouched.
    const auto inPlace = work.WriteFile("doe2/data/DOMVIKTemplate.d2", "in place");
    theSettings.useCustomTemplate = false;
    theSettings.standardTemplatePath = "data/DOMVIKTemplate.d2";
    const auto cwd = std::filesystem::current_path();
    // With the DOE-2 directory as current folder, the relative path and the place it would be
    // copied to are the same file. A copy onto itself could empty it.
    std::filesystem::current_path(work.Dir() / "doe2");
    const bool written = House("0", 0).WriteDecks(message);
    // Restored before the assertion, because a failed ASSERT_TRUE leaves the test at once and
    // later tests would then run in this temporary folder.
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(written);
    EXPECT_EQ(TempWorkplace::ReadFile(inPlace), "in place");

    // The default path relative to the current folder is copied to the same name in the DOE-2
    // directory.
    work.WriteFile("data/DOMVIKTemplate.d2", "from current folder");
    // Now the relative path names work/data, a different file from the one in doe2/data, so the
    // copy replaces the "in place" text left by the previous step.
    std::filesystem::current_path(work.Dir());
    const bool copied = House("0", 0).WriteDecks(message);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(copied);
    EXPECT_EQ(TempWorkplace::ReadFile(inPlace), "from current folder");
}

// The message names the folder and the system's reason on its second line.
TEST_F(InputDecksTest, FailsWhenTheDeckCannotBeWritten) {
    const auto missing = work.Dir() / "missing";
    theSettings.doe2Directory = missing.string() + "/";
    std::string message;
    EXPECT_FALSE(House("0", 0).WriteDecks(message));
    EXPECT_EQ(message, "Filed to open inputsize.inp file\n" + missing.string() +
                           "/: No such file or directory");

    // A folder that cannot be written; ignored where permissions do not bind (a superuser).
    const auto locked = work.Dir() / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    theSettings.doe2Directory = locked.string() + "/";
    const bool written = House("0", 0).WriteDecks(message);
    // Write permission comes back before the checks, so the folder does not stay locked whatever
    // they find.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (!written) {
        EXPECT_EQ(message,
                  "Filed to open inputsize.inp file\n" + locked.string() + "/: Permission denied");
    }
}

namespace {

// One record of the window data file; fields may be replaced to break it.
std::string WindowRecord(const std::string& id, const std::string& frameLine = "",
                         const std::string& totalWidth = "Total Width :  1234.5678",
                         bool complete = true) {
    // The conductance stands in a fixed column: the label is padded to 38 characters and the
    // number starts right after them.
    std::string frame = "Frame       : Vinyl";
    frame.resize(38, ' ');
    frame += "5.678";
    std::string text = "Window ID   : " + id + "\r\nTilt        : 90\r\nGlazings    : 2\r\n" +
                       (frameLine.empty() ? frame : frameLine) +
                       "\r\nSpacer      : Steel\r\nTotal Height: 1500.0\r\n" + totalWidth + "\r\n";
    // An incomplete record stops after the total width, so a search for the glass height runs to
    // the end of the file when this record is the last.
    if (complete)
        text += "Glass Height: 1300.0\r\nGlass Width : 1000.0\r\n";
    return text;
}

} // namespace

TEST_F(InputDecksTest, WindowModelReadsFrameDataOfEachOrientation) {
    theSettings.useGTCModel = true;
    // Without a window data file only the IDs reach the deck; "-1" is written as 0.
    std::string message;
    ASSERT_TRUE(House("4", 0).WriteDecks(message)) << message;
    const std::string include = "##include " + theSettings.standardTemplatePath + "\r\n";
    const std::string idsOnly = Deck("inputfin.inp");
    for (const char* line : {"Window_Type_N        101\r\n", "Window_Type_W        104\r\n",
                             "Window_Type_H        0\r\n", "Frame_Width_N         0.000000\r\n"})
        EXPECT_NE(idsOnly.find(line), std::string::npos) << line;

    // Frame width (1234 - 1000) / 2 mm in ft, conductance 5.678 W/m2-K in Btu/h-ft2-F; digits
    // beyond the 6-character dimension field are ignored.
    std::string file = "header line\r\n";
    // The "-1" of the fifth orientation is looked up like any other ID, so the file needs a record
    // for it as well.
    for (const char* id : {"101", "102", "103", "104", "-1"})
        file += WindowRecord(id);
    theSettings.windowDataPath = work.WriteFile("win.dat", file).string();
    ASSERT_TRUE(House("4", 0).WriteDecks(message)) << message;
    const std::string deck = Deck("inputfin.inp");
    // 234 / 2 = 117 mm, and 117 / 304.8 = 0.383858 ft. Had all digits of 1234.5678 been read, the
    // result would be 0.384790. The conductance is 5.678 / 5.678 = 1.
    EXPECT_NE(deck.find("##set1 Frame_Width_N         0.383858\r\n"), std::string::npos);
    EXPECT_NE(deck.find("##set1 Frame_Width_H         0.383858\r\n"), std::string::npos);
    EXPECT_NE(deck.find("##set1 Frame_Cond_S     1.000000\r\n"), std::string::npos);
}

TEST_F(InputDecksTest, WindowDataFileFaultsAreReportedWithTheirMessages) {
    theSettings.useGTCModel = true;
    // Holds sound records for the first four orientations but none for "-1". Each case appends its
    // fault after them, so the reader gets through four windows before it meets the fault in the
    // search for the fifth.
    const std::string good =
        WindowRecord("101") + WindowRecord("102") + WindowRecord("103") + WindowRecord("104");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {good, "Failed to find information for Window ID = -1"},
        {good + "Window ID   : x\r\n", "Failed to get Window ID"},
        // Numbers beyond what an ID or a float can hold are no numbers.
        {good + "Window ID   : 1e300\r\n", "Failed to get Window ID"},
        {good + WindowRecord("-1", "", "Total Width : 1e300"),
         "Failed to get Total Width of WindowID = -1"},
        {good + WindowRecord("-1", "", "Total Width :  1234.5678", false),
         "Failed to get Line of \"Glass Height:\" of WindowID = -1"},
        {good + WindowRecord("-1", "Frame: short"),
         "Line of \"Frame       :\" of WindowID = -1 has wrong format"},
        {good + WindowRecord("-1", "Frame       : no number"),
         "Failed to get Frame Conductance of WindowID = -1"},
        {good + WindowRecord("-1", "", "Total Width : wide"),
         "Failed to get Total Width of WindowID = -1"},
        {good + WindowRecord("-1", "", "Total Width:   1234"),
         "Line of \"Total Width :\" of WindowID = -1 has wrong format"},
    };
    for (const auto& c : cases) {
        const auto path = work.WriteFile("win.dat", c.file);
        theSettings.windowDataPath = path.string();
        std::string message;
        EXPECT_FALSE(House("4", 0).WriteDecks(message));
        // The message names the data file first and then the fault, without a blank after the
        // colon. A file that cannot be opened, as below, has a message of its own form.
        EXPECT_EQ(message, "Error in file " + path.string() + ":" + c.message);
    }
    theSettings.windowDataPath = (work / "none.dat").string();
    std::string message;
    EXPECT_FALSE(House("4", 0).WriteDecks(message));
    EXPECT_EQ(message, "Failed to open file " + theSettings.windowDataPath);
    // Holds for all the failed calls above, as they share one DOE-2 directory: faulty window data
    // stops WriteDecks before it leaves a sizing deck behind.
    EXPECT_FALSE(std::filesystem::exists(work.Dir() / "doe2" / "inputsiz.inp"));
}
