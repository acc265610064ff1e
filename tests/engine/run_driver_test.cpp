#include "engine/calc_results.h"
#include "engine/run_folder.h"
#include "report_fixtures.h"
#include "support/process_group.h"

#include <QTimer>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

// The processor copies the deck it is given into its report; the simulator writes the prepared
// sizing or final report, picked by the deck's Key_Calc. Both log their calls.
const std::string kProcessor = "#!/bin/sh\necho doebdl >> calls.log\ncat input2.tmp > output\n";
const std::string kSimulator =
    "#!/bin/sh\necho doesim >> calls.log\n"
    "if grep -q 'Key_Calc             0' input2.tmp; then cat sizing.report > output;\n"
    "else cat final.report > output; fi\n";

class RunDriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        theSettings.standardTemplatePath = work.WriteFile("std.d2", "template").string();
        WriteDoe2("data/bdlkey.bin", "keys");
        WriteDoe2("data/window.dat", "windows");
        weather = WriteDoe2("weather/x.bin", "weather").string();
        WriteDoe2("sizing.report", SizingReport("Fdn_Type 1", {"SYS:" + kNumbers}));
        WriteDoe2("final.report", LoadsReport("1", {"SYS"}));
        Program("doebdl", kProcessor);
        Program("doesim", kSimulator);
    }

    void Program(const std::string& name, const std::string& script) const {
        const auto path = WriteDoe2("exe/" + name, script);
        chmod(path.c_str(), 0755);
    }

    // A filled object whose decks are written; the run itself is left to the test.
    CCalcResults House(const std::string& houseType) const {
        CCalcResults calc(0);
        calc.runId = "1 Test";
        calc.houseType = houseType;
        calc.foundationType = "1";
        calc.hvacType = "0";
        std::string message;
        EXPECT_TRUE(calc.WriteDecks(message)) << message;
        EXPECT_EQ(calc.SetWeatherFile(weather), 0);
        return calc;
    }

    bool GroupAlive() const { return ProcessGroupAlive(Doe2("group.txt")); }

    std::string Calls() const {
        return std::filesystem::exists(Doe2("calls.log")) ? ReadDoe2("calls.log") : "";
    }

    std::string weather;
};

const std::string kFinalPass = "doebdl\ndoesim\n";
const std::string kBothPasses = kFinalPass + kFinalPass;

} // namespace

TEST_F(RunDriverTest, NewHousesRunTheFinalPassAndExistingOnesSizeFirst) {
    const struct {
        const char* houseType;
        const std::string& calls;
    } cases[] = {{"0", kFinalPass},  {"1", kFinalPass},  {"4", kFinalPass}, {"5", kFinalPass},
                 {"2", kBothPasses}, {"3", kBothPasses}, {"6", kBothPasses}};
    for (const auto& c : cases) {
        std::filesystem::remove(Doe2("calls.log"));
        CCalcResults calc = House(c.houseType);
        int status = 5;
        ASSERT_EQ(calc.RunSimulation(&status), 1) << c.houseType << ": " << calc.errorText;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(calc.runStatus, 0);
        EXPECT_EQ(Calls(), c.calls) << c.houseType;
        EXPECT_EQ(calc.resultValue[0], "1500.5");
        EXPECT_EQ(calc.resultUnits[0], "MBtu");
        EXPECT_EQ(calc.resultUnits[3], "kW");
        EXPECT_EQ(calc.resultValue[4], "");
        // The programs ran in the DOE-2 directory on the copies the run made there.
        EXPECT_EQ(ReadDoe2("inputfin.BDL"), ReadDoe2("inputfin.inp"));
        EXPECT_EQ(ReadDoe2("WEATHR.TMP"), "weather");
        EXPECT_EQ(ReadDoe2("template.d2"), "template");
        EXPECT_EQ(std::filesystem::exists(Doe2("sizing.inc")), c.calls == kBothPasses);
    }
}

