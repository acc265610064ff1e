/*
 * Runs the pop-up list of a drop-list cell from gaining the focus to deleting itself. A mouse
 * release or Enter on a selected item goes through CommitChoice, which reports and stores the
 * text; Escape, Enter without a selection, or losing the focus goes straight to Close. The result
 * travels back through the two pointers received from the drop-list type.
 */
#include "grid/celltypes/ug_lst_box.h"

#include "grid/celltypes/ug_drop_list_type.h"
#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

CUGLstBox::CUGLstBox(CUGCtrl* owner, int type, int* dropColumn, long* dropRow, QWidget* parent)
    : QListWidget(parent), ctrl(owner), dropColumnRef(dropColumn), dropRowRef(dropRow),
      typeId(type) {
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CUGLstBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    active = 1;
    choiceMade = 0;
}

void CUGLstBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    Close();
}

// The list goes: without a choice made, a press on the same button right after closes instead of
// reopening it.
void CUGLstBox::Close() {
    // Moving the focus away or hiding the list can call Close again through focusOutEvent, so the
    // flag is set before anything else and later calls do nothing.
    if (closed) {
        return;
    }
    closed = true;
    active = 0;
    if (choiceMade == 0) {
        *dropColumnRef = -2;
        *dropRowRef = -2;
    }
    choiceMade = 0;
    hide();
    deleteLater();
    ctrl->GetCellArea()->repaint();
}

void CUGLstBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first so that the selection is up to date; a release with nothing
    // selected leaves the list open.
    QListWidget::mouseReleaseEvent(event);
    if (currentItem() != nullptr && currentItem()->isSelected()) {
        CommitChoice();
    }
}

void CUGLstBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Moving the focus normally closes the list already; the call after it covers a list that
        // did not have the focus.
        ctrl->GetCellArea()->setFocus();
        Close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem() == nullptr || !currentItem()->isSelected()) {
            active = 0;
            ctrl->GetCellArea()->setFocus();
            Close();
        } else {
            CommitChoice();
        }
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void CUGLstBox::CommitChoice() {
    // The cell is copied first because closing the list during the notification may overwrite both
    // fields. Setting choiceMade beforehand keeps Close from marking them -2.
    const int col = *dropColumnRef;
    const long row = *dropRowRef;
    choiceMade = 1;
    std::string text = currentItem() != nullptr ? currentItem()->text().toStdString() : "";
    if (ctrl->NotifyCellTypeEvent(typeId, col, row, CUGDropListType::ChoiceMade,
                                  reinterpret_cast<long>(&text)) != 0) {
        // The text is read after the owner has answered, so its edits are stored. Loading the cell
        // first keeps its other properties when it is written back.
        CUGCell cell;
        ctrl->GetCell(col, row, &cell);
        cell.SetText(text.c_str());
        ctrl->SetCell(col, row, &cell);
        ctrl->RedrawCell(col, row);
    }
    active = 0;
    *dropColumnRef = -1;
    *dropRowRef = -1;
    // The fields are already -1 here, and choiceMade is still 1 when the focus change triggers
    // Close, so the next press on the button opens the list.
    ctrl->GetCellArea()->setFocus();
    Close();
}
