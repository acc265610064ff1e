#pragma once

#include "grid/cell/ug_cell.h"
#include "grid/celltypes/ug_arrow_type.h"
#include "grid/celltypes/ug_cell_type.h"
#include "grid/celltypes/ug_check_box_type.h"
#include "grid/celltypes/ug_drop_list_type.h"
#include "grid/control/ug_grid_info.h"
#include "grid/control/ug_log_font.h"
#include "grid/control/ug_ptr_list.h"
#include "platform/rect.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class CTemplateControls;
class CUGCellSelection;
class QAction;
class CUGDataSource;
class CUGGrid;
class CUGTopHdg;
class CUGSideHdg;
class CUGCnrBtn;
class CUGTab;
class CUGVScroll;
class CUGHScroll;
class CUGHint;
class CUGEdit;
class CUGFindDialog;
class QMenu;
class QPainter;

// Section numbers of the grid's component windows, as the notifications report them.
namespace UGSection {
inline constexpr int Grid = 1;
inline constexpr int TopHeading = 2;
inline constexpr int SideHeading = 3;
inline constexpr int CornerButton = 4;
inline constexpr int HScroll = 5;
inline constexpr int VScroll = 6;
inline constexpr int Tab = 7;
} // namespace UGSection

// The spreadsheet-like grid window. It takes over a placeholder control of a form, builds and
// lays out its component windows (cell area, headings, corner button, tab bar, scroll bars,
// scroll hint, in-place editor), keeps one state per sheet and stores its cells in a data source.
// Operations answer 0 for success, 1 for a bad argument or nothing to do, and 2 when a
// notification or the data source refused. Columns and rows count from 0; column -1 is the side
// heading and row -1 the lowest top heading row. A grid is specialised by overriding the virtual
// Notify, Query and Provide operations, whose defaults do nothing or allow.
class CUGCtrl : public QWidget {
public:
    explicit CUGCtrl(QWidget* parent = nullptr);
    ~CUGCtrl() override;

    // Frame. The grid takes over the placeholder control with this ID among the controls built
    // from a form's template: 1, or 0 when the template has no such control.
    int AttachToDialogControl(const CTemplateControls& controls, int id);
    int GetDlgCtrlID() const { return controlId; }
    int LayoutComponents();
    // The layout while the tab strip's edge is dragged: only the strip and the horizontal bar
    // move.
    int LayoutWithTabResizing();
    int RedrawGrid();
    int RegisterFont(const char* face, int height, int weight);
    int RegisterFontIndirect(const CUGLogFont& logFont);
    const QFont* GetFont(int index) const;
    int SetDefaultFont(int index);
    int AddCellType(CUGCellType* type);
    CUGCellType* GetCellType(int index);
    CUGCellType* GetCellTypeAt(int col, long row);
    int SetSheetCount(int count);
    int GetSheetCount() const { return static_cast<int>(sheets.size()); }
    int SelectSheet(int index, bool repaint);
    int GetCurrentSheet() const { return currentSheet; }
    CUGGridInfo* GetGridInfo() const { return gridInfo; }
    bool IsPaintEnabled() const { return paintEnabled != 0; }
    // Set while LayoutComponents moves the component windows.
    bool IsInLayout() const { return inLayout; }

    CUGGrid* GetCellArea() const { return cellArea; }
    CUGTopHdg* GetTopHeading() const { return topHeading; }
    CUGSideHdg* GetSideHeading() const { return sideHeading; }
    CUGCnrBtn* GetCornerButton() const { return cornerButton; }
    CUGTab* GetTabBar() const { return tabBar; }
    CUGVScroll* GetVScrollBar() const { return vScrollBar; }
    CUGHScroll* GetHScrollBar() const { return hScrollBar; }
    CUGEdit* GetEditor() const { return editor; }
    CUGHint* GetScrollHint() const { return scrollHint; }
    CUGDropListType* GetDropListType() { return &dropListType; }
    QMenu* GetPopupMenu() const { return popupMenu; }

