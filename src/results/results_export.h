#pragma once

// The results grid as text: comma-separated or tab-delimited, with an optional header line of
// quoted column headings. A cell of a value, a blank and a unit gives two fields, value and
// unit; a column whose first cell with a value is made so is "split", and its "N/A" and empty
// cells (and cells without a blank) get an empty second field, so that every data line of a
// file has as many fields as the others; a cell of any other column is one field. Fields that hold
// the separator, a double quote or a line break are quoted, inner quotes doubled; the headings and
// the last column are always quoted.
//     CResultsExport(grid, ',', true).Write(file);

#include <ostream>
#include <string>
#include <vector>

class CUGCtrl;

class CResultsExport {
public:
    // Reads the grid's columns, rows and cell texts.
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
