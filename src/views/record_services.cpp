// The record services of the list views: new record IDs, copying and deleting selected rows.

#include "app/message_dialogs.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "database/rs_window.h"
#include "grid/control/ug_cell_selection.h"
#include "grid/control/ug_ctrl.h"
#include "platform/db_error_guard.h"
#include "platform/db_exception.h"
#include "platform/db_recordset.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "views/base_view.h"
#include "views/get_new_record_id.h"
#include "views/list_grid.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr const char* windowTable = "LOOKUP_Window";

// The selected rows of the grid, each once, in the order the selection yields them. Only rows
// of records count: without a selection the selection names the current cell, which in an
// empty grid lies in the heading.
std::vector<long> SelectedRows(CUGCtrl& grid) {
    std::vector<long> rows;
    CUGCellSelection* selection = grid.GetSelection();
    if (!selection)
        return rows;
    int col = 0;
    long row = 0;
    for (int rc = selection->GetFirstSelected(&col, &row); rc == 0;
         rc = selection->GetNextSelected(&col, &row))
        if (row >= 0 && row < grid.GetRowCount() && (rows.empty() || rows.back() != row))
            rows.push_back(row);
    return rows;
}

// The text of a grid cell; empty when it has none.
std::string CellText(CUGCtrl& grid, int col, long row) {
    const char* text = grid.GetCellText(col, row);
    return text ? text : "";
}

// The record ID in column 0 of a grid row; nothing, after a message, when it holds none.
std::optional<long> RowRecordId(CUGCtrl& grid, long row) {
    const std::optional<long> id = ParseWholeNumber(CellText(grid, 0, row));
    if (!id)
        CPrompt::AppMessageBox("Row " + std::to_string(row + 1) +
                               " has no valid record ID and is skipped.");
    return id;
}

// The lowest ID from firstId up to the ID question's largest that no row of the table holds.
std::optional<long> LowestFreeId(CDbConnection& db, const std::string& table, long firstId) {
    const std::string first = std::to_string(firstId);
    CDbRecordset free(&db);
    free.Open("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM [" + table + "] WHERE ID = " + first +
              ") THEN " + first + " ELSE (SELECT min(a.ID + 1) FROM [" + table +
              "] AS a WHERE a.ID >= " + first + " AND a.ID < " +
              std::to_string(CGetNewRecordID::lastId) + " AND NOT EXISTS (SELECT 1 FROM [" + table +
              "] AS b WHERE b.ID = a.ID + 1)) END");
    if (free.IsEOF() || free.GetFieldValue(0).IsNull())
        return std::nullopt;
    return static_cast<long>(free.GetFieldValue(0).AsInteger());
}

std::string OverwriteQuestion(long id) {
    return "Record " + std::to_string(id) + " already exists. Overwrite it?";
}

// The grid row whose column 0 holds the text; -1 when none does.
long RowOfText(CUGCtrl& grid, const std::string& text) {
    for (long row = 0; row < grid.GetRowCount(); ++row)
        if (CellText(grid, 0, row) == text)
            return row;
    return -1;
}

// The question before a delete, naming the rows by ID and name (column 1): the one row, or how
// many and the first few.
std::string DeleteQuestion(CUGCtrl& grid, const std::vector<long>& rows) {
    constexpr size_t namedRows = 3;
    const auto named = [&grid](long row) {
        const std::string name = CellText(grid, 1, row);
        return CellText(grid, 0, row) + (name.empty() ? "" : " - " + name);
    };
    std::string text = "Are you sure you want to delete this record?\n\n";
    if (rows.size() == 1)
        return text + named(rows.front());
    text += std::to_string(rows.size()) + " records: ";
    for (size_t i = 0; i < rows.size() && i < namedRows; ++i)
        text += (i ? ", " : "") + named(rows[i]);
    return text + (rows.size() > namedRows ? ", ..." : "");
}

// "1 record", "3 records".
std::string Records(size_t count) {
    return std::to_string(count) + (count == 1 ? " record" : " records");
}

// The IDs, runs of consecutive ones joined: "301 to 339, 345".
std::string IdRanges(const std::vector<long>& ids) {
    std::string text;
    for (size_t first = 0; first < ids.size();) {
        size_t last = first;
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(ids[first]) +
                (last > first ? " to " + std::to_string(ids[last]) : "");
        first = last + 1;
    }
    return text;
}

