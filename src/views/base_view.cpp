/*
 * Connects a form view to its database record: it opens the recordset, works out which navigation
 * commands apply, and saves and shows the record. A save runs from the question through SaveStood
 * to the view's own SaveRecord, and WriteShownRecord compares the file with shownRecord before it
 * writes. recordModified and editDropped together tell the caller how the save ended. Showing a
 * saved record is a separate step with its own retry timer, because another program may lock the
 * file between the two. shownRecord is the common reference for both, so it has to follow what the
 * user sees.
 */
#include "views/base_view.h"

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/domvik_doc.h"
#include "app/input_pref.h"
#include "app/main_frame.h"
#include "grid/my_cug.h"
#include "platform/db_busy_wait.h"
#include "platform/db_error_guard.h"
#include "platform/db_exception.h"
#include "platform/db_read_transaction.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "platform/settled_check.h"
#include "resources/command_ids.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How often a saved record that could not be read back is tried again.
constexpr std::chrono::seconds unreadSaveInterval(1);

} // namespace

CBaseView::CBaseView(const DlgTemplate& form) : CTemplateForm(form) {
    unreadSaveRetry.setInterval(unreadSaveInterval);
    QObject::connect(&unreadSaveRetry, &QTimer::timeout, this, [this] { RetryShowSaved(); });
    // The four navigation commands get only their enabling rule here; AddRecordCommands gives them
    // their actions in a detail view.
    commands.On(ID_RECORD_FIRST, {}, [this](CCmdUI& ui) { OnUpdateRecordFirst(ui); });
    commands.On(ID_RECORD_LAST, {}, [this](CCmdUI& ui) { OnUpdateRecordLast(ui); });
    commands.On(ID_RECORD_NEXT, {}, [this](CCmdUI& ui) { OnUpdateRecordNext(ui); });
    commands.On(ID_RECORD_PREV, {}, [this](CCmdUI& ui) { OnUpdateRecordPrev(ui); });
    commands.On(ID_PREFERENCES, [this] { OnPreferences(); });
    commands.On(ID_EDIT_COPY, [this] { OnEditCopy(); });
    commands.On(ID_EDIT_CUT, [this] { OnEditCut(); });
    commands.On(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    commands.On(ID_EDIT_UNDO, [this] { OnEditUndo(); });
}

CBaseView::~CBaseView() {
    // The recordset goes before the members are destroyed, and leaving the document takes this
    // view off its list, so that it holds no pointer to a destroyed view.
    CloseRecordset();
    SetDocument(nullptr);
}

void CBaseView::SetDocument(CDomvikDoc* doc) {
    if (document)
        document->RemoveView(this);
    document = doc;
    if (document)
        document->AddView(this);
}

bool CBaseView::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != WM_GRID_DBLCLK && type != WM_GRID_ROWCHANGE)
        return CTemplateForm::event(event);
    const auto& message = static_cast<const CGridMessageEvent&>(*event);
    // Qt does not support exceptions that leave an event handler, so the guard wraps both
    // handlers. The event counts as handled even when the handler failed.
    CDbErrorGuard::Run([this, type, &message] {
        if (type == WM_GRID_DBLCLK)
            OnGridDblClk(message.wParam, static_cast<int>(message.lParam));
        else
            OnGridRowChange(message.wParam, message.lParam);
    });
    return true;
}

void CBaseView::OpenViewDb() {
    // What was shown of the file before is nothing to compare another file's records with.
    shownRecord.reset();
    viewDb.Close();
    viewDb.Open(theApp.mainFrame ? theApp.mainFrame->currentDb : std::string());
}

void CBaseView::CloseRecordset() {
    if (viewRecordset && viewRecordset->IsOpen())
        viewRecordset->Close();
    viewRecordset.reset();
}

void CBaseView::OpenViewRecordset(std::unique_ptr<CDomVikDaoRecordset> recordset,
                                  const std::string& sql) {
    CloseRecordset();
    // Opened before it is taken over: when Open throws, viewRecordset stays empty, and viewSql is
    // replaced only together with a recordset that opened.
    recordset->Open(sql);
    viewRecordset = std::move(recordset);
    viewSql = sql;
}

