// The processor's macro expansion and its input-error markers, on small decks and templates.
#include "bdl_processor.h"
#include "bdl_simulator.h"
#include "building_description.h"

#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each entry gives a keyword, its value type, the lowest and highest value, and whether it is
// required; a dash means no limit. FLOOR-AREA must therefore be present and lie between 100 and
// 20000, while STORIES may be left out but must be a whole number when given.
constexpr const char* kKeywords = "$ test keywords\n"
                                  "FLOOR-AREA   REAL 100 20000 YES\n"
                                  "STORIES      INT  1   3     NO\n"
                                  "WALL-CONST   NAME -   -     NO\n"
                                  "RUN-ID       TEXT -   -     NO\n";

// A temporary folder serves as the DOE-2 directory. Processor and simulator pass their data
// through files in it, so the order of runs within a test matters: the simulator needs the
// description that a processor run leaves behind. Each test starts with the keyword file alone.
class ProcessorTest : public ::testing::Test {
protected:
    void SetUp() override { place.WriteFile("bdlkey.tmp", kKeywords); }

    // Runs the processor on a deck that sets the macros and includes the template; returns its
    // exit code.
    int Process(const std::string& macros, const std::string& templateText) {
        // The deck names a different path from the file written next, yet the processor reports
        // errors under template.d2, which is where it finds the template's text.
        place.WriteFile("input2.tmp", macros + "##include data/Some Template.d2\r\n");
        place.WriteFile("template.d2", templateText);
        return CBdlProcessor(place.Dir()).Run();
    }
    CBuildingDescription Description() const {
        return CBuildingDescription::Load(place / CBuildingDescription::kFileName);
    }
    std::string Listing() const { return TempWorkplace::ReadFile(place / "output"); }

    TempWorkplace place;
};

TEST_F(ProcessorTest, ExpandsMacrosConditionalsAndIncludes) {
    place.WriteFile("walls.inc", "##set1 Wall wall_r13\r\nWALL-CONST = #{Wall}\r\n");
    // With House_Type 6 the first branch is skipped and the ##elif branch is taken, giving Kind
    // old. Inside it 1500 > 1000 selects STORIES = 2. The ##error line sits in a branch not taken
    // and must have no effect.
    const std::string templateText = "$ a comment line\r\n"
                                     "FLOOR-AREA = #{Flr_Area}\r\n"
                                     "##if House_Type in 0 1 4 5\r\n"
                                     "##set1 Kind new\r\n"
                                     "##elif House_Type == 6\r\n"
                                     "##set1 Kind old\r\n"
                                     "##if Flr_Area > 1000\r\n"
                                     "STORIES = 2\r\n"
                                     "##else\r\n"
                                     "STORIES = 1\r\n"
                                     "##endif\r\n"
                                     "##include walls.inc\r\n"
                                     "##else\r\n"
                                     "##error unknown house type\r\n"
                                     "##endif\r\n"
                                     "RUN-ID = #{Kind} house #{Run_ID}\r\n";
    ASSERT_EQ(Process("##set1 Run_ID \"7 Mine\"\r\n##set1 House_Type 6\r\n"
                      "##set1 Flr_Area 1500\r\n##set1 Run_ID 0\r\n",
                      templateText),
              0);
    const CBuildingDescription d = Description();
    // The message after << is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(d.errors.empty()) << d.errors.front();
    EXPECT_EQ(d.values.at("FLOOR-AREA"), "1500");
    EXPECT_EQ(d.values.at("STORIES"), "2");
    EXPECT_EQ(d.values.at("WALL-CONST"), "wall_r13");
    EXPECT_EQ(d.values.at("RUN-ID"), "old house 0"); // a later ##set1 replaces an earlier one
    EXPECT_EQ(Listing().find("*ERROR****"), std::string::npos);
}

