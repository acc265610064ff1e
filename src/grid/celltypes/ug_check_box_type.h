#pragma once

#include "grid/cell/ug_cell.h"
#include "grid/celltypes/ug_cell_type.h"

#include <QPen>

// The check box cell type: a box, a mark when the cell's number is above 0, and the cell's label
// beside it. A click released inside the box or the space key toggles the value between 1 and 0
// and reports it (event 53). Type style bits: 0x100 recessed box, 0x200 raised box, 0x1000 a
// tick instead of a cross.
class CUGCheckBoxType : public CUGCellType {
public:
    static constexpr long ValueChanged = 53;

    CUGCheckBoxType();

    const char* GetName() const override;
    const char* GetTypeGuid() const override;
    int OnLeftClick(int col, long row, bool down, CRect* rect, QPoint* point) override;
    int OnDoubleClick(int col, long row, CRect* rect, QPoint* point) override;
    int OnCharacter(int col, long row, unsigned* key) override;
    void OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell, int selected,
                int current) override;

private:
    int Toggle(int col, long row, int newValue);

    QPen boxShadowPen;
    QPen boxLightPen{QColor(225, 225, 225), 1};
    QPen boxFacePen;
    CUGCell toggleCell;
};
