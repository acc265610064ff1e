#pragma once

// The base of every view the main frame shows: the view's own database connection (viewDb) on
// which it runs its changes and ad-hoc queries, its current recordset, the modified flag with
// the save question, the enabling of the four record-navigation commands, the edit commands for
// the focused control, the Preferences command, and the record operations that each view
// overrides and the shared code calls:
//     class CLocationsDetailView : public CBaseView {
//         void SaveRecord() override;        // write the record, clear recordModified
//         void ShowCurrentRecord() override; // fill the controls, UpdateNavigationState()
//     };

#include "database/dom_vik_dao_recordset.h"
#include "platform/command_router.h"
#include "platform/db_connection.h"
#include "platform/db_row_statement.h"
#include "platform/template_form.h"
#include "views/shown_record.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDomvikDoc;
class CInputPref;
class CUGCtrl;

class CBaseView : public CTemplateForm, public CCommandTarget {
public:
    explicit CBaseView(const DlgTemplate& form);
    // Closes the recordset and the connection and leaves the document.
    ~CBaseView() override;
    CBaseView(const CBaseView&) = delete;
    CBaseView& operator=(const CBaseView&) = delete;

    // The first update: opens viewDb on the main frame's currentDb and loads the view. Run again
    // when the open database changes.
    virtual void OnInitialUpdate() {}

    virtual void SaveRecord() {}
    virtual void ShowCurrentRecord() {}
    virtual void RefreshView() { ShowCurrentRecord(); }
    virtual void QueryTable() {}
    virtual void CopyRecord(long /*oldId*/, long /*newId*/) {}
    // Called before the row with this ID is deleted; removes the rows that depend on it.
    virtual void OnDeleteRecord(const std::string& /*idText*/) {}

    void CloseRecordset();
    // Opens viewRecordset on the statement (a whole table, "[Table]" or "SELECT * FROM Table")
    // and keeps the statement for RecordExists.
    void OpenViewRecordset(std::unique_ptr<CDomVikDaoRecordset> recordset, const std::string& sql);
    void UpdateNavigationState();
    bool RecordExists(long id);

    // IDNO without a question when nothing was modified; else the answer (IDYES, IDNO or
    // IDCANCEL) to the question, "Do you want to save changes?" when the text is empty.
    int AskSaveChanges(const std::string& text);
    // True to go on: after No, or after Yes when the record was saved. False after Cancel, when
    // the save failed (the record is still modified; SaveRecord has said why), and when it
    // dropped the edit for the record as another program stored it, which the view shows now.
    bool SaveIfModified();
    // SaveRecord, with an error it raises reported by SaveActionName; the record stays modified
    // then.
    void SaveRecordOrReport();
    // How a save names itself when it fails ("Saving the package").
    virtual std::string SaveActionName() const { return "Saving the record"; }
    // The record on show as the file holds it now, read on viewDb: the fields the view shows,
    // under the record's name. None when it is not in the file, or the view shows no record.
    virtual std::optional<CShownRecord> ReadShownRecord() { return std::nullopt; }
    // Reads the record on show again and shows it as stored; the text is what the user is to be
    // told of it (empty for nothing).
    virtual std::string ShowRecordAgain() {
        RefreshView();
        return {};
    }
    // Shows the record again once its save is committed, with the file's read lock held
    // meanwhile, so that the view is shown whole or not at all. When another program has taken
    // the file meanwhile, the user is told so and that the save stands: the view stays on the
    // record, showing it as saved, and shows it again as soon as the file is free while the
    // record is not modified (a later save shows it in any case). What the show has to tell (the
    // record deleted or changed by another program meanwhile) is told once the show is done and
    // the file is let go.
    void ShowSavedRecord();
    // For a save that found no record to write to: tells the user so, naming the save; the
    // record stays modified.
    void RefuseSaveWithoutRecord() const;
    // The List View button's first step: the save question; true to leave for the list, with
    // the record no longer marked, so that the frame's switch asks nothing more. After No the
    // edits are dropped; Cancel, or a save that was refused, stays.
    bool LeaveForList();
    // For a command that needs the record as stored: true when nothing was modified, or when the
    // user answered Yes to the question and the save wrote the edit.
    bool SaveFirst(const std::string& question);

