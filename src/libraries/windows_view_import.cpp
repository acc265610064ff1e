// The window list's import of window types from a companion window database.

#include "libraries/windows_view.h"

#include "app/domvik_app.h"
#include "app/message_dialogs.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "database/rs_window.h"
#include "libraries/import_dlg.h"
#include "libraries/v5_db_list.h"
#include "libraries/window_import_check.h"
#include "platform/db_error_guard.h"
#include "platform/db_recordset.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "views/get_new_record_id.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace {

constexpr const char* windowTable = "LOOKUP_Window";

} // namespace

std::string CWindowsView::GetNextWindowID() {
    const std::optional<long> next = ProposeRecordId(windowTable, CrsWindow::firstFreeId);
    return next ? std::to_string(*next) : std::string();
}

void CWindowsView::OnButtonImport() {
    CImportDlg importDlg(this);
    importDlg.databasePath = theApp.GetProfileString("Domvik", "V5DBPath", "V6.mdb");
    if (importDlg.DoModal() != IDOK)
        return;
    CV5DBList list(this);
    list.databasePath = importDlg.databasePath;
    if (list.DoModal() == IDCANCEL)
        return;
    theApp.WriteProfileString("Domvik", "V5DBPath", list.databasePath);
    if (list.selectedWindows.empty())
        return;
    // The refused windows are told once, before anything is changed: the user may stop there.
    const CWindowImportCheck check(list.selectedWindows);
    if (!check.AskToImport())
        return;

    YesToAllScope yesToAll;
    bool overwrite = false;
    bool autoIncrement = true;
    // Set by the ID prompt while automatic numbering is on: new ID minus companion ID.
    std::optional<long> offset;
    size_t imported = 0;
    try {
        CDbTransaction transaction(viewDb);
        for (const CV5Window& window : check.Importable()) {
            const long companionId = *ParseWholeNumber(window.id);
            std::string newId;
            if (autoIncrement && offset) {
                const long derived = companionId + *offset;
                // A derived ID outside the library's range gets its own prompt.
                if (derived >= CrsWindow::firstFreeId && derived <= CGetNewRecordID::lastId)
                    newId = std::to_string(derived);
            }
            if (newId.empty()) {
                // The window's own ID is proposed when the ID question accepts it.
                const std::string proposal =
                    companionId >= 1 && companionId <= CGetNewRecordID::lastId ? window.id
                                                                               : GetNextWindowID();
                if (proposal.empty())
                    break; // no ID is free
                newId = PromptNewWindowIDText(&overwrite, proposal, &autoIncrement);
                if (newId.empty())
                    break; // the user stopped: the windows done stay
                if (autoIncrement)
                    offset = *ParseWholeNumber(newId) - companionId;
            }
            if (ImportWindow(newId, window, list.databasePath, &overwrite, &autoIncrement))
                ++imported;
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        // The transaction has undone the windows written before the failure: the list is still
        // the file's, and is not read again from a file that may still be busy.
        CPrompt::AppMessageBox(
            CDbErrorGuard::FailureText("Importing the windows", error, "Nothing was changed."));
        return;
    }
    if (const std::string unread = RequeryList(grid); !unread.empty()) {
        CPrompt::AppMessageBox(unread);
        return;
    }
    grid.MoveToRow(grid.GetRowCount() - 1);
    grid.RedrawGrid();
    check.TellImported(imported);
}

bool CWindowsView::ImportWindow(std::string newId, const CV5Window& window,
                                const std::string& source, bool* overwrite, bool* autoIncrement) {
    for (;;) {
        const long id = *ParseWholeNumber(newId);
        if (!RecordExists(id))
            break;
        // A protected window stays: this one is given another ID, as after No.
        if (MayOverwrite(windowTable, id)) {
            if (*overwrite)
                break;
            const int answer = AskYesNo("Window " + newId +
                                            " already exists in the DomVik library.  Do you want "
                                            "to overwrite it with the new window?",
                                        true, false);
            if (answer == 1)
                break;
            if (answer == -1)
                return false;
        }
        const std::string proposal = GetNextWindowID();
        if (proposal.empty())
            return false;
        newId = PromptNewWindowIDText(overwrite, proposal, autoIncrement);
        if (newId.empty())
            return false;
    }
    const auto id = static_cast<std::int32_t>(*ParseWholeNumber(newId));
    viewDb.Execute("DELETE FROM LOOKUP_Window WHERE ID = " + SqlLong(id, false));
    viewDb.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                   "Source, Protected) VALUES (" +
                   SqlLong(id, true) + SqlText(window.name, true) +
                   SqlFloat(SingleLeadingNumber(window.ufactor), true) +
                   SqlFloat(SingleLeadingNumber(window.shgc), true) +
                   SqlFloat(SingleLeadingNumber(window.area), true) +
                   SqlFloat(SingleLeadingNumber(window.width), true) +
                   SqlFloat(SingleLeadingNumber(window.height), true) + SqlText(source, true) +
                   SqlYesNo(false, false) + ")");
    return true;
}
