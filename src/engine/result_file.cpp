// The final report's error scan and the result file reader of the calculation object.
#include "app/app_settings.h"
#include "app/number_format.h"
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/file_copy.h"
#include "engine/report_text.h"
#include "engine/run_folder.h"
#include "platform/single_range.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr std::string_view kErrorMarker = "ERROR ***";

// The four-iterator std::equal returns false for texts of different length, so "kW" does not match
// "kWh". The casts are needed because std::toupper is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// The unit spellings the result accessors expect.
std::string NormalisedUnit(std::string unit, bool peak) {
    // Peaks are rates and the other results are amounts, so a peak "kWh" becomes "kW" and a
    // non-peak "kW" becomes "kWh".
    if (peak && unit == "kBtu")
        unit = "kBtu/h";
    if (peak && unit == "kWh")
        unit = "kW";
    if (!peak && unit == "kW")
        unit = "kWh";
    // Whole texts are compared: "MBTU" comes back as "MBtu", while "kBtu/h" matches none and
    // passes through unchanged.
    for (const char* spelling : {"kBtu", "kWh", "kW", "MBtu"})
        if (EqualsIgnoringCase(unit, spelling))
            return spelling;
    return unit;
}

} // namespace

// Returns 0 only when neither ErrorMessages nor a plain search for the marker finds an error; an
// unreadable report counts as an error too.
int CCalcResults::CheckSimulationErrors() {
    errorText.clear();
    const std::filesystem::path reportPath = RunFolder() / doe2files::kFinalReport;
    const auto bytes = ReadFileBytes(reportPath);
    if (!bytes) {
        errorText = "Can't read the DOE-2 report " + reportPath.string();
        return 1;
    }
    const CReportText report(*bytes);
    bool marked = false;
    errorText = report.ErrorMessages(marked);
    if (!marked && report.Find(kErrorMarker) == CReportText::npos)
        return 0;
    if (theSettings.showEntireBDLFile)
        errorText = report.Text();
    else if (errorText.empty())
        errorText =
            "The DOE-2 report " + reportPath.string() + " signals an error without a message";
    return 1;
}

// Splits each matching line into value, label and unit, collects them in found and stores them
// only after every check has passed, so a failed read leaves resultValue and resultUnits as they
// were.
bool CCalcResults::ReadResults() {
    const std::filesystem::path file = RunFolder() / doe2files::kReadout;
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        errorText = "Can't read the result file " + file.string();
        return false;
    }
    std::array<std::optional<std::pair<std::string, std::string>>, kResultSlotCount> found;
    const CReportText text(*bytes);
    int lineNumber = 0;
    for (size_t start = 0; start != CReportText::npos; start = text.LineStart(start, 1)) {
        const std::string_view line = text.LineAt(start);
        ++lineNumber;
        // The first label in table order that occurs in a line claims it, so a label that contains
        // another must stand before it. A later line with the same label replaces the earlier one.
        for (int k = 0; k < kResultSlotCount; ++k) {
            const std::string_view label = readoutLabels[static_cast<size_t>(k)];
            const size_t at = line.find(label);
            if (at == std::string_view::npos)
                continue;
            // Skips one character after the label. Without the clamp, a label that ends a
            // 30-character line would give 31 and substr would throw.
            const size_t unitStart = std::min(line.size(), at + label.size() + 1);
            const bool peak = label.find("Peak") != std::string_view::npos;
            const std::string_view value = Trim(line.substr(0, at));
            const std::optional<double> number = ParseExactNumber(value);
            // The range check comes before the cast to float below, which is undefined for a
            // double outside float's range.
            if (!number || !FitsSingle(*number)) {
                errorText = "The result file " + file.string() + " line " +
                            std::to_string(lineNumber) + ": \"" + std::string(value) +
                            "\" is not a number";
                return false;
            }
            // A result is a single-precision number with one text, the same after a run as
            // after its storage: "46.982" for the "46.98200" of the file.
            found[static_cast<size_t>(k)] = {
                ShortestSingleText(static_cast<float>(*number)),
                NormalisedUnit(std::string(Trim(line.substr(unitStart))), peak)};
            break;
        }
    }
    // Only the first RunSlotCount() slots are required; a later one may be missing and then keeps
    // its previous value and unit.
    for (int k = 0; k < RunSlotCount(); ++k) {
        if (!found[static_cast<size_t>(k)]) {
            errorText = "The result file " + file.string() + " has no \"" +
                        readoutLabels[static_cast<size_t>(k)] + "\" line";
            return false;
        }
    }
    for (size_t k = 0; k < found.size(); ++k) {
        if (found[k]) {
            resultValue[k] = found[k]->first;
            resultUnits[k] = found[k]->second;
        }
    }
    return true;
}