void CBaseView::UpdateNavigationState() {
    if (!viewRecordset)
        return;
    CDbRecordset& rs = *viewRecordset;
    // These values are final for an empty recordset, where both ends are true at once and both
    // flags become false; there is no row to probe from.
    navPrev = !rs.IsBOF();
    navNext = !rs.IsEOF();
    if (rs.IsBOF() && rs.IsEOF())
        return;
    // Standing before the first or after the last row (a record that was not found), the
    // probes would move past an end: they run from the nearest row, which gives the flags of
    // that row, and the recordset goes back where it stood.
    const bool beforeFirst = rs.IsBOF();
    const bool afterLast = rs.IsEOF();
    if (beforeFirst)
        rs.MoveFirst();
    else if (afterLast)
        rs.MoveLast();
    // Probes one row each way and returns. On row 1 of 3 the moves reach the front end (navPrev
    // false), row 1, row 2 (navNext true) and row 1 again. On row 3 they reach row 2, row 3, the
    // back end (navNext false) and row 3.
    rs.MovePrev();
    navPrev = !rs.IsBOF();
    rs.MoveNext();
    rs.MoveNext();
    navNext = !rs.IsEOF();
    rs.MovePrev();
    if (beforeFirst)
        rs.MovePrev();
    else if (afterLast)
        rs.MoveNext();
    navFirst = true;
    navLast = true;
}

bool CBaseView::OnRecord() const {
    return viewRecordset && viewRecordset->IsOpen() && !viewRecordset->IsBOF() &&
           !viewRecordset->IsEOF();
}

bool CBaseView::RecordExists(long id) {
    // A bracketed table name is the whole table.
    const std::string source =
        !viewSql.empty() && viewSql.front() == '[' ? "SELECT * FROM " + viewSql : viewSql;
    CDbRecordset rs(&viewDb);
    // The condition is appended as text, so viewSql must not already end in a WHERE or ORDER BY
    // clause. "[T]" with ID 5 becomes "SELECT * FROM [T] where ID=5". A recordset of its own keeps
    // viewRecordset on its row.
    rs.Open(source + " where ID=" + std::to_string(id));
    const bool exists = !rs.IsBOF() && !rs.IsEOF();
    rs.Close();
    return exists;
}

int CBaseView::AskSaveChanges(const std::string& text) {
    if (!recordModified)
        return IDNO;
    return CPrompt::AppMessageBox(text.empty() ? "Do you want to save changes?" : text,
                                  MsgButtons::YesNoCancel, MsgIcon::Warning);
}

bool CBaseView::SaveIfModified() {
    // An unmodified record answers IDNO and so passes through the default case. After a real No
    // recordModified stays set; a caller that leaves the record clears it, as LeaveForList does.
    switch (AskSaveChanges({})) {
    case IDCANCEL:
        return false;
    case IDYES:
        return SaveStood();
    default:
        return true;
    }
}

bool CBaseView::SaveStood() {
    // Cleared first so that only this save's answer counts. Dropping the edit also clears
    // recordModified, so that flag alone would make a dropped edit look like a successful save.
    editDropped = false;
    SaveRecordOrReport();
    return !recordModified && !editDropped;
}

void CBaseView::SaveRecordOrReport() {
    CDbErrorGuard::Run(
        SaveActionName(), [this] { SaveRecord(); }, CDbErrorGuard::EditKept);
}

