/*
 * Draws a cell with an arrow button and opens a pop-up list of choices for it. A press on the
 * button or a key leads to ShowDropList, which splits the label into choices, lets the owner edit
 * them, and places a CUGLstBox over the cell area. That list holds pointers to droppedCol and
 * droppedRow and writes its outcome there: -1 after a choice, -2 after closing without one.
 * OnLeftClick reads those values to decide whether the next press opens a list. One object keeps
 * this state for all the cells it serves.
 */
#include "grid/celltypes/ug_drop_list_type.h"

#include "grid/cell/ug_cell.h"
#include "grid/celltypes/ug_lst_box.h"
#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"
#include "platform/virtual_keys.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int ButtonOnlyOnCurrentCell = 0x200;
// Limits the height of the list, not its contents: further choices are still added and reached by
// scrolling.
constexpr int MaxShownChoices = 15;
constexpr int DefaultItemHeight = 12;

} // namespace

CUGDropListType::CUGDropListType()
    : buttonWidth(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)) {
    canOverlap = 0;
}

CUGDropListType::~CUGDropListType() {
    // The list holds pointers to this object's droppedCol and droppedRow, so it must not outlive
    // it. The QPointer turns null by itself if the list was deleted earlier, for instance along
    // with its parent widget.
    if (listBox != nullptr) {
        listBox->Detach();
        delete listBox;
    }
}

const char* CUGDropListType::GetName() const {
    return "Standard DropList";
}

const char* CUGDropListType::GetTypeGuid() const {
    return "{1667A6A0-F746-11D0-9C7F-0080C83F712F}";
}

CUGLstBox* CUGDropListType::GetListBox() const {
    // A closed list is hidden at once and deleted a little later.
    return listBox != nullptr && !listBox->isHidden() ? listBox.data() : nullptr;
}

int CUGDropListType::AdjustEditArea(CRect* rect) {
    // Keeps the editor off the button and the one-pixel line OnDraw puts to its left: with a
    // button 17 wide, a right edge of 100 becomes 82.
    rect->right -= buttonWidth + 1;
    return 1;
}

void CUGDropListType::OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell,
                             int selected, int current) {
    // The test for a style above 0 is needed because a negative style could also have this bit
    // set.
    if ((cell->GetTypeStyle() & ButtonOnlyOnCurrentCell) != 0 && cell->GetTypeStyle() > 0 &&
        current == 0) {
        CUGCellType::OnDraw(dc, rect, col, row, cell, selected, current);
        return;
    }
    const int entryLeft = rect->left;
    CRect inner;
    DrawBorder(dc, rect, &inner, cell);
    // In a cell narrower than the button, the left edge stops at the inner left edge instead of
    // running into the neighbouring cell.
    CRect button(std::max(inner.left, inner.right - buttonWidth), inner.top, inner.right,
                 inner.bottom);
    // DrawBorder takes the style from the cell, so the button's style is lent to it and the cell's
    // own put back afterwards. buttonPressed is shared by the cells of this type, hence the check
    // that this is the current one.
    const short oldBorder = cell->GetBorderStyle();
    cell->SetBorderStyle(buttonPressed != 0 && current != 0 ? UGBorder::Recessed
                                                            : UGBorder::Raised);
    CRect buttonInside;
    DrawBorder(dc, &button, &buttonInside, cell);
    cell->SetBorderStyle(oldBorder);
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    dc->fillRect(buttonInside.ToQRect(), face);
    dc->setPen(QPen(face, 1));
    dc->drawLine(button.left - 1, inner.top, button.left - 1, inner.bottom - 1);

    // The arrow is three centred rows of 5, 3 and 1 pixels. A button 17 wide starts it 6 pixels
    // in.
    const int x0 = button.left + (buttonWidth - 5) / 2;
    const int y0 = inner.top + (inner.Height() - 3) / 2;
    dc->setPen(QPen(Qt::black, 1));
    dc->drawLine(x0, y0, x0 + 4, y0);
    dc->drawLine(x0 + 1, y0 + 1, x0 + 3, y0 + 1);
    dc->drawPoint(x0 + 2, y0 + 2);

    CRect text(entryLeft, inner.top, button.left - 1, inner.bottom);
    DrawCellText(dc, &text, 0, col, row, cell, selected, current);
}

int CUGDropListType::OnLeftClick(int col, long row, bool down, CRect* rect, QPoint* point) {
    // A release only lets the button up again; it neither opens nor closes the list.
    if (!down) {
        if (buttonPressed == 0) {
            return 0;
        }
        buttonPressed = 0;
        ctrl->RedrawCell(col, row);
        return 1;
    }
    if (rect == nullptr || point == nullptr || point->x() <= rect->right - buttonWidth) {
        // A press beside the button drops the -2 mark, so the next press on the button opens the
        // list again.
        if (droppedCol == -2) {
            droppedCol = -1;
            droppedRow = -1;
        }
        return 0;
    }
    // Opens unless this cell's list is already noted as open or a list has just closed without a
    // choice. In those cases the press ends below with -1, and the one after it can open the list.
    if ((col != droppedCol || row != droppedRow) && droppedCol != -2) {
        buttonRect = CRect(rect->right - buttonWidth, rect->top, rect->right, rect->bottom);
        buttonPressed = 1;
        droppedCol = col;
        droppedRow = row;
        ctrl->RedrawCell(col, row);
        ShowDropList();
        return 1;
    }
    droppedCol = -1;
    droppedRow = -1;
    CloseList();
    return 0;
}

