// The loads report reader of the calculation object: the monthly loads summaries of the final
// report, written to the result file.
#include "app/number_format.h"
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/file_copy.h"
#include "engine/report_text.h"
#include "engine/run_folder.h"
#include "engine/text_numbers.h"
#include "platform/single_range.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

// The search is exact, so this text and the blanks after it must match the report's spacing to the
// character. The blanks also tell the systems apart: "SYS" directly after them can't match a block
// headed "BSYS" or "NSYS".
constexpr std::string_view kLoadsHeader = "REPORT- SS-H  SYSTEM MONTHLY LOADS SUMMARY FOR";
constexpr int kLoadsHeaderBlanks = 14;
// Lines of a block, counted from its header line.
constexpr int kUnitsLine = 10;
constexpr int kTotalsLine = 39;
constexpr int kMaximaLine = 40;

// Annual heating, annual cooling, peak heating, peak cooling of one system.
using Loads = std::array<float, 4>;

// Reads the loads of one system block; with units, also the four unit texts of its units line.
// False with the reason when the block or one of its lines is missing.
bool ReadBlock(const CReportText& report, const std::string& system, long hvacType, Loads& loads,
               std::array<std::string, 4>* units, std::string& reason) {
    // The block is located once by its header; the lines read below are then taken at fixed
    // distances from it, and a word expected on each confirms that the distance still fits the
    // report.
    const std::string header =
        std::string(kLoadsHeader) + std::string(kLoadsHeaderBlanks, ' ') + system;
    const size_t headerAt = report.Find(header);
    if (headerAt == CReportText::npos) {
        reason = "lacks the monthly loads summary of system " + system;
        return false;
    }
    // Heating comes from one of two column groups, chosen by the HVAC type: the first for type 0,
    // the later one for the others. Cooling is read from the same columns either way.
    const bool firstColumns = hvacType == 0;
    std::string_view line;
    if (units) {
        if (!report.LineAfter(headerAt, kUnitsLine, line) ||
            line.find("MONTH") == std::string_view::npos) {
            reason = "lacks the units line of system " + system;
            return false;
        }
        // Splits the units line at white space, after its first six characters. The min keeps
        // substr from throwing on a line shorter than that, such as a bare "MONTH" of five
        // characters.
        std::vector<std::string> tokens;
        std::string_view rest = Trim(line.substr(std::min<size_t>(6, line.size())));
        while (!rest.empty() && tokens.size() < 10) {
            size_t end = 0;
            while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end])))
                ++end;
            tokens.emplace_back(rest.substr(0, end));
            rest = Trim(rest.substr(end));
        }
        if (tokens.size() < 10) {
            reason = "has an incomplete units line for system " + system;
            return false;
        }
        // Strips the parentheses, and for a peak also what follows the slash: "(KBTU/HR)" gives
        // "KBTU" as a peak unit and "KBTU/HR" otherwise. Without a slash, find returns npos and
        // the whole token stays.
        const auto unit = [](std::string token, bool peak) {
            if (!token.empty() && token.front() == '(')
                token.erase(0, 1);
            if (!token.empty() && token.back() == ')')
                token.pop_back();
            if (peak)
                token = token.substr(0, token.find('/'));
            return token;
        };
        (*units)[0] = unit(tokens[firstColumns ? 2 : 6], false);
        (*units)[1] = unit(tokens[8], false);
        (*units)[2] = unit(tokens[firstColumns ? 3 : 7], true);
        (*units)[3] = unit(tokens[9], true);
    }

    // For each line: its distance from the header, the word it must hold, the characters to skip
    // before its numbers, and the first of the two Loads entries it fills. TOTAL thus gives
    // entries 0 and 1, MAX entries 2 and 3.
    const struct {
        int offset;
        const char* word;
        size_t skip;
        int first;
    } rows[2] = {{kTotalsLine, "TOTAL", 6, 0}, {kMaximaLine, "MAX", 5, 2}};
    for (const auto& row : rows) {
        if (!report.LineAfter(headerAt, row.offset, line) ||
            line.find(row.word) == std::string_view::npos) {
            reason = std::string("lacks the ") + row.word + " line of system " + system;
            return false;
        }
        // Five numbers are required even though two are used, because cooling is the fifth and the
        // indexes below go unchecked.
        const auto numbers = ReadNumbers(line.substr(std::min(row.skip, line.size())), 5);
        if (numbers.size() < 5) {
            reason = std::string("has an incomplete ") + row.word + " line for system " + system;
            return false;
        }
        const double first = numbers[firstColumns ? 1 : 3];
        const double second = numbers[4];
        // Checked before the casts, since converting a double beyond the range of float is
        // undefined behaviour.
        if (!FitsSingle(first) || !FitsSingle(second)) {
            reason = std::string("has a number out of range on the ") + row.word +
                     " line of system " + system;
            return false;
        }
        loads[row.first] = static_cast<float>(first);
        loads[row.first + 1] = static_cast<float>(second);
    }
    return true;
}