// What a copy has done: "2 records were copied, to IDs 301 to 302", with these words after the
// count ("" or " before it").
std::string CopiedText(const std::vector<long>& targets, const std::string& when) {
    return Records(targets.size()) + (targets.size() == 1 ? " was" : " were") + " copied" + when +
           ", to " + (targets.size() == 1 ? "ID " : "IDs ") + IdRanges(targets);
}

// What a copy that stopped left undone: the selected rows it had not come to.
std::string NotCopiedText(size_t remaining) {
    return remaining == 1 ? "the last selected record was not copied."
                          : "the remaining " + Records(remaining) + " selected were not copied.";
}

// What a delete has done: "Record 5 was deleted.", "3 records were deleted."
std::string DeletedText(const std::vector<long>& ids) {
    return ids.size() == 1 ? "Record " + std::to_string(ids.front()) + " was deleted."
                           : Records(ids.size()) + " were deleted.";
}

// What a delete found already done: "Record 5 was no longer in the database (another program
// deleted it)."
std::string GoneText(const std::vector<long>& ids) {
    const bool one = ids.size() == 1;
    return (one ? "Record " + std::to_string(ids.front()) + " was"
                : "Records " + IdRanges(ids) + " were") +
           " no longer in the database (another program deleted " + (one ? "it" : "them") + ").";
}

// The ID of the first row after the first deleted row that was not deleted itself: the row
// that moves into its place. Without a deleted row, the current row's; empty when there is none.
std::string IdAfterDeleted(CUGCtrl& grid, const std::set<long>& deleted) {
    long row = deleted.empty() ? grid.GetCurrentRow() : *deleted.begin();
    while (deleted.count(row))
        ++row;
    return row >= 0 && row < grid.GetRowCount() ? CellText(grid, 0, row) : std::string();
}

} // namespace

void CBaseView::RefuseReservedWindowId() {
    CPrompt::AppMessageBox(
        "Window ID's between 1 and 12 are not allowed do to conflicts with DOE-2 simulation");
}

bool CBaseView::HasProtectedColumn(const std::string& table) {
    CDbRecordset columns(&viewDb);
    columns.Open("SELECT name FROM pragma_table_info(" + SqlText(table, false) +
                 ") WHERE name = 'Protected'");
    return !columns.IsEOF();
}

bool CBaseView::IsProtected(const std::string& table, long id) {
    CDbRecordset rs(&viewDb);
    rs.Open("SELECT Protected FROM [" + table + "] WHERE ID = " + std::to_string(id));
    return !rs.IsEOF() && rs.GetFieldValue(0).AsBool();
}

bool CBaseView::MayDeleteCurrentRow(CUGCtrl& grid, const std::string& table) {
    const std::optional<long> id = ParseWholeNumber(CurrentRowTexts(grid, {0})[0]);
    try {
        return IsDeveloper() || !id || !HasProtectedColumn(table) || !IsProtected(table, *id);
    } catch (const CDbException&) {
        return true; // unknown while the file cannot be read: the delete itself asks again
    }
}

bool CBaseView::MayOverwrite(const std::string& table, long id) {
    if (IsDeveloper() || !HasProtectedColumn(table) || !IsProtected(table, id))
        return true;
    CPrompt::AppMessageBox("Record " + std::to_string(id) +
                           " is protected and cannot be overwritten.");
    return false;
}

std::unique_ptr<CDbRecordset> CBaseView::OpenCopySource(const std::string& table, long oldId,
                                                        long newId) {
    viewDb.Execute("DELETE FROM [" + table + "] WHERE ID = " + std::to_string(newId));
    auto source = std::make_unique<CDbRecordset>(&viewDb);
    source->Open("SELECT * FROM [" + table + "] WHERE ID = " + std::to_string(oldId));
    if (source->IsEOF())
        throw CDbException("Record " + std::to_string(oldId) + " no longer exists.");
    return source;
}

long CBaseView::PromptNewRecordID(bool* overwrite, long proposedId, bool* autoIncrement) {
    CGetNewRecordID dlg;
    dlg.newId = proposedId;
    dlg.labelText = "ID for new record:";
    dlg.overwrite = *overwrite;
    dlg.autoIncrement = *autoIncrement;
    if (dlg.DoModal() != IDOK)
        return -1;
    *overwrite = dlg.overwrite != 0;
    *autoIncrement = dlg.autoIncrement != 0;
    if (RecordExists(dlg.newId) && !*overwrite) {
        if (AskYesNo(OverwriteQuestion(dlg.newId), true, true) != 1)
            return -1;
        *overwrite = true;
    }
    return dlg.newId;
}

