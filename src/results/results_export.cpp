#include "results/results_export.h"

#include "app/res_string.h"
#include "grid/control/ug_ctrl.h"

namespace {

bool HasNA(const std::string& text) {
    return text.find(LoadResString(154)) != std::string::npos;
}

} // namespace

CResultsExport::CResultsExport(CUGCtrl& grid, char separator, bool includeColumnNames)
    : grid(grid), separator(separator), includeColumnNames(includeColumnNames),
      columns(grid.GetColumnCount()), rows(grid.GetRowCount()), split(columns, false) {
    // The first cell of a column that is not "N/A" decides whether it holds value and unit.
    for (int col = 3; col < columns; ++col) {
        for (long row = 0; row < rows; ++row) {
            const std::string text = Text(col, row);
            if (HasNA(text))
                continue;
            const size_t blank = text.find(' ');
            split[col] = blank != std::string::npos && blank > 0;
            break;
        }
    }
}

std::string CResultsExport::Text(int col, long row) const {
    const char* text = grid.GetCellText(col, row);
    return text ? text : "";
}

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
        line += Quoted(Text(col, -1)) + separator;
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
        if (col < 3) {
            line += Field(text);
        } else if (split[col] && (HasNA(text) || text.find(' ') == std::string::npos)) {
            // Fills both fields of a value-and-unit column.
            line += Field(text) + separator;
        } else {
            // Each blank parts two fields.
            size_t start = 0;
            for (size_t blank; (blank = text.find(' ', start)) != std::string::npos;
                 start = blank + 1)
                line += Field(text.substr(start, blank - start)) + separator;
            line += Field(text.substr(start));
        }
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
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}