    // Record services of the list views (record_services.cpp). The ID question gives the chosen
    // ID, or -1 when the user gave up; the two choices of the dialog are read and written
    // through the pointers, so they hold for a whole operation.
    long PromptNewRecordID(bool* overwrite, long proposedId, bool* autoIncrement);
    // The ID question for a library window, asked again after an ID the simulation keeps.
    long PromptNewWindowID(bool* overwrite, long proposedId, bool* autoIncrement);
    // The same with the proposal and the answer as text; empty when the user gave up.
    std::string PromptNewWindowIDText(bool* overwrite, const std::string& proposal,
                                      bool* autoIncrement);
    // The ID to propose for a new record of the table: its largest ID plus one, or firstId when
    // that is larger. When that lies beyond the ID question's range, the lowest free ID from
    // firstId; nothing, after telling the user, when every ID of the range is taken.
    std::optional<long> ProposeRecordId(const std::string& table, long firstId);
    // Copies the rows selected in the grid (their IDs in column 0) to new IDs of the table.
    void CopySelectedRecords(CUGCtrl& grid, const std::string& table);
    // Deletes the rows selected in the grid; protected rows only in developer mode.
    void DeleteSelectedRecords(CUGCtrl& grid, const std::string& table);
    // Whether the table has a Protected column, on viewDb.
    bool HasProtectedColumn(const std::string& table);
    // Whether the row with this ID is marked protected; a missing row is not. A row that cannot
    // be read (the file busy) raises CDbException: that says nothing of the row.
    bool IsProtected(const std::string& table, long id);
    // False, after telling the user, when the row with this ID is protected and the program is
    // not in developer mode; true when it may be replaced.
    bool MayOverwrite(const std::string& table, long id);
    // Tells the user a window ID was refused for being one of the simulation's own.
    static void RefuseReservedWindowId();
    // Whether a list's Delete button is enabled on the grid's current row (its ID in column 0):
    // in developer mode, without a row, in a table that protects no rows, when the row is not
    // protected, or when that cannot be read now (the delete reads it again).
    bool MayDeleteCurrentRow(CUGCtrl& grid, const std::string& table);
    // QueryTable after the list's records changed: empty when the list was filled again; else,
    // with the list emptied, what the user is told of it.
    std::string RequeryList(CUGCtrl& grid);
    // How the user opens the list again, as RequeryList tells it ("from the Libraries menu").
    virtual std::string HowListIsReopened() const { return "from the Libraries menu"; }
    // Shows the list without rows, none selected: what it showed is no longer known to be the
    // file's.
    virtual void ClearList(CUGCtrl& grid);

    // The edit commands act on the control that has the keyboard focus.
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditUndo();
    void OnPreferences();

    void OnUpdateRecordFirst(CCmdUI& ui) const;
    void OnUpdateRecordLast(CCmdUI& ui) const;
    void OnUpdateRecordNext(CCmdUI& ui) const;
    void OnUpdateRecordPrev(CCmdUI& ui) const;

    const CCommandMap& CommandMap() const override { return commands; }

    // The messages of a grid whose notify window is the view (MyCug::SetNotifyWindow), each run
    // inside CDbErrorGuard: a double-click on a data cell, and a change of the current row (the
    // old row -1 when there was none).
    virtual void OnGridDblClk(long /*row*/, int /*col*/) {}
    virtual void OnGridRowChange(long /*newRow*/, long /*oldRow*/) {}

    // The document the view is attached to (null when none); attaching leaves the former one.
    CDomvikDoc* GetDocument() const { return document; }
    void SetDocument(CDomvikDoc* doc);

    bool recordModified = false;
    std::unique_ptr<CDomVikDaoRecordset> viewRecordset;
    bool navFirst = false;
    bool navLast = false;
    bool navNext = false;
    bool navPrev = false;
    CDbConnection viewDb;

protected:
    // Opens viewDb on the main frame's currentDb, closing it first when open.
    void OpenViewDb();
    // Whether the program runs in developer mode, in which protected rows may change.
    static bool IsDeveloper();
    // Whether viewRecordset is open and stands on a row (neither before the first nor after the
    // last).
    bool OnRecord() const;
    // Hands the grid messages to OnGridDblClk and OnGridRowChange.
    bool event(QEvent* event) override;