int CUGDropListType::OnDoubleClick(int col, long row, CRect* rect, QPoint* point) {
    if (rect == nullptr || point == nullptr || point->x() <= rect->right - buttonWidth) {
        return 0;
    }
    return OnLeftClick(col, row, true, rect, point);
}

int CUGDropListType::OnKeyDown(int, long, unsigned* key) {
    const bool control = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (key == nullptr || !(*key == VK::Return || (*key == VK::Down && control))) {
        return 0;
    }
    // ShowDropList works on the control's current cell, which is why the column and row passed in
    // are not used. The key is then zeroed so that the caller finds nothing left to process.
    ShowDropList();
    *key = 0;
    return 1;
}

int CUGDropListType::OnCharacter(int, long, unsigned* key) {
    // Claims the two keys as handled without acting on them; OnKeyDown is where the list opens.
    return key != nullptr && (*key == VK::Return || *key == VK::Down) ? 1 : 0;
}

int CUGDropListType::OnMouseMove(int, long, QPoint* point, unsigned keyFlags) {
    if ((keyFlags & MK::LButton) == 0) {
        return 1;
    }
    if (point == nullptr) {
        return 0;
    }
    // While the left button is held, the drawn button follows the pointer, up when it leaves
    // buttonRect and down when it returns. The cell is redrawn only when that state changes.
    const bool inside = point->x() >= buttonRect.left && point->x() <= buttonRect.right &&
                        point->y() >= buttonRect.top && point->y() <= buttonRect.bottom;
    if (inside != (buttonPressed != 0)) {
        buttonPressed = inside ? 1 : 0;
        ctrl->RedrawCell(droppedCol, droppedRow);
    }
    return 0;
}

void CUGDropListType::OnCellLeft(int, long, CUGCell*) {
    // Clears a leftover -2 as well, which would otherwise swallow the first press on another
    // cell's button.
    droppedCol = -1;
    droppedRow = -1;
}

void CUGDropListType::CloseList() {
    if (listBox != nullptr) {
        listBox->hide();
        // Deletion waits for the event loop, as the list may still be handling an event. Clearing
        // the pointer at once leaves room for a new list.
        listBox->deleteLater();
        listBox = nullptr;
    }
}

int CUGDropListType::ShowDropList() {
    if (GetListBox() != nullptr) {
        return 1;
    }
    droppedCol = ctrl->GetCurrentColumn();
    droppedRow = ctrl->GetCurrentRow();
    CUGCell cell;
    ctrl->GetEffectiveCell(droppedCol, droppedRow, &cell);
    std::vector<std::string> choices;
    const std::string label = cell.GetLabel() != nullptr ? cell.GetLabel() : "";
    // Only text that ends in a line feed becomes a choice: "Red\nGreen\n" gives two, and an empty
    // label gives none.
    for (size_t start = 0, end = 0; (end = label.find('\n', start)) != std::string::npos;
         start = end + 1) {
        choices.push_back(label.substr(start, end - start));
    }
    // The owner edits the local vector in place, so the pointer is valid only during this call,
    // and the choices are counted only afterwards.
    ctrl->NotifyCellTypeEvent(GetTypeId(), droppedCol, droppedRow, ListOpening,
                              reinterpret_cast<long>(&choices));

    const QFont* font =
        cell.GetFont() != nullptr ? cell.GetFont() : ctrl->GetGridInfo()->defaultFont;
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize answers
    // -1.
    const int h = font != nullptr ? QFontInfo(*font).pixelSize() : DefaultItemHeight;
    CRect cellRect;
    ctrl->GetCellRect(droppedCol, droppedRow, &cellRect);
    const int n = std::min(static_cast<int>(choices.size()), MaxShownChoices);
    // One row more than the choices shown, plus 2: at h = 12, three choices give 12 * 4 + 2 = 50
    // pixels, and 40 choices give 12 * 16 + 2 = 194.
    CRect rect(cellRect.left + 10, cellRect.bottom, cellRect.right + 10,
               cellRect.bottom + h * (n + 1) + 2);
    QWidget* area = ctrl->GetCellArea();
    // The list is a child of the cell area and would be clipped by it, so it is moved up: 280 to
    // 330 in an area 300 high becomes 250 to 300. If the top reaches 0, the list gets shorter
    // instead.
    if (rect.bottom > area->height()) {
        const int excess = rect.bottom - area->height();
        rect.top = std::max(0, rect.top - excess);
        rect.bottom = area->height();
    }
    if (rect.right > area->width()) {
        const int excess = rect.right - area->width();
        rect.left = std::max(0, rect.left - excess);
        rect.right = area->width();
    }

    listBox = new CUGLstBox(ctrl, GetTypeId(), &droppedCol, &droppedRow, area);
    if (font != nullptr) {
        listBox->setFont(*font);
    }
    listBox->setGeometry(rect.ToQRect());
    for (const std::string& choice : choices) {
        listBox->addItem(QString::fromStdString(choice));
    }
    // The order matters: taking the focus can make the first row of an item view current, so the
    // current index is cleared after setFocus.
    listBox->show();
    listBox->setFocus();
    listBox->setCurrentIndex(QModelIndex()); // the first Down selects the first choice
    buttonPressed = 0;
    ctrl->RedrawCell(droppedCol, droppedRow);
    return 0;
}
