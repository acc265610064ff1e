/*
 * Turns the grid's cell texts into delimited lines. The constructor fixes the row and column
 * counts and decides once per column whether it gives one field or two; the header and the data
 * lines both follow that decision, which keeps their field counts equal. Cell texts are read only
 * while Write runs.
 */
#include "results/results_export.h"

#include "app/res_string.h"
#include "grid/control/ug_ctrl.h"
#include "results/results_grid_layout.h"

namespace {

bool HasNA(const std::string& text) {
    return text.find(LoadResString(154)) != std::string::npos;
}

} // namespace

CResultsExport::CResultsExport(CUGCtrl& grid, char separator, bool includeColumnNames)
    : grid(grid), separator(separator), includeColumnNames(includeColumnNames),
      columns(grid.GetColumnCount()), rows(grid.GetRowCount()), split(columns, false) {
    // The last column is one quoted field.
    for (int col = 0; col + 1 < columns; ++col)
        split[col] = ShowsValueAndUnit(col);
}

std::string CResultsExport::Text(int col, long row) const {
    const char* text = grid.GetCellText(col, row);
    return text ? text : "";
}

// Without column names the header is empty but its CR LF is still written, so the data starts on
// the second line either way.
void CResultsExport::Write(std::ostream& out) const {
    out << HeaderLine() << "\r\n";
    for (long row = 0; row < rows; ++row)
        out << DataLine(row) << "\r\n";
}

std::string CResultsExport::HeaderLine() const {
    std::string line;
    if (!includeColumnNames)
        return line;
    for (int col = 0; col < columns; ++col) {
        if (col > 0)
            line += separator;
        // Row -1 holds the column headings.
        line += Quoted(Text(col, -1));
        if (split[col])
            line += separator;
    }
    return line;
}

std::string CResultsExport::DataLine(long row) const {
    std::string line;
    for (int col = 0; col < columns; ++col) {
        const std::string text = Text(col, row);
        if (col == columns - 1) {
            line += Quoted(text);
            break;
        }
        // A column has as many fields in every line: two where it is split, else one.
        const size_t blank = text.find(' ');
        // In a split column "12.5 kWh" gives the fields 12.5 and kWh. N/A is tested before the
        // cut, so a text holding both N/A and a blank stays whole.
        if (!split[col]) {
            line += Field(text);
        } else if (HasNA(text) || blank == std::string::npos) {
            line += Field(text) + separator;
        } else {
            // The first blank parts value and unit.
            line += Field(text.substr(0, blank)) + separator + Field(text.substr(blank + 1));
        }
        // The last column has left the loop by now, so no line gains a trailing separator.
        line += separator;
    }
    return line;
}

std::string CResultsExport::Field(const std::string& text) const {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    return Quoted(text);
}

std::string CResultsExport::Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // A text a"b comes out as "a""b".
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}