CBaseView::SaveOutcome CBaseView::WriteShownRecord(const std::function<void()>& write) {
    // The stored record the writes may replace: the one shown, or the one the user agreed to
    // save over.
    std::optional<CShownRecord> replaced = shownRecord;
    for (;;) {
        std::optional<CShownRecord> stored;
        {
            // The comparison and the writes share one transaction, so the values checked are the
            // ones replaced. Each path that does not write leaves this block without a commit,
            // before any question is put to the user.
            CDbTransaction transaction(viewDb);
            stored = ReadShownRecord();
            if (!stored)
                return SaveOutcome::Gone;
            // Without a record to compare with, the writes run unchecked.
            if (!replaced || *stored == *replaced) {
                write();
                // Read back before the commit, so that it holds what this save stored and not what
                // another program may write right after it.
                shownRecord = ReadShownRecord();
                transaction.Commit();
                return SaveOutcome::Written;
            }
        }
        // Asked with the file let go: the other program may go on meanwhile.
        switch (AskOverwrite(*stored)) {
        case IDYES:
            // Consent covers only the version the user was told of. If the file held B when asked
            // and holds C at the next pass, C differs from B and the question comes again.
            replaced = std::move(stored);
            break;
        case IDNO:
            // The state is settled before the record is shown: the stored version becomes the
            // reference, so a TakeShownRecord during the show does not report again the change the
            // user has just been asked about.
            recordModified = false;
            editDropped = true;
            shownRecord = std::move(stored);
            ShowSavedRecord();
            return SaveOutcome::Dropped;
        default:
            return SaveOutcome::Kept;
        }
    }
}

bool CBaseView::UpdateShownRow(const std::string& table, const ColumnValues& columns,
                               const CDbValue& id) {
    switch (WriteShownRecord([&] { PrepareUpdate(viewDb, table, columns, "ID", id).Run(); })) {
    case SaveOutcome::Written:
        return true;
    case SaveOutcome::Gone:
        RefuseSaveWithoutRecord();
        return false;
    case SaveOutcome::Kept:
    case SaveOutcome::Dropped:
        break;
    }
    return false;
}

std::optional<CShownRecord> CBaseView::ReadShownRow(const std::string& table, const CDbValue& id,
                                                    std::string name,
                                                    const CShownRecord::Columns& columns) {
    // Should several rows hold the same ID, the row key order makes each read pick the same one;
    // otherwise two reads could differ without any change in the file.
    CDbStatement query =
        viewDb.Prepare("SELECT * FROM " + table + " WHERE ID = ?1 ORDER BY _rowid_ LIMIT 1");
    query.Bind(1, id);
    const CDbStatement::ResetOnExit reset(query);
    if (!query.Step())
        return std::nullopt;
    CShownRecord record(std::move(name));
    record.AddRow(query, columns);
    return record;
}

namespace {

// The labels "Area" and "Name" give "Area, Name"; an empty list gives an empty text.
std::string JoinedLabels(const std::vector<std::string>& labels) {
    std::string joined;
    for (const std::string& label : labels)
        joined += (joined.empty() ? "" : ", ") + label;
    return joined;
}

} // namespace

int CBaseView::AskOverwrite(const CShownRecord& stored) const {
    // Compared with the record on show, not with a version agreed to in an earlier pass, so the
    // list names everything that differs from what the user saw.
    const std::vector<std::string> changed =
        shownRecord ? shownRecord->ChangedFields(stored) : std::vector<std::string>{};
    return CPrompt::MessageBox(
        {.text = stored.Name() + " was changed by another program since it was shown (" +
                 JoinedLabels(changed) +
                 "). Nothing was saved.\n\nSave your version over it, show the stored version "
                 "(your edit is dropped), or cancel (your edit is kept)?",
         .caption = {},
         .buttons = MsgButtons::YesNoCancel,
         .icon = MsgIcon::Warning,
         .details = {},
         .yesText = "&Save Over It",
         .noText = "S&how Stored"});
}

const CShownRecord& CBaseView::ShownValues() const {
    // Shared by all views and never changed, so a reference to it stays valid. A reference to
    // shownRecord holds only until that is replaced.
    static const CShownRecord none({});
    return shownRecord ? *shownRecord : none;
}

void CBaseView::TakeShownRecord(std::optional<CShownRecord> record) {
    changeNote.clear();
    // The name serves as the record's identity: moving to another record, or showing the first
    // one, leaves no note. The comparison has to come before shownRecord is overwritten below.
    if (record && shownRecord && record->Name() == shownRecord->Name()) {
        const std::vector<std::string> changed = shownRecord->ChangedFields(*record);
        if (!changed.empty())
            changeNote = record->Name() + " was changed by another program (" +
                         JoinedLabels(changed) + "); it is shown as stored now.";
    }
    shownRecord = std::move(record);
}

