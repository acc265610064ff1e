// The window import with the large companion database: opening it in the list dialog, and
// importing all of its 5,000 windows with automatic numbering.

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
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

const std::string largeFile = std::string(DOMVIK_WINDOW_DB) + "/window-db-large.mdb";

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
    for (auto _ : state) {
        CV5DBList list;
        list.databasePath = largeFile;
        list.DoModal();
        state.counters["rows"] = static_cast<double>(list.grid.GetRowCount());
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
    state.counters["imported"] = static_cast<double>(view->grid.GetRowCount() - before);
    CPrompt::Install(previous);
}
BENCHMARK(BM_ImportAllWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    CAccessDatabase::ReaderSetup().program =
        std::filesystem::path(DOMVIK_BINARY_DIR) / "domvik-mdb-reader";
    return RunWidgetBenchmarks(argc, argv);
}
