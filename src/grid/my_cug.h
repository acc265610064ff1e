#pragma once

#include "grid/control/ug_ctrl.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <string>

// The two messages a grid posts to its owner. wParam and lParam as the owner reads them:
// a double-click gives (row, column), a row change (new row, old row; -1 when there was none).
inline constexpr QEvent::Type WM_GRID_DBLCLK = static_cast<QEvent::Type>(QEvent::User + 0x401);
inline constexpr QEvent::Type WM_GRID_ROWCHANGE = static_cast<QEvent::Type>(QEvent::User + 0x402);

class CGridMessageEvent : public QEvent {
public:
    CGridMessageEvent(QEvent::Type type, long w, long l) : QEvent(type), wParam(w), lParam(l) {}
    // Whole, for a message held back while a database action waits (see CDbBusyWait).
    CGridMessageEvent* clone() const override { return new CGridMessageEvent(*this); }
    const long wParam;
    const long lParam;
};

// The grid every list of the program uses. It posts double-clicks and row changes to its owner
// (handled after the grid's own processing has ended, so an owner may even destroy the grid in
// its handler), sorts on a column when its heading is pressed (the next press on the same column
// reverses the order), compares cells by their data type and paints white where there are no
// cells. A column resized by the user changes that column alone: no other column and no row
// height follows it.
class MyCug : public CUGCtrl {
public:
    explicit MyCug(QWidget* parent = nullptr);

    // The window that receives the posted messages; none (the default) posts nothing.
    void SetNotifyWindow(QObject* window) { notifyWindow = window; }
    // Widens an ID column so that the widest record ID (nine digits) shows whole in the grid's
    // font; a wider column keeps its width.
    void FitIdColumn(int col);
    // Makes the first row whose cell in col shows exactly this text current.
    void SelectRowByText(const std::string& text, int col);

    // The column and direction (1 ascending, 2 descending) of the last heading-press sort in any
    // grid of the program.
    static int LastSortColumn() { return lastSortColumn; }
    static int LastSortDirection() { return lastSortDirection; }

    void NotifyRowChanged(long oldRow, long newRow) override;
    void NotifyCellDoubleClick(int col, long row, CRect* rect, QPoint* point,
                               bool handled) override;
    void NotifyTopHeadingLeftClick(int col, long row, bool down, CRect* rect, QPoint* point,
                                   bool handled) override;
    int NotifyCellTypeEvent(long typeId, int col, long row, long message, long param) override;
    int CompareCells(CUGCell* a, CUGCell* b, int flags) override;
    QColor GetDefaultBackgroundColor(int section) override;

private:
    void Post(QEvent::Type type, long wParam, long lParam);

    int notifyAllColumns = 1;
    QPointer<QObject> notifyWindow;

    static int lastSortColumn;
    static int lastSortDirection;
};
