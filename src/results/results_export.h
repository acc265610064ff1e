#pragma once

// The results grid as text: comma-separated or tab-delimited, with an optional header line of
// quoted column headings. Every export has one layout, whatever its rows hold: a column whose
// cells show a value and its unit gives two fields, value and unit (an "N/A", empty or
// unit-less cell an empty second field, its heading an empty field after it); any other column
// one field. So the header and every data line have as many fields, in every file and every
// unit system. Fields that hold the separator, a double quote or a line break are quoted, inner
// quotes doubled; the headings and the last column are always quoted.
//     CResultsExport(grid, ',', true).Write(file);

#include <ostream>
#include <string>
#include <vector>

class CUGCtrl;

class CResultsExport {
public:
    // Reads the grid's rows and cell texts; the grid has the results grid's columns.
    CResultsExport(CUGCtrl& grid, char separator, bool includeColumnNames);

    // The header line (empty without column names) and one line per row, each ending CR LF.
    void Write(std::ostream& out) const;

private:
    std::string Text(int col, long row) const;
    std::string HeaderLine() const;
    std::string DataLine(long row) const;
    std::string Field(const std::string& text) const;
    static std::string Quoted(const std::string& text);

    CUGCtrl& grid;
    const char separator;
    const bool includeColumnNames;
    const int columns;
    const long rows;
    std::vector<bool> split;
};
