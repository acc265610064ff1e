#pragma once

#include "grid/data/ug_compact_cell.h"
#include "grid/data/ug_data_source.h"

#include <string_view>
#include <vector>

// The memory data source: an array of row nodes, each with an array of column nodes that may
// hold a cell. Row 0 and column 0 anchor the numbering; nodes before them hold heading cells.
// Rows and columns are reached by index, so a long list costs the same to read at its end as
// at its start.
class CUGMem : public CUGDataSource {
public:
    CUGMem() = default;
    ~CUGMem() override = default;

    int InsertRow(long row) override;
    int InsertColumn(int col) override;
    int DeleteRow(long row) override;
    int DeleteColumn(int col) override;
    int DeleteCell(int col, long row) override;
    int DeleteAll() override;
    int GetCell(int col, long row, CUGCell* cell) override;
    int SetCell(int col, long row, CUGCell* cell) override;
    int FindFirst(std::string* text, int* col, long* row, int flags) override;
    int FindNext(std::string* text, int* col, long* row, int flags) override;
    int SortBy(int* cols, int count, int flags) override;
    int GetPrevNonBlankColumn(int* col, long row) override;

private:
    struct RowNode {
        std::vector<CUGCompactCell> columns;
        int firstColumn = 0; // number of the first column node
    };

    RowNode* RowAt(long row);
    static const CUGCompactCell* NodeIn(const RowNode& node, int col);
    static CUGCompactCell* NodeIn(RowNode& node, int col);
    CUGCompactCell* NodeAt(int col, long row);
    void Widen(RowNode& node, int col);
    long LastRowIndex() const { return firstRow + static_cast<long>(rows.size()) - 1; }
    bool MatchesAt(std::string_view text, int col, long row, int flags);

    std::vector<RowNode> rows;
    long firstRow = 0; // number of the first row node
    size_t widest = 0; // most column nodes in a row so far: what a growing row makes room for
    int findColumn = 0;
    long findRow = 0;
};
