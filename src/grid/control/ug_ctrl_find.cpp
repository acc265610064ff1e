// Finding a text in the current column through the grid's Find dialog.
#include "grid/control/ug_ctrl.h"

#include "grid/data/ug_data_source.h"
#include "grid/windows/ug_find_dialog.h"
#include "platform/prompt.h"

namespace {

// Search flags of the data source.
constexpr int FindPartial = 1;
constexpr int FindIgnoreCase = 2;
constexpr int FindUpwards = 4;

} // namespace

int CUGCtrl::OpenFindDialog() {
    if (findDialogOpen != 0) {
        return 1;
    }
    findDialogOpen = 1;
    findDialog = new CUGFindDialog(this, [this] { OnFindDialogMessage(); });
    findDialog->show();
    // The dialog takes the keyboard, so that the text can be typed at once.
    findDialog->activateWindow();
    return 0;
}

int CUGCtrl::OnFindDialogMessage() {
    if (findDialog == nullptr) {
        return 0;
    }
    if (findDialog->IsTerminating()) {
        findDialogOpen = 0;
        return 1;
    }
    std::string text = findDialog->FindWhat();
    int flags = 0;
    flags |= findDialog->MatchCase() ? 0 : FindIgnoreCase;
    flags |= findDialog->MatchWholeCell() ? 0 : FindPartial;
    flags |= findDialog->SearchDown() ? 0 : FindUpwards;

    // The search runs in the column's own store; the column it reports is mapped back to the
    // grid column that shows it. No current column means nothing to search.
    const CUGGridInfo& gi = *gridInfo;
    int foundCol = -1;
    long row = gi.currentRow;
    if (gi.currentColumn >= 0 && gi.currentColumn < gi.columnCount) {
        int sourceCol = 0;
        CUGDataSource* source = SourceOf(gi.currentColumn, &sourceCol);
        if (source->FindNext(&text, &sourceCol, &row, flags) == 0) {
            for (int col = 0; col < gi.columnCount && foundCol < 0; ++col) {
                int candidate = 0;
                if (SourceOf(col, &candidate) == source && candidate == sourceCol) {
                    foundCol = col;
                }
            }
        }
    }
    if (foundCol < 0) {
        CPrompt::MessageBox({"Item not found", "Not Found", MsgButtons::OK, MsgIcon::None});
        if (findDialog != nullptr) {
            findDialog->activateWindow();
        }
        return 0;
    }
    MoveToCell(foundCol, row);
    return 0;
}

CUGFindDialog* CUGCtrl::GetFindDialog() const {
    return findDialog;
}
