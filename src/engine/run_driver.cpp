// The run driver of the calculation object: stages the run folder, runs the DOE-2 programs pass
// by pass and reads their reports back.
#include "app/app_settings.h"
#include "app/path_helpers.h"
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/file_copy.h"
#include "engine/run_folder.h"
#include "engine/template_copier.h"
#include "platform/child_process.h"
#include "platform/wait_cursor.h"

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// Where the DOE-2 programs' own console output goes, in the DOE-2 directory.
constexpr const char* kProgramLog = "doe2run.log";

void RemoveFiles(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        std::error_code ignored;
        std::filesystem::remove(folder / name, ignored);
    }
}

// The error text of a copy the run depends on.
std::string CopyError(const std::filesystem::path& from, const std::filesystem::path& to) {
    return "Can't copy " + from.string() + " to " + to.string();
}

// Makes an error text of the run name the user's weather file where the programs name its run
// copy, so that the message points at the file to mend.
class CUserWeatherName {
public:
    CUserWeatherName(std::string& errorText, std::string copy, std::string user)
        : errorText(errorText), copy(std::move(copy)), user(std::move(user)) {}
    ~CUserWeatherName() {
        for (size_t at = errorText.find(copy); at != std::string::npos;
             at = errorText.find(copy, at + user.size()))
            errorText.replace(at, copy.size(), user);
    }
    CUserWeatherName(const CUserWeatherName&) = delete;
    CUserWeatherName& operator=(const CUserWeatherName&) = delete;

private:
    std::string& errorText;
    std::string copy;
    std::string user;
};

// One pass of the two DOE-2 programs over a deck, with the names its copies of the report get.
struct Pass {
    const char* deck;
    const char* listing; // the processor's report
    const char* report;  // the simulator's report
};

// The last lines of a program's log, to show why it ended badly; empty when it wrote nothing.
std::string LogTail(const std::filesystem::path& log) {
    constexpr int kLines = 10;
    constexpr size_t kBytes = 4096;
    const auto bytes = ReadFileBytes(log);
    if (!bytes)
        return "";
    std::string_view text = *bytes;
    if (text.size() > kBytes)
        text.remove_prefix(text.size() - kBytes);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    size_t start = text.size();
    for (int lines = 0; lines < kLines && start != std::string_view::npos; ++lines)
        start = start == 0 ? std::string_view::npos : text.rfind('\n', start - 1);
    return std::string(text.substr(start == std::string_view::npos ? 0 : start + 1));
}

} // namespace

void CCalcResults::RunProgram(const std::filesystem::path& program,
                              const std::function<void()>& whileRunning) {
    const std::filesystem::path folder = RunFolder();
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double, std::ratio<60>>(theSettings.runTimeLimitMinutes));
    const ChildProcessResult ended =
        RunChildProcess({.program = program,
                         .workDir = folder,
                         .logFile = folder / kProgramLog,
                         .timeLimit = limit,
                         .wait = cancelRequested ? ChildWait::ServeEvents : ChildWait::Blocking,
                         .cancelRequested = cancelRequested,
                         .whileRunning = whileRunning});
    cancelled = ended.cancelled;
    if (!ended.started) {
        runStatus = -1;
        errorText = "Can't start DOE-2 program " + program.string() + ": " + ended.error;
    } else if (ended.cancelled) {
        runStatus = 128 + ended.signal;
        errorText = "The calculation was cancelled";
    } else if (ended.timedOut) {
        runStatus = 128 + ended.signal;
        char minutes[32];
        std::snprintf(minutes, sizeof minutes, "%g", theSettings.runTimeLimitMinutes);
        errorText = "DOE-2 program " + program.string() + " ran longer than " + minutes +
                    " minutes and was stopped";
    } else if (ended.signal != 0) {
        runStatus = 128 + ended.signal;
        errorText = "DOE-2 program " + program.string() + " was stopped by signal " +
                    std::to_string(ended.signal);
    } else {
        runStatus = ended.exitCode;
        if (runStatus != 0) {
            errorText = "DOE-2 program " + program.string() + " ended with code " +
                        std::to_string(runStatus);
            const std::string tail = LogTail(folder / kProgramLog);
            if (!tail.empty())
                errorText += "\n" + tail;
        }
    }
}

int CCalcResults::RunSimulation(int* status) {
    return RunPrograms(status) && ReadRunResults() ? 1 : 0;
}

int CCalcResults::RunPrograms(int* status) {
    const CWaitCursor waitCursor;
    cancelled = false;
    // The caller's work for the first program: done while it runs, or, when none starts, before
    // the run removes anything of the run before or returns.
    bool firstProgramWorkDone = false;
    const auto firstProgramWork = [&] {
        if (!std::exchange(firstProgramWorkDone, true) && whileFirstProgramRuns)
            whileFirstProgramRuns();
    };
    const int ran = RunPasses(firstProgramWork, status);
    firstProgramWork();
    return ran;
}