// Gives four lines, one for each load in the order of Loads: the number, the name, the kind and
// the unit, as in "House Peak Heat KBTU" after the number.
std::string ReadoutLines(const char* name, const Loads& loads,
                         const std::array<std::string, 4>& units) {
    static constexpr const char* kKinds[4] = {"Heat", "Cool", "Peak Heat", "Peak Cool"};
    std::string lines;
    for (int i = 0; i < 4; ++i)
        lines += FixedField(loads[i], i == 3 ? 7 : 5, 12) + " " + name + " " + kKinds[i] + " " +
                 units[i] + "\r\n";
    return lines;
}

} // namespace

// Reads the house block, then the basement and window blocks where they apply, and writes the
// result file only once they have all been read, so a refused report yields no partial file.
// Returns 0 on success, or 1 with the reason in errorText.
int CCalcResults::ExtractLoads(const std::filesystem::path& reportPath) {
    // A result file of an earlier run must not pass for this one's when this one fails.
    const std::filesystem::path readout = RunFolder() / doe2files::kReadout;
    // The error_code overload doesn't throw, and a file that isn't there is no error to it.
    std::error_code ignored;
    std::filesystem::remove(readout, ignored);

    const auto bytes = ReadFileBytes(reportPath);
    if (!bytes) {
        errorText = "Can't read the DOE-2 report " + reportPath.string();
        return 1;
    }
    const CReportText report(*bytes);
    // An HVAC type text without a leading number counts as type 0 and so selects the first heating
    // columns.
    const long hvac = LeadingInteger(hvacType).value_or(0);
    const auto fail = [&](const std::string& reason) {
        errorText = "The DOE-2 report " + reportPath.string() + " " + reason;
        return 1;
    };

    const auto foundation = FoundationTypeOf(report);
    if (!foundation || *foundation < 0 || *foundation > 2)
        return fail("has no known foundation type");

    std::string reason;
    std::array<std::string, 4> units;
    Loads house{};
    if (!ReadBlock(report, "SYS", hvac, house, &units, reason))
        return fail(reason);
    // With foundation type 0 the basement has a block of its own, and its four loads, peaks
    // included, are added to the house's before the lines are made.
    if (*foundation == 0) {
        Loads basement{};
        if (!ReadBlock(report, "BSYS", hvac, basement, nullptr, reason))
            return fail(reason);
        for (int i = 0; i < 4; ++i)
            house[i] += basement[i];
    }
    std::string lines = ReadoutLines("House", house, units);

    // Any mode but 0 also needs the five window blocks, and lacking one fails the whole
    // extraction. The file then has 24 lines instead of 4, all with the units read from the house
    // block.
    if (orientationMode != 0) {
        static constexpr const char* kSystems[5] = {"NSYS", "ESYS", "SSYS", "WSYS", "HSYS"};
        static constexpr const char* kNames[5] = {"North", "East", "South", "West", "Horiz"};
        for (int i = 0; i < 5; ++i) {
            Loads window{};
            if (!ReadBlock(report, kSystems[i], hvac, window, nullptr, reason))
                return fail(reason);
            lines += ReadoutLines(kNames[i], window, units);
        }
    }
    if (!ReplaceFile(readout, lines)) {
        errorText = "Can't write " + readout.string();
        return 1;
    }
    return 0;
}
