#pragma once

#include "grid/celltypes/ug_cell_type.h"

// The arrow cell type: a small arrow glyph on the cell's background and no text. Type style
// 0x10 (or none) a right arrow, 0x20 a left arrow, 0x40 a double right and 0x80 a double left.
class CUGArrowType : public CUGCellType {
public:
    CUGArrowType() { canEdit = 0; }

    void OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell, int selected,
                int current) override;
};
