/*
 * Loads a house's stored results, writes them as a text report through theReportFile and shows
 * that file in a modal CRTFDisplay. The file is closed before the display reads it, and the loop
 * writes and shows it again whenever the display returns with the other wrap mode.
 */
#include "database/rs_house.h"

#include "engine/calc_results.h"
#include "house/house_report.h"
#include "house/report_file.h"
#include "house/rtf_display.h"
#include "platform/prompt.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Results by orientation are stored in 24 rows, whole-house results in these.
constexpr int kWholeHouseRows = 4;

void SayNotWritten(const std::string& path, int error) {
    CPrompt::AppMessageBox("The report could not be written to " + path + ": " +
                           std::strerror(error));
}

} // namespace

void CrsHouse::WriteReport(bool wrap) {
    auto results = std::make_unique<CCalcResults>(1);
    bool current = false;
    const int rows = LoadResults(std::to_string(ID), results.get(), &current);
    if (!current) {
        CPrompt::AppMessageBox(kResultsNotCurrentText);
        return;
    }
    // A count of 4 rows means whole-house results; any other count selects the report by
    // orientation.
    const bool byOrientation = rows != kWholeHouseRows;
    for (;;) {
        if (!theReportFile.Open({})) {
            SayNotWritten(theReportFile.GetPath(), errno);
            return;
        }
        // Closes the file if HouseReport throws. After the explicit Close below it does nothing,
        // since Close returns early without an open stream.
        struct CloseOnLeave {
            ~CloseOnLeave() { theReportFile.Close(); }
        } closeOnLeave;
        HouseReport(theReportFile, *this, *results, byOrientation, wrap);
        if (!theReportFile.Close()) {
            SayNotWritten(theReportFile.GetPath(), errno);
            return;
        }
        CRTFDisplay display;
        display.reportPath = theReportFile.GetPath();
        display.wrapColumns = wrap;
        display.DoModal();
        if (display.wrapColumns == wrap)
            return;
        wrap = display.wrapColumns;
    }
}
