// The sizing report reader of the calculation object: equipment sizes for the final pass.
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/file_copy.h"
#include "engine/report_text.h"
#include "engine/run_folder.h"
#include "engine/text_numbers.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view kDesignHeader = "REPORT- SV-A  SYSTEM DESIGN PARAMETERS";
constexpr int kDesignHeaderBlanks = 22;
// The numbers of a system stand on the fourth line after its "SUPPLY" line.
constexpr int kNumbersLineOffset = 4;
constexpr int kNumberCount = 12;

// The 12 design numbers of a system, or the reason they cannot be had.
std::optional<std::vector<double>> DesignNumbers(const CReportText& report,
                                                 const std::string& system, std::string& reason) {
    const std::string header =
        std::string(kDesignHeader) + std::string(kDesignHeaderBlanks, ' ') + system;
    const size_t headerAt = report.Find(header);
    const size_t supply = report.Find("SUPPLY", report.LineStart(headerAt, 1));
    std::string_view line;
    if (headerAt == CReportText::npos || supply == CReportText::npos ||
        !report.LineAfter(supply, kNumbersLineOffset, line)) {
        reason = "lacks the design parameters of system " + system;
        return std::nullopt;
    }
    auto numbers = ReadNumbers(line, kNumberCount);
    if (static_cast<int>(numbers.size()) < kNumberCount) {
        reason = "holds fewer than 12 design numbers for system " + system;
        return std::nullopt;
    }
    return numbers;
}

// The four sizing lines of one system from its design numbers (number 1 fan size, 8 cooling
// capacity, 9 sensible heat ratio, 10 heating capacity; capacities in thousands).
std::string SizingLines(const std::vector<double>& numbers, const char* fan, const char* heat,
                        const char* cool, const char* sensible) {
    const float fanSize = static_cast<float>(numbers[0]);
    const float coolCapacity = static_cast<float>(numbers[7]);
    const float sensibleRatio = static_cast<float>(numbers[8]);
    const float heatCapacity = static_cast<float>(numbers[9]);
    return std::string("##set1 ") + fan + " " + FixedField(fanSize, 0, 12) + "\r\n" + "##set1 " +
           heat + " " + FixedField(heatCapacity * 1000, 0, 12) + "\r\n" + "##set1 " + cool + " " +
           FixedField(coolCapacity * 1000, 0, 12) + "\r\n" + "##set1 " + sensible + " " +
           FixedField(coolCapacity * sensibleRatio * 1000, 0, 9) + "\r\n";
}

} // namespace

int CCalcResults::ReadSizingResults(const std::filesystem::path& reportPath) {
    const std::filesystem::path include = RunFolder() / doe2files::kSizingInclude;
    std::error_code ignored;
    std::filesystem::remove(include, ignored);

    const auto bytes = ReadFileBytes(reportPath);
    if (!bytes) {
        errorText = "Can't read the sizing report " + reportPath.string();
        return 1;
    }
    const CReportText report(*bytes);
    // Input errors of the sizing pass leave the report without its numbers: show the errors.
    const auto fail = [&](const std::string& reason) {
        bool marked = false;
        errorText = report.ErrorMessages(marked);
        if (errorText.empty())
            errorText = "The sizing report " + reportPath.string() + " " + reason;
        return 1;
    };
    const auto foundation = FoundationTypeOf(report);
    if (!foundation || *foundation < 0 || *foundation > 2)
        return fail("has no known foundation type");
    std::string reason;
    const auto house = DesignNumbers(report, "SYS", reason);
    if (!house)
        return fail(reason);
    std::string lines = SizingLines(*house, "Fan_Size", "Heat_Cap", "Cool_Cap", "Cool_SH_Cap");
    if (*foundation == 0) {
        const auto basement = DesignNumbers(report, "BSYS", reason);
        if (!basement)
            return fail(reason);
        lines +=
            SizingLines(*basement, "Bsmt_Fan", "Bsmt_Heat_Cap", "Bsmt_Cool_Cap", "Bsmt_SH_Cap");
    }
    if (!ReplaceFile(include, lines)) {
        errorText = "Can't write " + include.string();
        return 1;
    }
    return 0;
}
