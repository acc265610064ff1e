#include "house/input_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/res_string.h"
#include "platform/process_exit.h"
#include "platform/prompt.h"
#include "resources/view_forms.h"

#include <filesystem>

CInputView::CInputView() : CBaseView(inputViewForm) {
}

void CInputView::OnInitialUpdate() {
    CMainFrame& frame = *theApp.mainFrame;
    viewDb.Close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(frame.currentDb, error)) {
        const std::string question =
            std::string(LoadResString(148)) + " " + frame.currentDb + " " + LoadResString(149);
        std::optional<std::filesystem::path> chosen;
        if (CPrompt::AppMessageBox(question, MsgButtons::OKCancel) == IDOK)
            chosen = CPrompt::OpenFile({.caption = "",
                                        .initialPath = frame.currentDb,
                                        .defaultExtension = "db",
                                        .filters = {{"Domvik Database (*.db)", "*.db"}}});
        if (!chosen) {
            CPrompt::AppMessageBox("Domvik Database not selected");
            EndProcess(1);
        }
        frame.currentDb = chosen->string();
    }
    try {
        viewDb.Open(frame.currentDb);
    } catch (const std::exception&) {
        CPrompt::AppMessageBox(std::string(LoadResString(147)) + " " + frame.currentDb);
        EndProcess(1);
    }
    theApp.defaultDbPath = frame.currentDb;
    recordModified = false;
    frame.SetLibraryTitle("House Library");
}