std::string CBaseView::TakeChangeNote() {
    return std::exchange(changeNote, {});
}

void CBaseView::TellChange() {
    if (const std::string note = TakeChangeNote(); !note.empty())
        CPrompt::AppMessageBox(note);
}

void CBaseView::ShowSavedRecord() {
    saveUnread = true;
    ShowUnreadSave(true);
}

void CBaseView::ShowUnreadSave(bool firstTry) {
    std::string told;
    // Discards a note left from an earlier show, so that the one read at the end belongs to this
    // show.
    TakeChangeNote();
    try {
        // A later try meets a file still locked at once, and is made again at the next turn.
        std::optional<CDbBusyWait::Scope> noWait;
        if (!firstTry)
            noWait.emplace(CDbBusyWait::Policy{
                .limit = std::chrono::milliseconds(0), .serveInput = false, .giveUp = {}});
        // Only kept here and told further down, since ShowWhole holds its read locks until it
        // returns and a box would keep the file locked while it is open.
        told = ShowWhole();
    } catch (const std::exception& error) {
        const bool busy = IsBusyError(error);
        // A lock is reported on the first try only; otherwise the user would get a box at each
        // turn of the timer. Other errors are reported on every try.
        if (firstTry || !busy)
            CPrompt::AppMessageBox(CDbErrorGuard::FailureText("Showing the saved record", error,
                                                              "The record was saved."));
        // Only a lock is worth another try. After any other error the code goes on below and stops
        // the timer.
        if (busy) {
            unreadSaveRetry.start();
            return;
        }
    }
    saveUnread = false;
    unreadSaveRetry.stop();
    const std::string note = TakeChangeNote();
    if (!told.empty())
        CPrompt::AppMessageBox(told);
    else if (!note.empty())
        CPrompt::AppMessageBox(note);
}

std::string CBaseView::ShowWhole() {
    // Once both locks are held no read waits: a lock the other program keeps fails the show
    // here, before anything of the view has changed.
    const CDbReadTransaction own(viewDb);
    std::optional<CDbReadTransaction> shared;
    if (theApp.sharedDb.IsOpen())
        shared.emplace(theApp.sharedDb);
    return ShowRecordAgain();
}

// The timer repeats, so returning early merely puts the try off to the next turn.
void CBaseView::RetryShowSaved() {
    // Not over an edit made meanwhile, whose save shows the record; nor before the program has
    // settled (a box open, a wait going on).
    if (recordModified || !CSettledCheck::IsSettled())
        return;
    ShowUnreadSave(false);
}

void CBaseView::RefuseSaveWithoutRecord() const {
    CPrompt::AppMessageBox(SaveActionName() +
                           " failed: the record shown is not in the database. Nothing was "
                           "changed; your edit is kept.");
}

bool CBaseView::LeaveForList() {
    if (!SaveIfModified())
        return false;
    // After No the flag is still set; without this the edit just given up would be asked about
    // again.
    recordModified = false;
    return true;
}

bool CBaseView::SaveFirst(const std::string& question) {
    if (!recordModified)
        return true;
    if (AskSaveChanges(question) != IDYES)
        return false;
    // A refused value keeps the record modified; the save has said why.
    return SaveStood();
}

bool CBaseView::IsDeveloper() {
    return theApp.mainFrame && theApp.mainFrame->IsDeveloper();
}

