// Two saves as the user makes them, on a copy of the sample database in a main frame started as
// the program starts it: the house form renamed and saved (its house row, window rows and result
// rows written in one transaction, then the house read back and shown again), and an electric
// rate renamed and saved in its detail view. Each iteration types another name and saves with
// the Save Record command; the events the save left queued are served outside the time. No
// question may be asked on the way: a message box or dialog stops the benchmark with an error.
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "bench_temp_folder.h"
#include "house/input_view.h"
#include "libraries/rates_detail_view.h"
#include "libraries/rates_view.h"
#include "offscreen_benchmark_main.h"
#include "platform/prompt.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "resources/view_forms.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// Answers every question with OK or Yes, so that none waits for a user, and counts them: a save
// that asks something is not the save being timed.
class CCountingAnswerer : public CPromptAnswerer {
public:
    CCountingAnswerer() : previous(CPrompt::Install(this)) {}
    ~CCountingAnswerer() override { CPrompt::Install(previous); }
    CCountingAnswerer(const CCountingAnswerer&) = delete;
    CCountingAnswerer& operator=(const CCountingAnswerer&) = delete;

    int MessageBox(const MessageRequest& request) override {
        ++asked;
        return request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel
                   ? IDYES
                   : IDOK;
    }
    std::optional<std::filesystem::path> OpenFile(const FileRequest&) override {
        ++asked;
        return std::nullopt;
    }
    std::optional<std::filesystem::path> SaveFile(const FileRequest&) override {
        ++asked;
        return std::nullopt;
    }
    int Dialog(QDialog&) override {
        ++asked;
        return IDOK;
    }

    int asked = 0;

private:
    CPromptAnswerer* previous;
};

// A main frame on a private copy of the built sample database, started as the program starts
// it: the house form shown first, then the frame shown and its views set up.
class CFrameOnSampleDatabase {
public:
    CFrameOnSampleDatabase() {
        const std::filesystem::path db = folder.Path() / "Domvik.db";
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   db);
        const std::filesystem::path ini = folder.Path() / "Domvik6.ini";
        std::ofstream(ini) << "[Domvik]\nCurrentDb=" << db.string() << "\n";
        theApp.SetProfileFile(ini);
        unitSystem = 0; // IP, as a first start reads it from the settings file
        frame = std::make_unique<CMainFrame>();
        theApp.mainFrame = frame.get();
        auto* form = new CInputView;
        frame->ShowView(form);
        form->OnInitialUpdate();
        frame->resize(1280, 900);
        frame->show();
        frame->InitViews();
        ServeEvents();
    }
    ~CFrameOnSampleDatabase() {
        theApp.mainFrame = nullptr;
        frame.reset();
        ServeEvents();
        // The file goes with the folder; the connection on it goes first.
        theApp.sharedDb.Close();
        theApp.SetProfileFile({});
        unitSystem = savedUnitSystem;
    }
    CFrameOnSampleDatabase(const CFrameOnSampleDatabase&) = delete;
    CFrameOnSampleDatabase& operator=(const CFrameOnSampleDatabase&) = delete;

    template <class View> View* Active() const { return dynamic_cast<View*>(frame->ActiveView()); }

    static void ServeEvents() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    const CBenchTempFolder folder;
    const int savedUnitSystem = unitSystem;
    CCountingAnswerer answers;
    std::unique_ptr<CMainFrame> frame;
};

// Each iteration types a new name into the view's name edit, saves with the Save Record command
// and checks that the record was saved and the name shown again as stored. Type sets the edit's
// text as typing does, so that the view marks the record modified.
template <class View, class Type>
void RenameAndSave(benchmark::State& state, CFrameOnSampleDatabase& frame, View* view, int nameId,
                   const std::string& namePrefix, Type type) {
    if (!view) {
        state.SkipWithError("the view did not open");
        return;
    }
    auto* edit = view->template Control<QLineEdit>(nameId);
    long renames = 0;
    for (auto _ : state) {
        const QString name = QString::fromStdString(namePrefix + std::to_string(++renames));
        type(*edit, name);
        if (!view->recordModified) {
            state.SkipWithError("the typed name did not mark the record modified");
            break;
        }
        if (!frame.frame->Router().Route(ID_SAVE_RECORD)) {
            state.SkipWithError("Save Record was not handled");
            break;
        }
        if (view->recordModified || edit->text() != name) {
            state.SkipWithError("the record was not saved");
            break;
        }
        state.PauseTiming();
        CFrameOnSampleDatabase::ServeEvents();
        state.ResumeTiming();
    }
    if (frame.answers.asked != 0)
        state.SkipWithError("the program asked a question");
}

// House 1 opened from the house list, as a double-click on its row opens it.
void BM_SaveHouseForm(benchmark::State& state) {
    CFrameOnSampleDatabase frame;
    frame.frame->ShowHouseLibrary("1", 0);
    frame.frame->ShowHouseForm("1", 0, 0, "");
    CFrameOnSampleDatabase::ServeEvents();
    RenameAndSave(state, frame, frame.Active<CInputView>(), IDC_HOUSE_NAME, "Renamed house ",
                  [](QLineEdit& edit, const QString& name) { edit.setText(name); });
}

// Rate 3 opened from the electric rate list with its Detailed View button. The view marks a
// record modified on edits the user makes, not on a text set by the program, so the name is
// put in as typed text over the selected old one.
void BM_SaveRateDetail(benchmark::State& state) {
    CFrameOnSampleDatabase frame;
    frame.frame->ShowElectricRateLibrary("3");
    if (auto* list = frame.Active<CRatesView>())
        list->OnButtonDetailedView();
    CFrameOnSampleDatabase::ServeEvents();
    auto* view = frame.Active<CRatesDetailView>();
    if (view && view->idText != "3") {
        state.SkipWithError("the detail view shows another rate");
        return;
    }
    RenameAndSave(state, frame, view, IDC_RATE_NAME, "Renamed rate ",
                  [](QLineEdit& edit, const QString& name) {
                      edit.selectAll();
                      edit.insert(name);
                  });
}

BENCHMARK(BM_SaveHouseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRateDetail)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