std::optional<long> CBaseView::ProposeRecordId(const std::string& table, long firstId) {
    long proposal = firstId;
    {
        CDbRecordset maxId(&viewDb);
        maxId.Open("SELECT max(ID) FROM [" + table + "]");
        if (!maxId.IsEOF() && !maxId.GetFieldValue(0).IsNull())
            proposal =
                std::max(proposal, static_cast<long>(maxId.GetFieldValue(0).AsInteger()) + 1);
    }
    if (proposal <= CGetNewRecordID::lastId)
        return proposal;
    if (const std::optional<long> free = LowestFreeId(viewDb, table, firstId))
        return free;
    CPrompt::AppMessageBox("Every ID from " + std::to_string(firstId) + " to " +
                           std::to_string(CGetNewRecordID::lastId) +
                           " is taken: there is no ID left for a new record.");
    return std::nullopt;
}

long CBaseView::PromptNewWindowID(bool* overwrite, long proposedId, bool* autoIncrement) {
    for (;;) {
        const long id = PromptNewRecordID(overwrite, proposedId, autoIncrement);
        if (id == -1 || !CrsWindow::IsReservedId(id))
            return id;
        RefuseReservedWindowId();
        proposedId = id;
    }
}

std::string CBaseView::PromptNewWindowIDText(bool* overwrite, const std::string& proposal,
                                             bool* autoIncrement) {
    const long id =
        PromptNewWindowID(overwrite, static_cast<long>(LeadingNumber(proposal)), autoIncrement);
    return id == -1 ? std::string() : std::to_string(id);
}

void CBaseView::ClearList(CUGCtrl& grid) {
    grid.ClearSelection();
    grid.SetRowCount(0, true);
}

std::string CBaseView::RequeryList(CUGCtrl& grid) {
    try {
        QueryTable();
        return {};
    } catch (const std::exception& error) {
        // Rows shown before, or some of a fill that stopped, are not the file's: none is kept.
        ClearList(grid);
        return CDbErrorGuard::FailureText("Reading the list again", error,
                                          "The list stays empty until it is opened again " +
                                              HowListIsReopened() + ".");
    }
}

void CBaseView::CopySelectedRecords(CUGCtrl& grid, const std::string& table) {
    YesToAllScope yesToAll;
    const std::vector<long> rows = SelectedRows(grid);
    if (rows.empty())
        return; // nothing to copy: no ID is asked for
    const bool windows = table == windowTable;
    const long firstId = windows ? CrsWindow::firstFreeId : 1;
    bool overwrite = false;
    bool autoIncrement = true;
    // The ID question; -1 when the user gave up.
    const auto askId = [&](long proposed) {
        return windows ? PromptNewWindowID(&overwrite, proposed, &autoIncrement)
                       : PromptNewRecordID(&overwrite, proposed, &autoIncrement);
    };
    // The next row's ID once the numbering has run past the question's range: one the user
    // chooses, from the lowest free ID on; -1 when the user gave up or none is free.
    const auto askInRange = [&] {
        const std::optional<long> free = ProposeRecordId(table, firstId);
        return free ? askId(*free) : -1;
    };

    // Each record is copied in a transaction of its own, so that no question waits on the user
    // while the file is held; a failure names the copies made before it and those not made.
    std::string action = "Copying the selected records";
    std::vector<long> copied; // the IDs of the copies made
    size_t done = 0;          // the selected rows dealt with
    std::string failure;
    try {
        const std::optional<long> proposal = ProposeRecordId(table, firstId);
        if (!proposal)
            return;
        long target = askId(*proposal);
        if (target == -1)
            return;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::optional<long> source = RowRecordId(grid, rows[i]);
            if (source) {
                action = "Copying record " + std::to_string(*source);
                int answer = 1;
                if (i > 0 && !overwrite) {
                    bool asked = false;
                    while (RecordExists(target)) {
                        if (!asked) {
                            answer = AskYesNo(OverwriteQuestion(target), true, true);
                            asked = true;
                            if (answer != 0)
                                break;
                        }
                        ++target;
                    }
                }
                if (answer == -1)
                    break;
                if (target > CGetNewRecordID::lastId) {
                    target = askInRange();
                    if (target == -1)
                        break;
                }
                action += " to " + std::to_string(target);
                if (*source == target) {
                    CPrompt::AppMessageBox("Record " + std::to_string(target) +
                                           " cannot be copied onto itself.");
                } else if (!MayOverwrite(table, target)) {
                    ++target; // the next row goes on past the protected one
                } else {
                    CDbTransaction transaction(viewDb);
                    CopyRecord(*source, target);
                    transaction.Commit();
                    copied.push_back(target);
                    ++target;
                }
            }
            done = i + 1;
            if (i + 1 == rows.size())
                break;
            if (!autoIncrement) {
                const std::optional<long> nextSource =
                    ParseWholeNumber(CellText(grid, 0, rows[i + 1]));
                action = nextSource ? "Copying record " + std::to_string(*nextSource)
                                    : "Copying the selected records";
                const long next = target > CGetNewRecordID::lastId ? askInRange() : askId(target);
                if (next == -1)
                    break;
                target = next;
            }
        }
    } catch (const CDbException& error) {
        if (copied.empty()) {
            // Nothing changed: the rows are not read again from a file that may still be busy.
            CPrompt::AppMessageBox(CDbErrorGuard::FailureText(action, error));
            return;
        }
        failure = CDbErrorGuard::FailureText(action, error,
                                             CopiedText(copied, " before it") + "; " +
                                                 NotCopiedText(rows.size() - done));
    }
    const std::string unread = RequeryList(grid);
    if (unread.empty())
        grid.MoveToRow(grid.GetRowCount() - 1);
    else if (failure.empty())
        failure = copied.empty() ? unread : CopiedText(copied, "") + ". " + unread;
    else
        failure += " " + unread;
    if (!failure.empty())
        CPrompt::AppMessageBox(failure);
}

