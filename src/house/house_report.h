#pragma once

// The house report: a fixed-width text of one house as stored, with its inputs, its stored
// results (whole house, and by orientation when it was calculated so), its rates, its five window
// groups, its location and its envelope package. Written by the house form's Report command,
// shown in the report display.

#include <ctime>
#include <functional>

class CCalcResults;
class CReportFile;
class CrsHouse;

// Said when a house has no current results to report.
inline constexpr const char* kResultsNotCurrentText =
    "Results are not current.  Recalculate before creating report.";

// The local date and time that date a report. Tests set a fixed one; an empty clock stands for
// the system's.
using ReportClock = std::function<std::tm()>;
void SetReportClock(ReportClock clock);

// Writes the report of the house on the recordset's current row into the open file, one write
// per line. results holds the house's stored results; byOrientation adds the three window
// tables. With wrap, window names and sources too long for their columns go on in continuation
// lines; without it they are cut. The window rows and every looked-up name are read afresh; a
// name whose row is gone shows "Unknown".
void HouseReport(CReportFile& file, const CrsHouse& house, const CCalcResults& results,
                 bool byOrientation, bool wrap);
