#include "app/domvik_doc.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "platform/db_exception.h"
#include "platform/prompt.h"
#include "resources/command_ids.h"
#include "views/base_view.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace {

FileRequest DatabaseFileRequest(const std::string& currentDb) {
    return {.caption = "",
            .initialPath = currentDb,
            .defaultExtension = "db",
            .filters = {{"Database files (*.db)", "*.db"}, {"All Files (*.*)", "*.*"}},
            .confirmOverwrite = true};
}

// The partial copy of a save and its journal, removed unless the copy was completed.
class CPartialCopy {
public:
    explicit CPartialCopy(std::filesystem::path file) : file(std::move(file)) { Remove(); }
    ~CPartialCopy() {
        if (!kept)
            Remove();
    }
    CPartialCopy(const CPartialCopy&) = delete;
    CPartialCopy& operator=(const CPartialCopy&) = delete;

    const std::filesystem::path& File() const { return file; }
    // Renames the completed copy over the target; raises filesystem_error with the cause.
    void MoveTo(const std::filesystem::path& target) {
        std::filesystem::rename(file, target);
        kept = true;
    }

private:
    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(file.string() + "-journal", ignored);
    }

    std::filesystem::path file;
    bool kept = false;
};

// Copies the open database file with SQLite's online backup, so that a copy taken while
// connections are open is consistent. The copy is written beside the target and renamed over it
// at the end, so a failure leaves any earlier file of that name as it was, and no partial copy.
// Raises CDbException or std::filesystem::filesystem_error with the cause.
void CopyDatabase(const std::string& source, const std::filesystem::path& target) {
    CDbConnection ownSource;
    CDbConnection* from = &theApp.sharedDb;
    if (!theApp.sharedDb.IsOpen() || theApp.sharedDb.Path() != source) {
        ownSource.Open(source);
        from = &ownSource;
    }
    CPartialCopy partial(target.string() + ".partial");
    {
        CDbConnection to;
        to.Open(partial.File().string(), true);
        const std::unique_ptr<sqlite3_backup, int (*)(sqlite3_backup*)> backup(
            sqlite3_backup_init(to.Handle(), "main", from->Handle(), "main"),
            sqlite3_backup_finish);
        const int rc =
            backup ? sqlite3_backup_step(backup.get(), -1) : sqlite3_errcode(to.Handle());
        if (rc != SQLITE_DONE)
            throw CDbException(EngineFailureText(to.Handle(), rc), rc);
    }
    partial.MoveTo(target);
}

} // namespace

CDomvikDoc::CDomvikDoc() {
    commands.On(ID_FILE_OPEN, [this] { OnFileOpen(); });
    commands.On(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    for (int index = 1; index <= 4; ++index)
        commands.On(ID_FILE_MRU_FILE1 + index - 1, [this, index] { OnFileMruFile(index); });
}

CDomvikDoc::~CDomvikDoc() {
    const std::vector<CBaseView*> attached = views;
    for (CBaseView* view : attached)
        view->SetDocument(nullptr);
}

void CDomvikDoc::AddView(CBaseView* view) {
    views.push_back(view);
}

void CDomvikDoc::RemoveView(CBaseView* view) {
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

void CDomvikDoc::OnFileOpen() {
    CMainFrame* frame = theApp.mainFrame;
    if (!frame)
        return;
    const auto chosen = CPrompt::OpenFile(DatabaseFileRequest(frame->currentDb));
    if (!chosen)
        return;
    SwitchDatabase(chosen->string());
}

void CDomvikDoc::OnFileSaveAs() {
    CMainFrame* frame = theApp.mainFrame;
    if (!frame)
        return;
    const auto chosen = CPrompt::SaveFile(DatabaseFileRequest(frame->currentDb));
    if (!chosen || chosen->string() == frame->currentDb)
        return;
    // Unsaved edits go into the file before it is copied, so the copy holds them too.
    if (!SaveViews())
        return;
    try {
        CopyDatabase(frame->currentDb, *chosen);
    } catch (const std::exception& error) {
        CPrompt::AppMessageBox("Unable to save the database as " + chosen->string() + ": " +
                               error.what());
        return;
    }
    // The views' questions were asked before the copy: the switch asks none again.
    SwitchDatabase(chosen->string(), true);
}

void CDomvikDoc::OnFileMruFile(int index) {
    const std::string path = theApp.GetMRUEntry(index);
    if (!theApp.mainFrame || path.empty())
        return;
    SwitchDatabase(path);
}

bool CDomvikDoc::SaveViews() {
    for (CBaseView* view : views)
        if (view->viewDb.IsOpen() && !view->SaveIfModified())
            return false;
    return true;
}

void CDomvikDoc::SwitchDatabase(std::string newPath) {
    SwitchDatabase(std::move(newPath), false);
}

void CDomvikDoc::SwitchDatabase(std::string newPath, bool viewsAsked) {
    CMainFrame& frame = *theApp.mainFrame;
    if (frame.IsBatchRunning())
        return;
    theApp.AddToRecentFileList(frame.currentDb);
    if (newPath == frame.currentDb || (!viewsAsked && !SaveViews()))
        return;
    if (!theApp.CheckDatabase(newPath)) {
        if (!theApp.sharedDb.IsOpen() && !frame.currentDb.empty())
            theApp.sharedDb.Open(frame.currentDb);
        return;
    }
    theApp.sharedDb.Close();
    theApp.sharedDb.Open(newPath);
    frame.currentDb = newPath;
    const std::vector<CBaseView*> attached = views;
    for (CBaseView* view : attached) {
        if (!view->viewDb.IsOpen())
            continue;
        view->viewDb.Close();
        view->OnInitialUpdate();
    }
}
