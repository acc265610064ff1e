#pragma once

#include <vector>

// The cells one drawing pass of a grid window repaints, as ranges (inclusive), and the joined
// blocks already drawn in that pass. IsMarked tests the bounding box of all ranges first, so
// cells outside every range are rejected at once.
class CUGRedrawList {
public:
    void AddRange(int startCol, long startRow, int endCol, long endRow);
    void AddCell(int col, long row) { AddRange(col, row, col, row); }
    // Grows the first range to hold this one: a list fed only through MergeRange holds one
    // range, the union of all.
    void MergeRange(int startCol, long startRow, int endCol, long endRow);
    bool IsMarked(int col, long row) const;
    bool IsDrawn(int col, long row) const;
    void MarkDrawn(int col, long row);
    void Clear();
    bool IsEmpty() const { return ranges.empty(); }

private:
    struct Range {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
    };
    struct Cell {
        int col;
        long row;
    };
    void Widen(const Range& range);

    std::vector<Range> ranges;
    std::vector<Cell> drawnCells;
    int minColumn = 0;
    int maxColumn = 0;
    long minRow = 0;
    long maxRow = 0;
};