int CCalcResults::RunPasses(const std::function<void()>& firstProgramWork, int* status) {
    const std::filesystem::path folder = RunFolder();
    const auto at = [&folder](const char* name) { return folder / name; };
    // Runs one program, which must end well, and gives its report the pass's name. No report
    // lies in the folder when a program starts, so one that is missing was not written.
    const auto runAndKeep = [&](const char* program, const char* name,
                                const std::function<void()>& whileRunning) {
        RunProgram(at(program), whileRunning);
        if (runStatus != 0)
            return false;
        std::error_code error;
        std::filesystem::rename(at(doe2files::kOutput), at(name), error);
        if (error == std::errc::no_such_file_or_directory) {
            runStatus = 1;
            errorText = "DOE-2 program " + at(program).string() + " wrote no report (" +
                        doe2files::kOutput + ")";
        } else if (error) {
            errorText = "Can't rename " + at(doe2files::kOutput).string() + " to " +
                        at(name).string() + ": " + error.message();
        }
        return !error;
    };

    RemoveFiles(folder, {doe2files::kSizingInclude, doe2files::kOutput});
    const std::optional<int> placed = std::exchange(placedTemplateStatus, std::nullopt);
    if (placed)
        *status = *placed;
    else if (!PlaceProcessorFiles(status))
        return 0;
    const std::string weatherCopyError = WeatherCopyError();
    // The simulator's files are copied while the first processor runs, which reads none of them;
    // a copy that fails then fails the run once that program has ended.
    bool staged = false;
    std::string stagingError;
    const auto stageSimulatorFiles = [&] {
        if (std::exchange(staged, true))
            return;
        CopyRunFile(at(doe2files::kLibraryData), at(doe2files::kLibraryCopy));
        if (!CopyRunFile(weatherFile, at(doe2files::kWeatherCopy)))
            stagingError = weatherCopyError;
        CopyRunFile(at(doe2files::kHeaderData), at(doe2files::kHeaderCopy));
        CopyRunFile(at(doe2files::kPlotData), at(doe2files::kPlotCopy));
        if (theSettings.useGTCModel && !theSettings.windowDataPath.empty())
            CopyRunFile(ToNativePath(theSettings.windowDataPath), at(doe2files::kWindowCopy));
        else
            CopyRunFile(at(doe2files::kWindowData), at(doe2files::kWindowCopy));
    };
    // The processor reads the deck under the programs' name. The simulator reads the processor's
    // work, the data copies and the weather copy, no deck.
    const auto placeDeck = [&](const char* deck) {
        RemoveFiles(folder, {doe2files::kProgramDeck});
        if (LinkOrCopyRunFile(at(deck), at(doe2files::kProgramDeck)))
            return true;
        errorText = CopyError(at(deck), at(doe2files::kProgramDeck));
        return false;
    };
    // The files a pass writes are removed before they are written, so that nothing of an earlier
    // run passes for this one's: while the processor runs, once the caller's work has read the
    // run before's reports, or at once when the processor does not start.
    const auto runPass = [&](const Pass& pass, const std::function<void()>& whileSimulating) {
        bool cleared = false;
        const auto clear = [&] {
            firstProgramWork();
            RemoveFiles(folder,
                        {pass.listing, pass.report, doe2files::kLastReport, doe2files::kReadout});
            cleared = true;
        };
        const auto whileProcessing = [&] {
            stageSimulatorFiles();
            clear();
        };
        const bool processed = placeDeck(pass.deck) &&
                               runAndKeep(doe2files::kProcessor, pass.listing, whileProcessing);
        if (!cleared)
            clear();
        return processed && stagingError.empty() &&
               runAndKeep(doe2files::kSimulator, pass.report, whileSimulating);
    };

    const auto runPasses = [&] {
        // The programs' messages name the weather copy; the user knows the weather file.
        const CUserWeatherName weatherName(errorText, at(doe2files::kWeatherCopy).string(),
                                           weatherFile);
        if (!IsNewConstruction()) {
            if (!runPass(
                    {doe2files::kSizingDeck, doe2files::kSizingListing, doe2files::kSizingReport},
                    {}))
                return false;
            runStatus = ReadSizingResults(at(doe2files::kSizingReport));
            if (runStatus != 0)
                return false;
        }
        return runPass({doe2files::kFinalDeck, doe2files::kFinalListing, doe2files::kFinalReport},
                       whileLastProgramRuns);
    };
    const bool passed = runPasses();
    // A copy that failed names both files as they are.
    if (!stagingError.empty())
        errorText = stagingError;
    return passed && stagingError.empty() ? 1 : 0;
}

bool CCalcResults::PlaceProcessorFiles(int* status) {
    const std::filesystem::path folder = RunFolder();
    const std::string templatePath = TemplatePath();
    *status = CopyDescrambled(ToNativePath(templatePath), folder / doe2files::kTemplateCopy);
    if (*status < 0) {
        errorText = "Can't find DOE-2 template file: " + templatePath;
        return false;
    }
    // The processor's keyword file; the programs report a missing data file themselves.
    CopyRunFile(folder / doe2files::kKeywordData, folder / doe2files::kKeywordCopy);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(weatherFile, missing)) {
        errorText = WeatherCopyError();
        return false;
    }
    return true;
}

bool CCalcResults::PlaceProcessorFilesAhead() {
    int status = 0;
    if (!PlaceProcessorFiles(&status))
        return false;
    placedTemplateStatus = status;
    return true;
}

std::string CCalcResults::WeatherCopyError() const {
    return CopyError(weatherFile, RunFolder() / doe2files::kWeatherCopy);
}

int CCalcResults::ReadRunResults() {
    const std::filesystem::path folder = RunFolder();
    const std::filesystem::path report = folder / doe2files::kFinalReport;
    // The last report under its own name as well.
    const std::filesystem::path lastReport = folder / doe2files::kLastReport;
    if (!LinkOrCopyRunFile(report, lastReport)) {
        errorText = CopyError(report, lastReport);
        return 0;
    }
    // The report names the weather copy where the user knows the weather file.
    const CUserWeatherName weatherName(errorText, (folder / doe2files::kWeatherCopy).string(),
                                       weatherFile);
    if (CheckSimulationErrors() != 0)
        return 0;
    runStatus = ExtractLoads(report);
    if (runStatus != 0)
        return 0;
    if (!ReadResults()) {
        runStatus = 1;
        return 0;
    }
    return 1;
}
