#pragma once

#include <string>
#include <vector>

class CUGCell;
class CUGCtrl;
class QWidget;

// Where a grid keeps its cells, and the hooks through which a store may refuse moves and edits.
// Operations answer -1 when the store does not support them; the hooks allow everything.
class CUGDataSource {
public:
    CUGDataSource() = default;
    virtual ~CUGDataSource() = default;
    CUGDataSource(const CUGDataSource&) = delete;
    CUGDataSource& operator=(const CUGDataSource&) = delete;

    void SetControl(CUGCtrl* value) { control = value; }
    CUGCtrl* GetControl() const { return control; }
    int GetSourceId() const { return sourceId; }
    void SetSourceId(int value) { sourceId = value; }

    virtual int InsertRow(long row);
    virtual int InsertColumn(int col);
    virtual int DeleteRow(long row);
    virtual int DeleteColumn(int col);
    virtual int DeleteCell(int col, long row);
    virtual int DeleteAll();

    // GetCell merges the stored properties into cell (0), or leaves it alone (1: nothing stored).
    virtual int GetCell(int col, long row, CUGCell* cell);
    virtual int SetCell(int col, long row, CUGCell* cell);

    // Flags: 1 part of the cell may match, 2 ignore case, 4 search upwards, 8 every column.
    virtual int FindFirst(std::string* text, int* col, long* row, int flags);
    virtual int FindNext(std::string* text, int* col, long* row, int flags);
    // Flags: 1 ascending, 2 descending.
    virtual int SortBy(int* cols, int count, int flags);
    int SortByColumn(int col, int flags);
    // Where the rows of the last sort came from: entry i is the row that now stands at row i.
    // Empty when that sort moved no row or the store does not tell.
    const std::vector<size_t>& GetSortOrder() const { return sortOrder; }

    virtual int OnRowsPastEnd(long rowCount, long rowsWanted, long* rowsfound);
    virtual void OnRowChange(long oldRow, long newRow);
    virtual void OnColumnChange(int oldCol, int newCol);
    virtual int OnCanMove(int oldCol, long oldRow, int newCol, long newRow);
    virtual int OnEditStart(int col, long row, QWidget** editor);
    virtual int OnEditFinish(int col, long row, QWidget* editor, const char* text, bool cancelled);
    virtual int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow);

    // The nearest column left of col whose stored cell in row has text.
    virtual int GetPrevNonBlankColumn(int* col, long row);

protected:
    CUGCtrl* control = nullptr;
    int sourceId = -1;
    std::vector<size_t> sortOrder;
};
