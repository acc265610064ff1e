// In-place editing and the pop-up menu.
#include "grid/control/ug_ctrl.h"

#include "grid/control/ug_cell_selection.h"
#include "grid/data/ug_data_source.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_top_hdg.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int FirstMenuCommand = 1000;

// Editors are text widgets: the plain and rich text edits carry "plainText", line edits "text".
void SetEditorText(QWidget* editor, const char* text) {
    const QString value = QString::fromUtf8(text != nullptr ? text : "");
    if (editor->metaObject()->indexOfProperty("plainText") >= 0) {
        editor->setProperty("plainText", value);
    } else {
        editor->setProperty("text", value);
    }
}

} // namespace

int CUGCtrl::HeadingCellRect(int col, long row, CRect* rect) const {
    const CUGGridInfo& gi = *gridInfo;
    if (col < 0) {
        // Side heading columns count leftwards from its right edge; rows as in the cell area.
        int right = gi.sideHeadingWidth;
        for (int i = 0; i < -col - 1 && i < gi.sideHeadingColumnCount; ++i) {
            right -= gi.sideHeadingColumnWidths[static_cast<size_t>(i)];
        }
        const int index = std::min(-col - 1, gi.sideHeadingColumnCount - 1);
        rect->left = right - gi.sideHeadingColumnWidths[static_cast<size_t>(index)];
        rect->right = right;
        return 0;
    }
    int bottom = gi.topHeadingHeight;
    for (long i = 0; i < -row - 1 && i < gi.topHeadingRowCount; ++i) {
        bottom -= gi.topHeadingRowHeights[static_cast<size_t>(i)];
    }
    const long index = std::min<long>(-row - 1, gi.topHeadingRowCount - 1);
    rect->top = bottom - gi.topHeadingRowHeights[static_cast<size_t>(index)];
    rect->bottom = bottom;
    return 0;
}

int CUGCtrl::StartEdit(int col, long row, unsigned key) {
    CUGGridInfo& gi = *gridInfo;
    CUGRedrawList& list = cellArea->RedrawList();
    gi.selection->MarkSelectionForRedraw(&list);
    gi.selection->Clear();
    cellArea->RepaintAfterMove();

    if ((col != gi.currentColumn || row != gi.currentRow) && MoveToCell(col, row) != 0) {
        editing = 0;
        return 2;
    }
    editing = 1;
    editColumn = col;
    editRow = row;
    GetEffectiveCell(col, row, &editCell);
    CUGCellType* type = GetCellType(editCell.GetCellType());
    if (type->CanEdit() == 0 || (col < 0 && row < 0)) {
        editing = 0;
        return 1;
    }

    CRect rect;
    if (col < 0 || row < 0) {
        GetCellRect(std::max(col, 0), std::max(row, 0L), &rect);
        HeadingCellRect(col, row, &rect);
        editParent = col < 0 ? static_cast<QWidget*>(sideHeading) : topHeading;
    } else {
        GetCellRect(col, row, &rect);
        editParent = cellArea;
    }
    rect.right -= 1;
    rect.bottom -= 1;
    type->AdjustEditArea(&rect);
    if (editCell.GetReadOnly() != 0) {
        editing = 0;
        return 1;
    }

    activeEditor = gi.defaultEditor;
    SetEditorText(activeEditor, editCell.GetText());
    if (gi.dataSource->OnEditStart(col, row, &activeEditor) == 0 ||
        QueryCanStartEdit(col, row, &activeEditor) == 0 || activeEditor == nullptr) {
        editing = 0;
        return 1;
    }
    SetEditorText(activeEditor, editCell.GetText());
    if (const QFont* font = editCell.GetFont() != nullptr ? editCell.GetFont() : gi.defaultFont) {
        activeEditor->setFont(*font);
    }
    activeEditor->setParent(editParent);
    activeEditor->setGeometry(rect.ToQRect());
    activeEditor->show();
    activeEditor->raise();
    activeEditor->activateWindow();
    activeEditor->setFocus();
    if (key > 0) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
        QCoreApplication::sendEvent(activeEditor, &typed);
    }
    return 0;
}

int CUGCtrl::FinishEdit(const char* text, bool cancelled, bool moveOn, int newCol, long newRow) {
    CUGGridInfo& gi = *gridInfo;
    if (editing == 0) {
        cancelled = true;
    }
    if (gi.dataSource->OnEditFinish(editColumn, editRow, activeEditor, text, cancelled) != 1 ||
        QueryAcceptEdit(editColumn, editRow, activeEditor, text, cancelled) == 0) {
        NotifyEditEnded(editColumn, editRow);
        return 0;
    }
    if (activeEditor != nullptr) {
        activeEditor->hide();
    }
    if (!cancelled) {
        SetCellText(editColumn, editRow, text);
    }

    if (moveOn && editing != 0 && editParent == cellArea) {
        int startCol = newCol;
        long startRow = newRow;
        int endCol = 0;
        long endRow = 0;
        const bool inGrid =
            newCol >= 0 && newCol < gi.columnCount && newRow >= 0 && newRow < gi.rowCount;
        if (inGrid && GetJoinRange(&startCol, &startRow, &endCol, &endRow) == 0) {
            if (editColumn == startCol && newCol > startCol && newCol <= endCol) {
                newCol += endCol - startCol;
            } else if (newCol != startCol) {
                newCol = startCol;
            }
            if (editRow == startRow && newRow > startRow && newRow <= endRow) {
                newRow += endRow - startRow;
            } else if (newRow != startRow) {
                newRow = startRow;
            }
        }
        if (newCol < 0) {
            newCol = gi.columnCount - 1;
        } else if (newCol >= gi.columnCount) {
            newCol = 0;
        }
        if (newRow < 0) {
            newRow = gi.rowCount - 1;
        } else if (newRow >= gi.rowCount) {
            newRow = 0;
        }
        if (gi.dataSource->OnEditContinue(editColumn, editRow, &newCol, &newRow) == 1 &&
            QueryContinueEdit(editColumn, editRow, &newCol, &newRow) != 0) {
            RedrawCell(editColumn, editRow);
            StartEdit(newCol, newRow, 0);
            return 1;
        }
    }
    editing = 0;
    NotifyEditEnded(editColumn, editRow);
    return 1;
}

int CUGCtrl::ShowPopupMenu(int col, long row, QPoint* screenPoint, int section) {
    if (!gridInfo->popupMenuEnabled) {
        return 1;
    }
    if (col >= 0 && row >= 0) {
        GetJoinStartCell(&col, &row);
    }
    if (QueryShowMenu(col, row, section) == 0) {
        return 2;
    }
    menuColumn = col;
    menuRow = row;
    menuSection = section;
    if (popupMenu->isEmpty() || screenPoint == nullptr) {
        return 3;
    }
    popupMenu->popup(*screenPoint);
    return 0;
}

void CUGCtrl::OnMenuAction(QAction* action) {
    bool ok = false;
    const int id = action->data().toInt(&ok);
    if (ok && id >= FirstMenuCommand) {
        NotifyMenuCommand(menuColumn, menuRow, menuSection, id);
    }
}
