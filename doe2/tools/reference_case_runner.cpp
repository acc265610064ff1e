/*
 * Prepares a temporary folder, then runs each case in it and picks the annual load out of the
 * printed report. The constructor copies the data files and converts both climates' weather once;
 * AnnualLoad then swaps in the right weather, writes the deck and runs the two programs in turn.
 * The cases share that folder and its file names, so calls on one runner must not overlap.
 * Failures travel as exceptions, and the folder is removed with the runner.
 */
#include "reference_case_runner.h"

#include "engine/doe2_files.h"
#include "epw_reader.h"
#include "platform/child_process.h"
#include "report_writer.h"
#include "text_fields.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RunProgram(const fs::path& program, const fs::path& folder) {
    const ChildProcessResult ended =
        RunChildProcess({.program = program, .workDir = folder, .logFile = folder / "program.log"});
    if (!ended.started)
        throw std::runtime_error("cannot start " + program.string() + ": " + ended.error);
    // Death by a signal counts as failure as well as a nonzero exit code; the program's log
    // becomes the message.
    if (ended.signal != 0 || ended.exitCode != 0)
        throw std::runtime_error(program.filename().string() +
                                 " failed: " + ReadFile(folder / "program.log"));
}

// The first input error of a report, or empty.
std::string FirstError(const std::string& report) {
    const auto marker = report.find(CReportWriter::kErrorMarker);
    if (marker == std::string::npos)
        return "";
    // The message is the line after the marker, cut before the carriage return that ends it.
    const auto start = report.find('\n', marker);
    const auto end = report.find('\r', start + 1);
    return std::string(textfields::Trim(report.substr(start + 1, end - start - 1)));
}

// Annual energy of one column group (0 heating load, 2 cooling load) in a system's monthly loads
// summary, or 0 when the report has no such system.
double AnnualEnergy(const std::string& report, const std::string& system, int group) {
    std::istringstream lines(report);
    std::string line;
    bool inSystem = false;
    while (std::getline(lines, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        // Each SS-H heading ends in its system's name and switches the search on or off, so the
        // totals of another system are passed over. The whole word is compared: "BSYS" does not
        // match "SYS".
        if (line.find("REPORT- SS-H") != std::string::npos)
            inSystem = textfields::Words(line).back() == system;
        else if (inSystem && line.starts_with("TOTAL")) {
            const auto words = textfields::Words(line);
            // Word 0 is "TOTAL", so group 0 reads word 1 and group 2 reads word 3; at() throws
            // when the line is too short.
            const auto value = textfields::ParseNumber(words.at(1 + group));
            if (!value)
                throw std::runtime_error("unreadable totals line \"" + line + "\"");
            return *value;
        }
    }
    return 0;
}

} // namespace

CReferenceCaseRunner::CReferenceCaseRunner(const fs::path& doe2Directory,
                                           const fs::path& referenceFolder)
    : doe2Directory(doe2Directory), referenceFolder(referenceFolder) {
    std::string pattern = (fs::temp_directory_path() / "domvik-reference-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the pattern is a modifiable string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary run folder");
    folder = pattern;
    // A missing data or weather file ends the set-up; the folder made so far goes with it.
    try {
        const std::pair<const char*, const char*> copies[] = {
            {doe2files::kKeywordData, doe2files::kKeywordCopy},
            {doe2files::kLibraryData, doe2files::kLibraryCopy},
            {doe2files::kWindowData, doe2files::kWindowCopy}};
        for (const auto& [from, to] : copies)
            fs::copy_file(doe2Directory / from, folder / to);
        for (const char* climate : {"AC", "AL"}) {
            const fs::path converted = folder / (std::string("weather-") + climate + ".bin");
            CEpwReader::Read(referenceFolder / CReferenceCaseSet::WeatherFile(climate))
                .Save(converted);
            weather[climate] = converted;
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the folder is
        // removed here. The error code keeps a failed removal from replacing the exception being
        // passed on.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
}

CReferenceCaseRunner::~CReferenceCaseRunner() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

double CReferenceCaseRunner::AnnualLoad(const CReferenceCase& run) {
    // Overwrites the weather left by the previous case; at() throws for a climate the constructor
    // did not convert.
    fs::copy_file(weather.at(run.climate), folder / doe2files::kWeatherCopy,
                  fs::copy_options::overwrite_existing);
    {
        // The enclosing block closes the deck before the programs start.
        std::ofstream deck(folder / doe2files::kProgramDeck, std::ios::binary | std::ios::trunc);
        for (const std::string& line : run.deck)
            deck << line << '\n';
        if (!deck.flush())
            throw std::runtime_error("cannot write the deck of " + run.name);
    }
    for (const char* program : {doe2files::kProcessor, doe2files::kSimulator}) {
        RunProgram(doe2Directory / program, folder);
        // Read after each program, so an input error reported by the processor stops the case
        // before the simulator runs.
        const std::string report = ReadFile(folder / doe2files::kOutput);
        if (const std::string error = FirstError(report); !error.empty())
            throw std::runtime_error(run.name + run.climate + ": " + error);
        if (program == doe2files::kSimulator) {
            const int group = run.Heating() ? 0 : 2;
            // A house without a basement system has no "BSYS" report, and that term is then 0.
            return AnnualEnergy(report, "SYS", group) + AnnualEnergy(report, "BSYS", group);
        }
    }
    return 0;
}
