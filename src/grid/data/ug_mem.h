#pragma once

#include "grid/cell/ug_cell.h"
#include "grid/data/ug_data_source.h"

#include <list>
#include <optional>

// The memory data source: rows as a linked list of row nodes, each with a linked list of column
// nodes that own their cells. Row 0 and column 0 anchor the numbering; nodes before them hold
// heading cells. A cursor remembers where the last access ended, so that runs of neighbouring
// accesses walk only a step or two.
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
    struct ColumnNode {
        std::optional<CUGCell> cell; // held in the node itself: one allocation per stored cell
    };
    using ColumnList = std::list<ColumnNode>;
    struct RowNode {
        ColumnList columns;
        int firstColumn = 0; // number of the first column node
    };
    using RowList = std::list<RowNode>;

    int GotoRow(long row);
    int GotoColumn(int col);
    void CursorToColumnZero();
    static CUGCell* CellIn(RowNode& node, int col);
    static ColumnList::iterator ColumnAt(RowNode& node, int col);
    long LastRowIndex() const { return firstRow + static_cast<long>(rows.size()) - 1; }
    bool MatchesAt(const std::string& text, int col, long row, int flags);

    RowList rows;
    long firstRow = 0; // number of the first row node
    long cursorRowIndex = 0;
    RowList::iterator cursorRow;
    int cursorColumnIndex = 0;
    ColumnList::iterator cursorColumn;
    int findColumn = 0;
    long findRow = 0;
};
