// The window import with the large companion database: opening it in the list dialog, and
// importing all of its windows with automatic numbering. Each fails when it lists or imports
// fewer windows than the file holds (a missing file among the causes).

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "bench_temp_folder.h"
#include "grid/control/ug_cell_selection.h"
#include "libraries/import_dlg.h"
#include "libraries/v5_db_list.h"
#include "libraries/windows_view.h"
#include "offscreen_benchmark_main.h"
#include "platform/access_database.h"
#include "platform/prompt.h"
#include "resources/get_new_record_id_template.h"
#include "resources/window_import_templates.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

const std::string largeFile = std::string(DOMVIK_WINDOW_DB) + "/window-db-large.mdb";
// The windows of the large file, one row each in its expected table after the heading line.
long LargeFileWindows() {
    std::ifstream expected(std::string(DOMVIK_WINDOW_DB) +
                           "/expected/window-db-large.mdb.window.tsv");
    long lines = 0;
    for (std::string line; std::getline(expected, line);)
        ++lines;
    return lines > 0 ? lines - 1 : 0;
}

// Answers the import's dialogs as a user importing every window from ID 10001 on would.
class ImportAnswerer : public CPromptAnswerer {
public:
    int MessageBox(const MessageRequest&) override { return IDOK; }
    std::optional<std::filesystem::path> OpenFile(const FileRequest&) override { return {}; }
    std::optional<std::filesystem::path> SaveFile(const FileRequest&) override { return {}; }
    int Dialog(QDialog& dialog) override {
        if (auto* import = dynamic_cast<CImportDlg*>(&dialog)) {
            import->Control<QLineEdit>(IDC_IMPORT_DATABASE)->setText(largeFile.c_str());
            import->Control<QAbstractButton>(IDOK)->click();
        } else if (auto* list = dynamic_cast<CV5DBList*>(&dialog)) {
            // Shown as its modal run shows it: the list reads its file once it is on screen.
            list->setWindowModality(Qt::ApplicationModal);
            list->show();
            QCoreApplication::sendPostedEvents(list);
            list->grid.GetSelection()->StartBlock(0, 0);
            list->grid.GetSelection()->ExtendBlock(7, list->grid.GetRowCount() - 1);
            list->Control<QAbstractButton>(selectAll ? IDOK : IDCANCEL)->click();
        } else if (auto* id = dynamic_cast<CGetNewRecordID*>(&dialog)) {
            id->Control<QLineEdit>(IDC_NEW_RECORD_ID)->setText("10001");
            id->Control<QAbstractButton>(IDOK)->click();
        }
        return dialog.result();
    }
    bool selectAll = true;
};

// A main frame on a copy of the built sample database, in a private folder.
struct Workplace {
    const CBenchTempFolder folder;
    std::unique_ptr<CMainFrame> frame;

    Workplace() {
        const std::filesystem::path db = folder.Path() / "Domvik.db";
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   db);
        std::ofstream(folder.Path() / "Domvik6.ini")
            << "[Domvik]\nCurrentDb=" << db.string() << "\n";
        theApp.SetProfileFile(folder.Path() / "Domvik6.ini");
        theApp.defaultDbPath = db.string();
        frame = std::make_unique<CMainFrame>();
        theApp.mainFrame = frame.get();
    }
    ~Workplace() {
        theApp.mainFrame = nullptr;
        frame.reset();
        theApp.sharedDb.Close();
    }
};

void BM_ListLargeDatabase(benchmark::State& state) {
    ImportAnswerer answerer;
    answerer.selectAll = false;
    CPromptAnswerer* previous = CPrompt::Install(&answerer);
    const long windows = LargeFileWindows();
    for (auto _ : state) {
        CV5DBList list;
        list.databasePath = largeFile;
        list.DoModal();
        state.counters["rows"] = static_cast<double>(list.grid.GetRowCount());
        if (windows == 0 || list.grid.GetRowCount() != windows) {
            state.SkipWithError(("listed " + std::to_string(list.grid.GetRowCount()) + " of " +
                                 std::to_string(windows) + " windows of " + largeFile)
                                    .c_str());
            break;
        }
    }
    CPrompt::Install(previous);
}
BENCHMARK(BM_ListLargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportAllWindows(benchmark::State& state) {
    ImportAnswerer answerer;
    CPromptAnswerer* previous = CPrompt::Install(&answerer);
    Workplace work;
    work.frame->ShowWindowLibrary({});
    auto* view = dynamic_cast<CWindowsView*>(work.frame->ActiveView());
    const long before = view->grid.GetRowCount();
    for (auto _ : state)
        view->OnButtonImport();
    const long imported = view->grid.GetRowCount() - before;
    state.counters["imported"] = static_cast<double>(imported);
    const long windows = LargeFileWindows();
    if (windows == 0 || imported != windows)
        state.SkipWithError(("imported " + std::to_string(imported) + " of " +
                             std::to_string(windows) + " windows of " + largeFile)
                                .c_str());
    CPrompt::Install(previous);
}
BENCHMARK(BM_ImportAllWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    CAccessDatabase::ReaderSetup().program =
        std::filesystem::path(DOMVIK_BINARY_DIR) / "domvik-mdb-reader";
    return RunWidgetBenchmarks(argc, argv);
}
