/*
 * Runs one in-place edit from gaining the focus to losing it. Keys that end the edit only record
 * the outcome and hand the focus to the control; the focus change then leads to OnFocusChanged,
 * the one place where the text goes to FinishEdit. A click elsewhere takes the same path without a
 * recorded outcome. The flags are reset each time the editor gains the focus, also after a refused
 * edit.
 */
#include "grid/windows/ug_edit.h"

#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"
#include "platform/virtual_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

CUGEdit::CUGEdit(CUGCtrl* owner, QWidget* parent) : QPlainTextEdit(parent), CUGComponent(owner) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
    document()->setDocumentMargin(1);
    hide();
    // The application's signal names both the old and the new widget, which the decision between
    // storing and discarding needs.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { AutoSize(); });
}

void CUGEdit::focusInEvent(QFocusEvent* event) {
    // The starting height must be taken before AutoSize can change it: keyPressEvent compares the
    // two heights to learn whether the editor has grown.
    baseHeight = currentHeight = height();
    AutoSize();
    cancelEdit = 0;
    continueEdit = 0;
    lastKey = 0;
    QPlainTextEdit::focusInEvent(event);
    selectAll();
}

// The outcome must be complete before setFocus, because the focus change runs OnFocusChanged,
// which reads it. The steps count from the edited cell: Enter in column 2, row 5 asks to go on at
// column 2, row 6.
void CUGEdit::EndBy(int colStep, long rowStep, bool cancel) {
    if (cancel) {
        cancelEdit = 1;
        continueEdit = 0;
    } else {
        continueCol = ctrl->GetEditColumn() + colStep;
        continueRow = ctrl->GetEditRow() + rowStep;
        continueEdit = 1;
    }
    ctrl->setFocus();
}

void CUGEdit::keyPressEvent(QKeyEvent* event) {
    lastKey = VirtualKeyFromQt(event->key());
    switch (event->key()) {
    case Qt::Key_Tab:
        EndBy((event->modifiers() & Qt::ShiftModifier) ? -1 : 1, 0, false);
        return;
    case Qt::Key_Backtab:
        EndBy(-1, 0, false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndBy(0, 1, false);
        return;
    case Qt::Key_Escape:
        EndBy(0, 0, true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Once the editor has grown downwards, the arrows move the caret between its lines instead
        // of leaving the cell.
        if (currentHeight == baseHeight) {
            EndBy(0, event->key() == Qt::Key_Up ? -1 : 1, false);
            return;
        }
        break;
    default:
        break;
    }
    if (!event->text().isEmpty()) {
        unsigned character = event->text().at(0).unicode();
        // The control may refuse the character by returning 0, or replace it through the pointer.
        // A replaced character is typed through a new event with key code 0, so that only its text
        // counts.
        if (ctrl->QueryAcceptEditKey(ctrl->GetEditColumn(), ctrl->GetEditRow(), this, &character) ==
            0) {
            return;
        }
        if (character != event->text().at(0).unicode()) {
            QKeyEvent changed(event->type(), 0, event->modifiers(), QString(QChar(character)));
            QPlainTextEdit::keyPressEvent(&changed);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CUGEdit::OnFocusChanged(QWidget* old, QWidget* now) {
    if (old != this || !ctrl->IsEditing() || ctrl->GetActiveEditor() != this) {
        return;
    }
    // Into the grid the text is stored; anywhere else it is discarded.
    const QWidget* control = ctrl;
    if (gridInfo->endEditOnFocusLoss &&
        (now == nullptr || (now != control && now->parentWidget() != control))) {
        cancelEdit = 1;
    }
    const std::string text = toPlainText().toStdString();
    if (ctrl->FinishEdit(text.c_str(), cancelEdit != 0, continueEdit != 0, continueCol,
                         continueRow) == 0) {
        // Refused: the user goes on editing the same text.
        ctrl->MoveToCell(ctrl->GetEditColumn(), ctrl->GetEditRow());
        setFocus();
    }
}

void CUGEdit::AutoSize() {
    QWidget* parent = parentWidget();
    if (autoSize == 0 || parent == nullptr || !isVisible()) {
        return;
    }
    // The extra characters reserve room, so the editor grows before the text reaches its edge.
    const QString text = toPlainText() + QStringLiteral(" X X");
    const CRect editRect = CRect::FromQRect(geometry());
    const CRect parentRect = CRect::FromQRect(parent->rect());
    const QRect measured = QFontMetrics(font()).boundingRect(
        QRect(editRect.left + 2, editRect.top, std::max(1, parentRect.right - editRect.left - 2),
              parentRect.Height()),
        Qt::TextWordWrap, text);
    CRect fmtRect = CRect::FromQRect(measured);
    fmtRect.left -= 2;
    fmtRect.bottom = std::min(fmtRect.bottom, parentRect.bottom - 1);

    CRect next = editRect;
    const bool inCells = parent == static_cast<QWidget*>(ctrl->GetCellArea());
    int col = -1;
    long row = -1;
    CRect cell;
    // The right edge goes to the end of the cell under the text's end. If the text ends at 130 and
    // that cell at 160 in a parent 400 wide, the edge becomes 159.
    if (fmtRect.right > editRect.right && inCells &&
        ctrl->GetCellFromPoint(fmtRect.right + 1, editRect.top + 1, &col, &row) == 0) {
        ctrl->GetCellRect(col, row, &cell);
        next.right = std::min(cell.right, parentRect.right) - 1;
    }
    // Text that needs more height first gets the full width of the parent, then the height up to
    // the end of the row it reaches.
    if (fmtRect.bottom > editRect.bottom) {
        next.right = parentRect.right;
        if (inCells &&
            ctrl->GetCellFromPoint(editRect.left + 1, fmtRect.bottom + 1, &col, &row) == 0) {
            ctrl->GetCellRect(col, row, &cell);
            next.bottom = cell.bottom - 1;
        }
    }
    // The editor never shrinks here, even when text is deleted.
    next.bottom = std::max(std::min(next.bottom, parentRect.bottom - 1), editRect.bottom);
    next.right = std::max(next.right, editRect.right);
    if (next.right != editRect.right || next.bottom != editRect.bottom) {
        setGeometry(next.ToQRect());
        currentHeight = next.Height();
    }
}