    // What a CopyRecord starts with, on viewDb inside the copy's transaction: deletes the row
    // that holds newId (the user agreed to overwrite it) and opens the source row, so that the
    // view reads its columns and inserts the copy with viewDb.Execute. A write through a table
    // recordset would go through the shared connection and wait for the copy's lock in vain.
    // Raises CDbException when no row has oldId.
    std::unique_ptr<CDbRecordset> OpenCopySource(const std::string& table, long oldId, long newId);

    // How a save that checks the record first ended (WriteShownRecord).
    enum class SaveOutcome {
        Written, // the record was written; the view is to show it as saved
        Gone,    // nothing was written: the record is no longer in the file
        Kept,    // nothing was written: the user kept the edit
        Dropped, // nothing was written: the user dropped the edit for the stored version
    };
    // Runs a save's writes in one transaction on viewDb, on the record as the view showed it.
    // When another program changed the record since (ReadShownRecord differs from shownRecord),
    // nothing is written and the user is asked, naming the fields that changed: Save Over It runs
    // the writes (a value the user did not touch goes back as shownRecord holds it), Show Stored
    // drops the edit and shows the record as stored, Cancel keeps the edit. After the writes the
    // record as written becomes shownRecord, so that a later read tells what others changed.
    SaveOutcome WriteShownRecord(const std::function<void()>& write);
    // A library view's save of its row: the columns' update where ID holds the id, through
    // WriteShownRecord. True when it was written; else nothing was, and the user was told why or
    // chose so.
    bool UpdateShownRow(const std::string& table, const ColumnValues& columns, const CDbValue& id);
    // The row of the table whose ID holds the id (the first in table order), as the record of
    // that name with the columns given; none when there is no such row.
    std::optional<CShownRecord> ReadShownRow(const std::string& table, const CDbValue& id,
                                             std::string name,
                                             const CShownRecord::Columns& columns);
    // Takes the record the view shows now (none when it shows none). When it is the one it
    // showed before and the file holds other values now, the user is to be told so
    // (TakeChangeNote).
    void TakeShownRecord(std::optional<CShownRecord> record);
    // What the last TakeShownRecord has to tell, once; empty for nothing.
    std::string TakeChangeNote();
    // Tells it in a box, when there is something to tell.
    void TellChange();

    // shownRecord for the values a save writes back; without one, an empty record, so that every
    // value is the view's own.
    const CShownRecord& ShownValues() const;

    // The record as the view showed it, or as its last save wrote it: the values a save writes
    // back where the user did not touch them, and what it checks the file against.
    std::optional<CShownRecord> shownRecord;

    // Gives a detail view its Record commands: First, Last, Next and Previous ask the save
    // question (Cancel, or a save that leaves the record modified, stays), move viewRecordset,
    // run onMoved when given (for fields the view takes from the new row before showing it),
    // then ShowCurrentRecord and clear recordModified. Save Record calls SaveRecord.
    void AddRecordCommands(std::function<void()> onMoved = {});

    CCommandMap commands;

private:
    // Shows the saved record that is not read back yet; while the file stays locked the timer
    // tries again. The first try waits for the file and tells every failure; a later one waits
    // for nothing and tells only a failure that is not the lock.
    void ShowUnreadSave(bool firstTry);
    // Runs ShowRecordAgain with the read lock of the view's connection and of the shared one, on
    // which the recordsets read.
    std::string ShowWhole();
    // The question of a save that found the record changed: IDYES saves over it, IDNO shows the
    // stored version, IDCANCEL keeps the edit.
    int AskOverwrite(const CShownRecord& stored) const;
    // A save, from here on, gone through or not: false when it was refused, cancelled or dropped
    // the edit, so that the command that asked for it stays.
    bool SaveStood();
    // The timer's try, when no edit, box or wait is in the way.
    void RetryShowSaved();
    void SendToFocus(const char* slot);
    // Takes the dialog's choices into the settings: a change of units saves the record first
    // (a refused save ends it there), then the view is shown anew when what it shows changed.
    void ApplyPreferences(const CInputPref& dlg);

    std::string viewSql;
    CDomvikDoc* document = nullptr;
    // A saved record could not be read back yet.
    bool saveUnread = false;
    // The last save's question dropped the edit: what asked for the save stays on the record.
    bool editDropped = false;
    std::string changeNote;
    QTimer unreadSaveRetry;
};
