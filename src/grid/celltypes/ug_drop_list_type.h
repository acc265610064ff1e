#pragma once

#include "grid/celltypes/ug_cell_type.h"
#include "platform/rect.h"

#include <QPointer>

class CUGLstBox;

// The drop-list cell type: the cell's text with a button at its right edge that opens a list of
// choices under the cell. The choices are the cell's label, each followed by a line feed. Before
// the list opens the owner may change the choices (event 100, param a std::vector<std::string>*);
// a choice is reported (event 101, param a std::string*) and stored unless the owner answers 0.
// Type style 0x200 shows the button only on the current cell.
class CUGDropListType : public CUGCellType {
public:
    static constexpr long ListOpening = 100;
    static constexpr long ChoiceMade = 101;

    CUGDropListType();
    ~CUGDropListType() override;

    const char* GetName() const override;
    const char* GetTypeGuid() const override;
    int AdjustEditArea(CRect* rect) override;
    int OnLeftClick(int col, long row, bool down, CRect* rect, QPoint* point) override;
    int OnDoubleClick(int col, long row, CRect* rect, QPoint* point) override;
    int OnKeyDown(int col, long row, unsigned* key) override;
    int OnCharacter(int col, long row, unsigned* key) override;
    int OnMouseMove(int col, long row, QPoint* point, unsigned keyFlags) override;
    void OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell, int selected,
                int current) override;
    void OnCellLeft(int col, long row, CUGCell* cell) override;

    // Opens the list under the current cell: 0, or 1 when a list is open already.
    int ShowDropList();
    CUGLstBox* GetListBox() const;

private:
    void CloseList();

    int buttonWidth;
    int buttonPressed = 0;
    CRect buttonRect;
    // The cell whose list is open; -1 none; -2 a list has just closed without a choice.
    int droppedCol = -1;
    long droppedRow = -1;
    QPointer<CUGLstBox> listBox;
};