TEST_F(RunDriverTest, AFailingStepFailsTheRunWithItsReason) {
    const struct {
        const char* what;
        const char* houseType;
        std::string processor;
        std::string simulator;
        std::string finalReport;
        std::string calls;
        int runStatus;
        std::string reason;
    } cases[] = {
        {"exit code 3", "0", kProcessor + "exit 3\n", kSimulator, "", "doebdl\n", 3,
         "exe/doebdl ended with code 3"},
        // The last lines of the program's log say why.
        {"exit code with a log", "0",
         kProcessor + "for i in 1 2 3 4 5 6 7 8 9 10 11 12; do echo line $i; done\nexit 4\n",
         kSimulator, "", "doebdl\n", 4,
         "exe/doebdl ended with code 4\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\n"
         "line 9\nline 10\nline 11\nline 12"},
        {"no report", "0", kProcessor, "#!/bin/sh\necho doesim >> calls.log\n", "", kFinalPass, 1,
         "exe/doesim wrote no report (output)"},
        {"killed", "0", kProcessor, kSimulator + "kill -9 $$\n", "", kFinalPass, 128 + 9,
         "exe/doesim was stopped by signal 9"},
        {"not a program", "0", kProcessor, "not a script", "", "doebdl\n", -1,
         "Can't start DOE-2 program"},
        {"error marker", "0", kProcessor, kSimulator,
         "Fdn_Type 1\r\n*ERROR****\r\nWINDOW W-1 is undefined\r\n", kFinalPass, 0,
         "WINDOW W-1 is undefined\r\n"},
        {"short error marker", "0", kProcessor, kSimulator, "Fdn_Type 1\r\nERROR *** 3\r\n",
         kFinalPass, 0, "inputfin.out signals an error"},
        {"incomplete loads", "0", kProcessor, kSimulator, "Fdn_Type 1\r\n", kFinalPass, 1,
         "monthly loads summary of system SYS"},
        {"unusable sizing report", "2", kProcessor, kSimulator, "", kFinalPass, 1, "inputsize.out"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Doe2("calls.log"));
        Program("doebdl", c.processor);
        Program("doesim", c.simulator);
        WriteDoe2("final.report",
                  c.finalReport.empty() ? LoadsReport("1", {"SYS"}) : c.finalReport);
        WriteDoe2("sizing.report", c.houseType == std::string("2") ? "Fdn_Type 1\r\n" : "");
        CCalcResults calc = House(c.houseType);
        int status = 5;
        EXPECT_EQ(calc.RunSimulation(&status), 0) << c.what;
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(calc.runStatus, c.runStatus) << c.what;
        EXPECT_EQ(Calls(), c.calls) << c.what;
        EXPECT_NE(calc.errorText.find(c.reason), std::string::npos)
            << c.what << ": " << calc.errorText;
        EXPECT_EQ(calc.resultValue[0], "") << c.what;
    }
}