    // Rows, columns and their sizes
    int SetRowCount(long count, bool redraw);
    long GetRowCount() const;
    int SetColumnCount(int count, bool redraw);
    int GetColumnCount() const;
    int SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    int SetDefaultColumnWidth(int width);
    int SetDefaultRowHeight(int height);
    int SetUniformRowHeight(bool on);
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row) const;
    long ComputeFullWidth(bool withScrollBar) const;
    long ComputeFullHeight(bool withScrollBar) const;
    int SetTopHeadingHeight(int height);
    int SetSideHeadingWidth(int width);
    int GetSideHeadingWidth() const;
    int SetTopHeadingRowCount(int rows);
    int SetTopHeadingRowHeight(int row, int height);
    int SetSideHeadingColumnWidth(int col, int width);
    int SetFrozenColumnCount(int count);
    int SetFrozenRowCount(long count);

    // Default cells and cells
    int SetColumnDefaultCell(int col, CUGCell* cell);
    int GetColumnDefaultCell(int col, CUGCell* cell);
    int GetCell(int col, long row, CUGCell* cell);
    int GetEffectiveCell(int col, long row, CUGCell* cell);
    int SetCell(int col, long row, CUGCell* cell);
    const char* GetCellText(int col, long row);
    int SetCellText(int col, long row, const char* text);
    int SetCellNumberFromText(int col, long row, const std::string& text);
    int RemoveRow(long row);

    // Order of rows and columns. A sort keeps the current cell and the selection on their rows,
    // wherever those move.
    int SortOnColumn(int col, int flags);
    int SortOnColumns(int* cols, int count, int flags);
    int MoveColumn(int from, int to, bool before);
    // Adds delta to the source column of every column, on every sheet, that the source stores
    // at fromCol or after; the data source calls it when it inserts or deletes a column.
    void ShiftSourceColumns(const CUGDataSource* source, int fromCol, int delta);

    // Fits the columns to their contents: 0, or 1..3 for a bad range.
    int FitColumnWidths(int firstCol, int lastCol, int rowsToCheck, int flags);

    // Current cell and view
    int SetCurrentCellDrawMode(int mode);
    int SetWholeRowSelection(bool on);
    int EnableMultipleSelection(bool on);
    int SetVerticalScrollMode(int mode);
    int IsCellSelected(int col, long row, int* block = nullptr) const;
    int ClearSelection();
    CUGCellSelection* GetSelection() const;
    int RedrawCell(int col, long row);
    int RedrawRange(int firstCol, long firstRow, int lastCol, long lastRow);
    int MoveToRow(long row);
    int MoveToColumn(int col);
    int MoveToCell(int col, long row);
    int SetTopRow(long row);
    int SetLeftColumn(int col);
    long GetCurrentRow() const;
    int GetCurrentColumn() const;
    // Movement kinds: 0 one back, 1 one on, 2 a page back, 3 a page on, 4 the first, 5 the last.
    int MoveRowBy(int kind);
    int MoveColumnBy(int kind);
    int ScrollRowsBy(int kind);
    int ScrollColumnsBy(int kind);
    // A row at or past the row count asks the data source for more rows; 1 when the target is
    // already on the last row, else the row is clamped into the rows.
    int ClampRowForMove(long* row);
    // Cell area coordinates.
    int GetCellFromPoint(int x, int y, int* col, long* row);
    int GetCellRect(int col, long row, CRect* rect);
    int GetJoinStartCell(int* col, long* row);
    int GetJoinRange(int* col, long* row, int* endCol, long* endRow);

    // In-place editing and the pop-up menu
    int StartEdit(int col, long row, unsigned key);
    int FinishEdit(const char* text, bool cancelled, bool moveOn, int newCol, long newRow);
    bool IsEditing() const { return editing != 0; }
    int GetEditColumn() const { return editColumn; }
    long GetEditRow() const { return editRow; }
    QWidget* GetActiveEditor() const { return activeEditor; }
    int ShowPopupMenu(int col, long row, QPoint* screenPoint, int section);

    // Finding: opens the modeless Find dialog (1 when one is open already); the dialog's Find
    // Next searches the current column from the current cell on, wrapping, and makes the cell
    // found current. OnFindDialogMessage handles the dialog's Find Next and closing.
    int OpenFindDialog();
    int OnFindDialogMessage();
    CUGFindDialog* GetFindDialog() const;
    bool IsFindDialogOpen() const { return findDialogOpen != 0; }

    const QPen& GetHighlightPen() const { return highlightPen; }
    const QPen& GetShadowPen() const { return shadowPen; }

    // Notifications, queries and providers
    virtual void NotifyGridGotFocus(int section);
    virtual void NotifyGridCreated();
    virtual void NotifySheetSetup(int sheet);
    virtual int QueryCanMoveCurrentCell(int oldCol, long oldRow, int newCol, long newRow);
    // The present left column, the asked-for column, the present top row, the asked-for row.
    virtual int QueryCanScrollView(int leftCol, int newCol, long topRow, long newRow);
    virtual void NotifyMovedPastLastRow(long rowCount, long rowsPast, long rowsfound);
    virtual int QueryCanResizeColumn(int col);
    virtual void NotifyColumnResizing(int col, int* width);
    virtual void NotifyColumnResized(int col, int* width);
    virtual int QueryCanResizeRow(long row);
    virtual void NotifyRowResizing(long row, int* height);
    virtual void NotifyRowResized(long row, int* height);
    virtual int QueryCanResizeTopHeading();
    virtual int QueryCanResizeSideHeading();
    virtual int NotifyTopHeadingResizing(int* height);
    virtual int NotifySideHeadingResizing(int* width);
    virtual int NotifyTopHeadingResized(int* height);
    virtual int NotifySideHeadingResized(int* width);
    virtual void NotifyColumnChanged(int oldCol, int newCol);
    virtual void NotifyRowChanged(long oldRow, long newRow);
    virtual void NotifyCellChanged(int oldCol, int newCol, long oldRow, long newRow);
    virtual void NotifyLeftColumnChanged(int oldCol, int newCol);
    virtual void NotifyTopRowChanged(long oldRow, long newRow);
    virtual void NotifyCellLeftClick(int col, long row, bool down, CRect* rect, QPoint* point,
                                     bool handled);
    virtual void NotifyCellRightClick(int col, long row, bool down, CRect* rect, QPoint* point,
                                      bool handled);
    virtual void NotifyCellDoubleClick(int col, long row, CRect* rect, QPoint* point, bool handled);
    virtual void NotifyMouseMove(int col, long row, QPoint* point, unsigned flags, bool handled);
    virtual void NotifyTopHeadingLeftClick(int col, long row, bool down, CRect* rect, QPoint* point,
                                           bool handled);
    virtual void NotifyTopHeadingRightClick(int col, long row, bool down, CRect* rect,
                                            QPoint* point, bool handled);
    virtual void NotifyTopHeadingDoubleClick(int col, long row, CRect* rect, QPoint* point,
                                             bool handled);
    virtual void NotifySideHeadingLeftClick(int col, long row, bool down, CRect* rect,
                                            QPoint* point, bool handled);
    virtual void NotifySideHeadingRightClick(int col, long row, bool down, CRect* rect,
                                             QPoint* point, bool handled);
    virtual void NotifySideHeadingDoubleClick(int col, long row, CRect* rect, QPoint* point,
                                              bool handled);
    virtual void NotifyCornerLeftClick(bool down, CRect* rect, QPoint* point, bool handled);
    virtual void NotifyCornerRightClick(bool down, CRect* rect, QPoint* point, bool handled);
    virtual void NotifyCornerDoubleClick(CRect* rect, QPoint* point, bool handled);
    virtual void NotifyKeyDown(unsigned* key, bool handled);
    virtual void NotifyCharacter(unsigned* key, bool handled);
    virtual void NotifyCellFetched(int col, long row, CUGCell* cell);
    virtual void NotifyCellStoring(int col, long row, CUGCell* cell);
    virtual int NotifyCellTypeEvent(long typeId, int col, long row, long message, long param);
    virtual int QueryCanStartEdit(int col, long row, QWidget** editor);
    virtual int QueryAcceptEditKey(int col, long row, QWidget* editor, unsigned* key);
    virtual int QueryAcceptEdit(int col, long row, QWidget* editor, const char* text,
                                bool cancelled);
    virtual int QueryContinueEdit(int oldCol, long oldRow, int* newCol, long* newRow);
    virtual void NotifyEditEnded(int col, long row);
    virtual void NotifyMenuCommand(int col, long row, int section, int itemId);
    virtual int QueryShowMenu(int col, long row, int section);
    virtual int ProvideTooltipText(int col, long row, int section, std::string* text);
    virtual int ProvideVerticalScrollHint(long row, std::string* text);
    virtual int ProvideHorizontalScrollHint(int col, std::string* text);
    virtual int CompareCells(CUGCell* a, CUGCell* b, int flags);
    virtual void PrepareDeviceContext(QPainter* dc, QPainter* memoryDc, int section);
    virtual void AdjustComponentRects(CRect* grid, CRect* topHeading, CRect* sideHeading,
                                      CRect* corner, CRect* vScroll, CRect* hScroll, CRect* tab);
    virtual void NotifyTabSelected(int tabId);
    virtual QColor GetDefaultBackgroundColor(int section);
    virtual void DrawFocusRectangle(QPainter* dc, CRect* rect);
    virtual void NotifyGridLostFocus(int section);
    virtual int QueryCanDragColumn(int col);
    virtual int NotifyColumnDropped(int fromCol, int toCol);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CreateChildWindows();
    void RepaintComponents();
    void ShareGridInfo();
    void CreatePens();
    CRect ClientRect() const;
    CUGDataSource* SourceOf(int col, int* sourceCol) const;
    int ColumnWidthAt(int col) const;

    void RecomputeFrozenWidth();
    void RecomputeFrozenHeight();
    void UpdateMaxTopRow();
    void UpdateMaxLeftColumn();
    void ClampTopRow();
    void BringTargetRowIntoView();
    void BringTargetColumnIntoView();
    void ApplyCurrentCellMove(bool targetMoved = true);
    void FollowSortedRows(const std::vector<size_t>& sortOrder);
    void TakeCurrentCellFromAnchor();
    long JoinAdjustedRow(long row);
    long PageRow(long start, bool down, bool scrolling) const;
    int PageColumn(int start, bool down) const;
    int HeadingCellRect(int col, long row, CRect* rect) const;
    void OnMenuAction(QAction* action);

    // A registered font: the description it was asked for and the font made from it.
    struct RegisteredFont {
        CUGLogFont request;
        QFont font;
    };

    int controlId = 0;
    bool bordered = false;
    std::vector<std::unique_ptr<RegisteredFont>> fontStore;
    CUGPtrList<RegisteredFont> fonts; // param: use count
    CUGPtrList<CUGCellType> cellTypes;
    CUGCellType normalType;
    CUGDropListType dropListType;
    CUGCheckBoxType checkBoxType;
    CUGArrowType arrowType;
    QMenu* popupMenu = nullptr;
    int menuColumn = 0;
    long menuRow = 0;
    int menuSection = 0;
    CUGCell scratchCell;
    std::vector<std::unique_ptr<CUGGridInfo>> sheets;
    int currentSheet = 0;
    int paintEnabled = 1;
    bool inLayout = false;
    CUGGridInfo* gridInfo = nullptr;

    // Component windows, children of the control.
    CUGGrid* cellArea = nullptr;
    CUGTopHdg* topHeading = nullptr;
    CUGSideHdg* sideHeading = nullptr;
    CUGCnrBtn* cornerButton = nullptr;
    CUGTab* tabBar = nullptr;
    CUGVScroll* vScrollBar = nullptr;
    CUGHScroll* hScrollBar = nullptr;
    CUGHint* scrollHint = nullptr;
    int tabResizing = 0;
    CUGEdit* editor = nullptr;

    int editing = 0;
    long editRow = 0;
    int editColumn = 0;
    QWidget* activeEditor = nullptr;
    CUGCell editCell;
    QWidget* editParent = nullptr;

    QPen highlightPen;
    QPen shadowPen;

    int findDialogOpen = 0;
    QPointer<CUGFindDialog> findDialog;
};