TEST_F(ProcessorTest, MarksEachInputErrorWithTheLineAndProblem) {
    const struct {
        const char* templateText;
        const char* message;
    } cases[] = {
        {"FLOOR-AREA = 1500\r\nFLOR-AREA = 3\r\n", "template.d2 line 2: unknown keyword FLOR-AREA"},
        {"FLOOR-AREA = 50\r\n",
         "template.d2 line 1: value 50 of FLOOR-AREA is out of range (100 to 20000)"},
        {"FLOOR-AREA = 1500\r\nSTORIES = 1.5\r\n",
         "template.d2 line 2: value 1.5 of STORIES is not a whole number"},
        {"FLOOR-AREA = big\r\n", "template.d2 line 1: value \"big\" of FLOOR-AREA is not a number"},
        {"FLOOR-AREA = 1500\r\n##include sizing.inc\r\n",
         "template.d2 line 2: cannot read the included file sizing.inc"},
        {"FLOOR-AREA = #{Nothing}\r\n", "template.d2 line 1: macro Nothing is not set"},
        {"FLOOR-AREA = 1500\r\n##if Flr_Area > 1\r\n",
         "template.d2 line 2: ##if without ##endif at the end of the file"},
        {"STORIES = 2\r\n", "required keyword FLOOR-AREA is missing"},
        {"FLOOR-AREA 1500\r\n", "template.d2 line 1: expected KEYWORD = value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // An input error leaves the exit code at 0; callers learn of it from the listing or the
        // description.
        EXPECT_EQ(Process("##set1 Flr_Area 1500\r\n", c.templateText), 0);
        // The marker line, then the message on the line after it.
        EXPECT_NE(Listing().find(std::string("*ERROR****\r\n") + c.message), std::string::npos)
            << Listing();
        EXPECT_FALSE(Description().errors.empty());
    }
}

// Includes stay inside the DOE-2 directory and read regular files only; include loops and
// self-doubling macros end in an input error instead of exhausting time and memory.
TEST_F(ProcessorTest, BoundsWhatAnIncludeOrAMacroCanBringIn) {
    // Three self-includes per file multiply at every level, so the limit has to count includes in
    // total and not just their depth.
    place.WriteFile("self.inc", "##include self.inc\r\n##include self.inc\r\n"
                                "##include self.inc\r\nFLOOR-AREA = 1500\r\n");
    std::filesystem::create_directory(place / "folder.inc");
    // Starts with 10 characters and doubles them 41 times, far more than could be stored. The
    // value alone passes the limit of 16777216 bytes by the 21st doubling, as 10 x 2^21 =
    // 20971520.
    std::string doubling = "##set1 A 0123456789\r\n";
    for (int i = 0; i < 41; ++i)
        doubling += "##set1 A #{A}#{A}\r\n";
    // The line-limit case keeps only the first ##set1 line and adds 200001 empty ones, 200002 in
    // all, just over the limit of 200000.
    const struct {
        std::string templateText;
        std::string message;
    } cases[] = {
        {"##include self.inc\r\n", "more than 1000 includes (an include loop?)"},
        {doubling.substr(0, doubling.find('\n') + 1) + std::string(200001, '\n'),
         "the description exceeds 200000 lines"},
        {doubling + "FLOOR-AREA = 1500\r\n", "the macros expand to more than 16777216 bytes"},
        {"##include /dev/zero\r\n",
         "cannot read the included file /dev/zero: it is not in the DOE-2 directory"},
        {"##include /etc/passwd\r\n",
         "cannot read the included file /etc/passwd: it is not in the DOE-2 directory"},
        {"##include ../bdlkey.tmp\r\n",
         "cannot read the included file ../bdlkey.tmp: it is not in the DOE-2 directory"},
        {"##include folder.inc\r\n",
         "cannot read the included file folder.inc: it is not a regular file"},
        {"##include none.inc\r\n", "cannot read the included file none.inc: it does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Process("", c.templateText), 0);
        const std::string listing = Listing();
        EXPECT_NE(listing.find(": " + c.message), std::string::npos) << listing.substr(0, 2000);
        // The password file has an entry starting with this text, so finding it would mean that
        // the file's content was copied into the listing.
        EXPECT_EQ(listing.find("root:"), std::string::npos);
        EXPECT_LT(listing.size(), 20u << 20);
    }
}

TEST_F(ProcessorTest, FailsOnlyWhenItsInputsCannotBeRead) {
    EXPECT_EQ(CBdlProcessor(place.Dir()).Run(), 1); // no deck
    std::filesystem::remove(place / "bdlkey.tmp");
    // Without the keyword file the exit code is 1, but the listing still gets the marker.
    EXPECT_EQ(Process("", "FLOOR-AREA = 1500\r\n"), 1);
    EXPECT_NE(Listing().find("*ERROR****"), std::string::npos);
}

TEST_F(ProcessorTest, SimulatorRefusesADescriptionOfAnotherDeck) {
    ASSERT_EQ(Process("##set1 Flr_Area 1500\r\n", "FLOOR-AREA = #{Flr_Area}\r\n"), 0);
    // Changes the deck after the description was made from it, with no processor run in between.
    place.WriteFile("input2.tmp", "##set1 Flr_Area 1600\r\n##include x\r\n");
    EXPECT_EQ(CBdlSimulator(place.Dir()).Run(), 0);
    EXPECT_NE(Listing().find("*ERROR****\r\nthe building description was made from another deck"),
              std::string::npos)
        << Listing();
}

TEST_F(ProcessorTest, SimulatorRepeatsTheProcessorsErrors) {
    // The value 5 is below the minimum of 100. The processor still writes a description, and the
    // error reaches the simulator through it.
    ASSERT_EQ(Process("", "FLOOR-AREA = 5\r\n"), 0);
    EXPECT_EQ(CBdlSimulator(place.Dir()).Run(), 0);
    EXPECT_NE(Listing().find("*ERROR****\r\ntemplate.d2 line 1: value 5 of FLOOR-AREA"),
              std::string::npos)
        << Listing();
}

// Whatever stops the simulator ends up in its report under the error marker, with exit code 0,
// so that the engine's error scan of the final report shows it.
TEST_F(ProcessorTest, SimulatorReportsWhatStopsIt) {
    EXPECT_EQ(CBdlSimulator(place.Dir()).Run(), 0);
    EXPECT_NE(Listing().find("*ERROR****\r\ncannot read the building description"),
              std::string::npos)
        << Listing();

    // A valid description gets the simulator past its first check and on to the library file.
    ASSERT_EQ(Process("", "FLOOR-AREA = 1500\r\n"), 0);
    // The second entry is cut short: the complete SHADING line used further down has four values,
    // this one two.
    place.WriteFile("bdllib.tmp", "CONSTRUCTION WALL 0.08 wall_r13\r\nSHADING 0 1\r\n");
    EXPECT_EQ(CBdlSimulator(place.Dir()).Run(), 0);
    EXPECT_NE(Listing().find("bdllib.tmp line 2: unknown or incomplete entry"), std::string::npos)
        << Listing();

    // The library is now readable, so the weather file is the next thing to stop the run.
    place.WriteFile("bdllib.tmp", "SHADING 0 1 1 none\r\n");
    place.WriteFile("WEATHR.TMP", "not weather");
    EXPECT_EQ(CBdlSimulator(place.Dir()).Run(), 0);
    EXPECT_NE(Listing().find("WEATHR.TMP is not a Domvik weather file"), std::string::npos)
        << Listing();
}

} // namespace