// A program that hangs is stopped at the run's time limit, with what it started, and the run
// fails saying so instead of freezing the window for good. The first program hangs, so that no
// program before it can use up the short limit on a busy machine.
TEST_F(RunDriverTest, AProgramPastTheTimeLimitIsStopped) {
    theSettings.runTimeLimitMinutes = 0.005f; // 0.3 s
    Program("doebdl", kHangingProgram);
    CCalcResults calc = House("0");
    int status = 5;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(calc.RunSimulation(&status), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_NE(calc.errorText.find("exe/doebdl ran longer than 0.005 minutes and was stopped"),
              std::string::npos)
        << calc.errorText;
    EXPECT_NE(calc.runStatus, 0);
    EXPECT_FALSE(calc.cancelled);
    EXPECT_FALSE(GroupAlive());
}

// With a cancel request the window is served while a program runs, and Cancel stops the program
// and everything it started at once; the run fails as cancelled and keeps its result slots.
TEST_F(RunDriverTest, ACancelledRunStopsItsProgramsAtOnce) {
    Program("doesim", kHangingProgram);
    CCalcResults calc = House("0");
    calc.resultValue[0] = "7";
    bool cancel = false;
    // Cancelled once the program has recorded its group, so that the group's end can be seen;
    // the timer wakes the served wait, as a click would, however slowly the program starts.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { cancel = cancel || NamedProcessGroup(Doe2("group.txt")) != 0; });
    timer.start(5);
    calc.cancelRequested = [&] { return cancel; };
    int status = 5;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(calc.RunSimulation(&status), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(calc.cancelled);
    EXPECT_NE(calc.runStatus, 0);
    EXPECT_EQ(calc.resultValue[0], "7");
    EXPECT_EQ(Calls(), kFinalPass);
    EXPECT_FALSE(GroupAlive());

    // The next run of the same object is not taken for cancelled.
    timer.stop();
    cancel = false;
    Program("doesim", kSimulator);
    EXPECT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;
    EXPECT_FALSE(calc.cancelled);
}

TEST_F(RunDriverTest, MissingTemplateOrWeatherFileStopsBeforeAnyProgram) {
    CCalcResults calc = House("0");
    theSettings.standardTemplatePath = (work / "none.d2").string();
    int status = 5;
    EXPECT_EQ(calc.RunSimulation(&status), 0);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(calc.errorText, "Can't find DOE-2 template file: " + (work / "none.d2").string());
    EXPECT_FALSE(std::filesystem::exists(Doe2("bdlkey.tmp")));

    theSettings.standardTemplatePath = (work / "std.d2").string();
    calc.weatherFile = (work / "missing.bin").string();
    EXPECT_EQ(calc.RunSimulation(&status), 0);
    EXPECT_EQ(status, 0);
    // The message names the file that is missing and the copy that could not be made.
    EXPECT_EQ(calc.errorText, "Can't copy " + (work / "missing.bin").string() + " to " +
                                  (RunFolder() / "WEATHR.TMP").string());
    EXPECT_EQ(Calls(), "");
}

TEST_F(RunDriverTest, DataFilesAreStagedWithoutStoppingForAMissingOne) {
    std::filesystem::remove(Doe2("data/bdlkey.bin"));
    theSettings.useGTCModel = true;
    CCalcResults calc = House("0");
    int status = 5;
    ASSERT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;
    EXPECT_EQ(ReadDoe2("v4lib.tmp"), "windows");
    EXPECT_FALSE(std::filesystem::exists(Doe2("bdlkey.tmp")));

    theSettings.windowDataPath = work.WriteFile("own.dat", "own windows").string();
    std::filesystem::remove(Doe2("sizing.inc"));
    calc.windowType.fill("-1");
    EXPECT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;
    EXPECT_EQ(ReadDoe2("v4lib.tmp"), "own windows");
}

TEST_F(RunDriverTest, AProgramRunsHiddenInTheDoe2DirectoryAndIsWaitedFor) {
    // Standard input is empty, the output goes to the log, the folder is the DOE-2 directory.
    Program("probe", "#!/bin/sh\nif read line; then exit 5; fi\npwd > folder.txt\n"
                     "echo to the log\necho errors too >&2\nsleep 0.05\nexit 0\n");
    CCalcResults calc(0);
    calc.runStatus = 9;
    const auto started = std::chrono::steady_clock::now();
    calc.RunProgram(Doe2("exe/probe"));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(calc.runStatus, 0) << calc.errorText;
    EXPECT_EQ(ReadDoe2("folder.txt"),
              std::filesystem::canonical(work.Dir() / "doe2").string() + "\n");
    EXPECT_EQ(ReadDoe2("doe2run.log"), "to the log\nerrors too\n");
    // Waited for the child's end, which comes after its pause.
    EXPECT_GE(waited, std::chrono::milliseconds(50));

    calc.RunProgram(Doe2("exe/none"));
    EXPECT_EQ(calc.runStatus, -1);
    EXPECT_NE(calc.errorText.find("exe/none"), std::string::npos);
}

// The run before's reports can still be read while the next run's first program runs: the caller
// reads them then, and only afterwards does the run remove them. When no program starts, the
// caller's work is still done, before anything of the run before is removed.
TEST_F(RunDriverTest, TheRunBeforesReportsAreReadWhileTheNextRunsFirstProgramRuns) {
    CCalcResults before = House("0");
    int status = 5;
    ASSERT_EQ(before.RunPrograms(&status), 1) << before.errorText;
    // A processor that waits for the caller's word, so that the caller's work is seen to be done
    // while it runs.
    Program("doebdl", "#!/bin/sh\necho doebdl >> calls.log\ntouch started\n"
                      "while [ ! -f go ]; do sleep 0.01; done\ncat input2.tmp > output\n");
    const struct {
        const char* what;
        bool processorStarts;
    } cases[] = {{"the processor runs", true}, {"the processor cannot start", false}};
    for (const auto& c : cases) {
        if (!c.processorStarts)
            Program("doebdl", "not a script");
        std::filesystem::remove(Doe2("started"));
        std::filesystem::remove(Doe2("go"));
        CCalcResults next = House("0");
        bool read = false;
        next.whileFirstProgramRuns = [&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (c.processorStarts && !std::filesystem::exists(Doe2("started")) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(std::filesystem::exists(Doe2("started")), c.processorStarts) << c.what;
            read = before.ReadRunResults() == 1;
            EXPECT_TRUE(read) << c.what << ": " << before.errorText;
            WriteDoe2("go", "");
        };
        EXPECT_EQ(next.RunSimulation(&status), c.processorStarts ? 1 : 0)
            << c.what << ": " << next.errorText;
        EXPECT_TRUE(read) << c.what;
        EXPECT_EQ(before.resultValue[0], "1500.5") << c.what;
        // What the next run leaves is its own: its reports, or none after its failure.
        EXPECT_EQ(std::filesystem::exists(Doe2("input.out")), c.processorStarts) << c.what;
        EXPECT_EQ(std::filesystem::exists(Doe2("readout.dat")), c.processorStarts) << c.what;
        // The run before again, for the next case.
        before.resultValue[0].clear();
        ASSERT_EQ(before.RunPrograms(&status), c.processorStarts ? 1 : 0) << before.errorText;
    }
}