void CBaseView::SendToFocus(const char* slot) {
    // In an editable combo box the focus may be on the box itself, while the text commands belong
    // to its line edit. Without any focus widget nothing happens.
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit())
        focus = combo->lineEdit();
    // Only a widget that edits text has the slot; the others (a button, the menu bar) ignore
    // the command.
    if (focus && focus->metaObject()->indexOfMethod(
                     QMetaObject::normalizedSignature((std::string(slot) + "()").c_str())) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

void CBaseView::OnEditCopy() {
    SendToFocus("copy");
}

void CBaseView::OnEditCut() {
    SendToFocus("cut");
}

void CBaseView::OnEditPaste() {
    SendToFocus("paste");
}

void CBaseView::OnEditUndo() {
    SendToFocus("undo");
}

void CBaseView::OnUpdateRecordFirst(CCmdUI& ui) const {
    ui.Enable(viewRecordset && navFirst);
}

void CBaseView::OnUpdateRecordLast(CCmdUI& ui) const {
    ui.Enable(viewRecordset && navLast);
}

void CBaseView::OnUpdateRecordNext(CCmdUI& ui) const {
    ui.Enable(viewRecordset && navNext);
}

void CBaseView::OnUpdateRecordPrev(CCmdUI& ui) const {
    ui.Enable(viewRecordset && navPrev);
}

void CBaseView::OnPreferences() {
    if (!SaveFirst("You must save the current record before settting options. Do you want to "
                   "save changes?"))
        return;
    CInputPref dlg;
    dlg.SetUnitSystem(unitSystem);
    dlg.useGTCModel = theSettings.useGTCModel;
    dlg.showSourceEnergy = theSettings.showSourceEnergy;
    dlg.siteToSource = theSettings.siteToSource;
    dlg.useCustomTemplate = theSettings.useCustomTemplate;
    dlg.multicalcPrompt = theSettings.multicalcPrompt;
    dlg.showEntireBDLFile = theSettings.showEntireBDLFile;
    dlg.windowAreaAsPercent = theSettings.windowAreaAsPercent;
    if (dlg.DoModal() != IDOK)
        return;

    // The change holds only when the record is saved and the view shown anew: else the settings
    // stay as they were, also for the settings file written at exit.
    const int unitSystemBefore = unitSystem;
    // A full copy, because ApplyPreferences changes the settings one by one and can throw after
    // several of them, in the save or in the refresh.
    const CAppSettings settingsBefore = theSettings;
    try {
        ApplyPreferences(dlg);
    } catch (const std::exception& error) {
        unitSystem = unitSystemBefore;
        theSettings = settingsBefore;
        CPrompt::AppMessageBox(CDbErrorGuard::FailureText("Changing the preferences", error));
    }
    // The pane shows the unit system after every OK.
    if (theApp.mainFrame)
        theApp.mainFrame->UpdateUnitsPane();
}

void CBaseView::ApplyPreferences(const CInputPref& dlg) {
    bool refresh = false;
    if (dlg.GetUnitSystem() != unitSystem) {
        editDropped = false;
        // Called directly and not through SaveRecordOrReport, so that an error reaches
        // OnPreferences, which then restores the units and settings.
        SaveRecord(); // in the units the record was edited in
        // Leaves before any setting is taken over, so the other choices of the dialog are not
        // applied either.
        if (recordModified || editDropped)
            return; // the save was refused or dropped the edit, and has said why
        unitSystem = dlg.GetUnitSystem();
        refresh = true;
    }
    theSettings.useGTCModel = dlg.useGTCModel != 0;
    theSettings.windowDataPath = dlg.windowDataPath;
    // Each comparison has to stand before its assignment, or the old value would be gone and the
    // view would not be shown anew.
    if ((dlg.showSourceEnergy != 0) != theSettings.showSourceEnergy ||
        dlg.siteToSource != theSettings.siteToSource)
        refresh = true;
    theSettings.showSourceEnergy = dlg.showSourceEnergy != 0;
    theSettings.siteToSource = dlg.siteToSource;
    theSettings.multicalcPrompt = dlg.multicalcPrompt != 0;
    theSettings.showEntireBDLFile = dlg.showEntireBDLFile != 0;
    if ((dlg.windowAreaAsPercent == 1) != theSettings.windowAreaAsPercent)
        refresh = true;
    theSettings.windowAreaAsPercent = dlg.windowAreaAsPercent == 1;
    theSettings.useCustomTemplate = dlg.useCustomTemplate != 0;
    theSettings.customTemplatePath = dlg.customTemplatePath;
    // Comes last, so that the view is drawn with the complete new settings; the note is told only
    // after the refresh that may produce it.
    if (refresh) {
        RefreshView();
        TellChange();
    }
}