void CBaseView::DeleteSelectedRecords(CUGCtrl& grid, const std::string& table) {
    const std::vector<long> rows = SelectedRows(grid);
    if (rows.empty())
        return;
    if (CPrompt::AppMessageBox(DeleteQuestion(grid, rows), MsgButtons::OKCancel) != IDOK)
        return;
    // The rows are checked first, and every message shown, before the file is held; then they
    // are deleted in one transaction, so that a failure leaves every one of them in the file.
    std::set<long> deletedRows;
    std::vector<long> ids;
    std::vector<long> deleted;
    std::vector<long> gone;
    // Until the rows are checked, a failure names how many were selected.
    std::string action =
        rows.size() == 1 ? "Deleting the selected records" : "Deleting " + Records(rows.size());
    try {
        const bool checkProtected = !IsDeveloper() && HasProtectedColumn(table);
        bool warned = false;
        for (const long row : rows) {
            const std::optional<long> id = RowRecordId(grid, row);
            if (!id)
                continue;
            if (checkProtected && IsProtected(table, *id)) {
                if (!warned)
                    CPrompt::AppMessageBox("Warning: Can't delete protected records");
                warned = true;
                continue;
            }
            deletedRows.insert(row);
            ids.push_back(*id);
        }
        if (!ids.empty()) {
            action = ids.size() == 1 ? "Deleting record " + std::to_string(ids.front())
                                     : "Deleting " + Records(ids.size());
            CDbTransaction transaction(viewDb);
            for (const long id : ids) {
                OnDeleteRecord(std::to_string(id));
                // A row that another program deleted meanwhile is not counted.
                if (viewDb.Execute("DELETE FROM [" + table + "] WHERE ID = " + std::to_string(id)))
                    deleted.push_back(id);
                else
                    gone.push_back(id);
            }
            transaction.Commit();
        }
    } catch (const CDbException& error) {
        // Nothing changed: the rows are not read again from a file that may still be busy.
        CPrompt::AppMessageBox(CDbErrorGuard::FailureText(action, error));
        return;
    }
    // The row that takes the place of the first deleted one becomes current, alone selected, so
    // that nothing the user did not see is deleted next.
    const std::string nextId = IdAfterDeleted(grid, deletedRows);
    // Rows that another program deleted first are named; the deleted ones with them.
    const std::string done = deleted.empty() ? "" : DeletedText(deleted) + " ";
    const std::string goneDone = gone.empty() ? "" : done + GoneText(gone);
    if (const std::string unread = RequeryList(grid); !unread.empty()) {
        CPrompt::AppMessageBox((gone.empty() ? done : goneDone + " ") + unread);
        return;
    }
    grid.ClearSelection();
    const long nextRow = nextId.empty() ? -1 : RowOfText(grid, nextId);
    grid.MoveToRow(nextRow >= 0 ? nextRow : grid.GetRowCount() - 1);
    grid.RedrawGrid();
    if (!gone.empty())
        CPrompt::AppMessageBox(goneDone);
}
