#pragma once

#include "platform/rect.h"

#include <QColor>
#include <QPoint>
#include <QSize>

class CUGCell;
class CUGCtrl;
class QPainter;
class QPixmap;

// The object that draws a cell and reacts to the mouse and keyboard on it. This base class is
// also the normal type that every cell uses unless its cell-type property names another one: it
// draws the background, the border lines, an optional bitmap and the text (aligned, wrapped, cut
// with an ellipsis, or the label), and lets a text too wide for its cell run on into empty cells
// to its right. The mouse and key operations answer whether they handled the event.
class CUGCellType {
public:
    CUGCellType() = default;
    virtual ~CUGCellType() = default;
    CUGCellType(const CUGCellType&) = delete;
    CUGCellType& operator=(const CUGCellType&) = delete;

    virtual const char* GetName() const;
    // The identifier of the type, the same in every program that knows it.
    virtual const char* GetTypeGuid() const;
    virtual int AdjustEditArea(CRect* rect);
    virtual int OnSystemColorsChanged();
    virtual int OnLeftClick(int col, long row, bool down, CRect* rect, QPoint* point);
    virtual int OnRightClick(int col, long row, bool down, CRect* rect, QPoint* point);
    virtual int OnDoubleClick(int col, long row, CRect* rect, QPoint* point);
    virtual int OnKeyDown(int col, long row, unsigned* key);
    virtual int OnCharacter(int col, long row, unsigned* key);
    virtual int OnMouseMove(int col, long row, QPoint* point, unsigned keyFlags);
    // selected: 0, or the number of the selection block holding the cell plus one. current: 1
    // for the current cell (every cell of the current row under whole-row selection).
    virtual void OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell, int selected,
                        int current);
    // Drawing for another device, such as a printer, with the fonts scaled to the rectangle.
    virtual void OnDrawScaled(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell);
    virtual void OnCellEntered(int col, long row, CUGCell* cell);
    virtual void OnCellLeft(int col, long row, CUGCell* cell);
    virtual void GetBestSize(QPainter* dc, QSize* size, CUGCell* cell);

    // Draws the border lines inside rect; inner receives the rectangle left inside them.
    void DrawBorder(QPainter* dc, const CRect* rect, CRect* inner, CUGCell* cell);
    void DrawCellText(QPainter* dc, CRect* rect, int offset, int col, long row, CUGCell* cell,
                      int selected, int current);
    // Draws the bitmap at the left of rect on the background; answers the width it used.
    int DrawBitmap(QPainter* dc, const QPixmap* bitmap, const CRect* rect,
                   const QColor& background);
    bool CanOverlap(CUGCell* cell) const;
    // The nearest cell to the left whose text runs on into (col, row): its column and effective
    // cell, and the answer the horizontal offset of that text here (0: none).
    int FindOverlapSource(QPainter* dc, int col, long row, int* overlapCol, CUGCell* overlapCell);

    // Set by the control when it registers the type.
    void SetControl(CUGCtrl* value, int id) {
        ctrl = value;
        typeId = id;
    }
    CUGCtrl* GetControl() const { return ctrl; }
    int GetTypeId() const { return typeId; }
    int CanEdit() const { return canEdit; }
    double GetScale() const { return scale; }

protected:
    int canEdit = 1;
    int drawLabel = 0;
    int canOverlap = 1;
    double scale = 1.0;
    CUGCtrl* ctrl = nullptr;
    int typeId = 0;
};
