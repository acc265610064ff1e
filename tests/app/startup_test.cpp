/*
 * Starts the global program object theApp against a temporary settings file and a copy of the
 * sample database, and checks what the start asks, shows and saves. StartFixture must exist before
 * the start, because InitInstance finds its settings through the registered file. Scripted answers
 * are queued before the call that raises the questions. The tests share theApp and its main frame,
 * so the fixture's destructor clears both for the next start. What a start or an exit saved is
 * checked by reading the settings file back from disk.
 */
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "house/input_view.h"
#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "resources/input_view_template.h"
#include "support/registered_settings.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include "resources/command_ids.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// A settings folder and a database file for one start of the program object theApp.
struct StartFixture {
    // The settings text is written before the database copy exists, so a test that needs the
    // copy's path in CurrentDb has to write the file a second time, as two tests below do.
    explicit StartFixture(const std::string& settings) {
        iniFile = work.WriteFile("config/KOVA/Settings/Domvik6.ini", settings);
        RegisterSettingsFile(iniFile);
        database = CopySampleDatabase(work, "house.db").string();
    }
    // theApp outlives the fixture, so the frame and the profile path have to go here. The body
    // runs before the members are destroyed, so the frame is gone before the folder object that
    // its files belong to.
    ~StartFixture() {
        theApp.DestroyMainFrame();
        theApp.SetProfileFile({});
    }
    // Reads the file anew at each call, so the same fixture can show the state after the start and
    // again after the exit.
    std::string Settings() const { return TempWorkplace::ReadFile(iniFile); }

    // Declared first and so destroyed last of the three members; the other two are paths inside
    // it.
    TempWorkplace work;
    std::filesystem::path iniFile;
    std::string database;
};

// Expected directly after the [Domvik] line, both after a start on an empty section and after the
// exit. The text is compared whole, so the order of the keys counts as much as their values.
constexpr const char* loadedSettings = "CurrencySymbol=$\nUseGTCModel=0\nWindowDataPath=\n"
                                       "ShowSourceEnergy=1\nSiteToSource=3.0000\n"
                                       "UseCustomTemplate=0\nCustomTemplatePath=\n"
                                       "StandardTemplatePath=data/DOMVIKTemplate.d2\n"
                                       "MulticalcPrompt=1\nShowEntireBDLFile=1\n"
                                       "DOE2Directory=\nUnitSystem=0\n";

// The recent-file items the File menu shows when it opens: text and whether enabled.
std::vector<std::pair<std::string, bool>> RecentFileItems(CMainFrame& frame) {
    // Relies on File being the first menu of the bar.
    QMenu* file = frame.menuBar()->actions().at(0)->menu();
    // Sends the signal Qt gives before a menu opens, without showing a menu, so that the items are
    // brought up to date before they are read.
    Q_EMIT file->aboutToShow();
    std::vector<std::pair<std::string, bool>> items;
    // Takes the four command numbers from ID_FILE_MRU_FILE1 on as consecutive.
    for (int id = ID_FILE_MRU_FILE1; id < ID_FILE_MRU_FILE1 + 4; ++id) {
        QAction* action = frame.CommandAction(id);
        // An action may exist for the command and yet be hidden or absent from the menu. Such
        // slots are skipped, so the result can hold fewer than four items.
        if (file->actions().contains(action) && action->isVisible())
            items.emplace_back(action->text().toStdString(), action->isEnabled());
    }
    return items;
}

using Items = std::vector<std::pair<std::string, bool>>;

// Another program that holds the whole database file until the first question is asked.
class ProgramHoldingTheFile : public ScriptedAnswerer {
public:
    // BEGIN EXCLUSIVE takes SQLite's lock at once instead of at the first write, so the file is
    // held as soon as the constructor returns.
    explicit ProgramHoldingTheFile(const std::string& database) {
        other.Open(database);
        other.Execute("BEGIN EXCLUSIVE");
    }
    using ScriptedAnswerer::MessageBox;
    // The lock is released before the scripted answer goes back, so a Retry finds the file free.
    // The transaction check lets a later question pass without a second ROLLBACK, which would
    // fail.
    int MessageBox(const MessageRequest& request) override {
        if (other.InTransaction())
            other.Execute("ROLLBACK");
        return ScriptedAnswerer::MessageBox(request);
    }

private:
    CDbConnection other;
};

} // namespace

TEST(StartUp, EmptySettingsSectionFillsItselfAndExitKeepsTheSavedKeys) {
    StartFixture f("[Domvik]\n");
    ScriptedAnswerer answers;
    // Two answers in the order they are needed: OK to the message, then the file to open.
    answers.Message(IDOK).File(f.database);
    ASSERT_TRUE(theApp.InitInstance());
    // At this point CurrentDb and the recent files are written as empty keys, although a database
    // has already been chosen; the choice is held in defaultDbPath until the exit.
    EXPECT_EQ(f.Settings(), std::string("[Domvik]\n") + loadedSettings +
                                "CurrentDb=\n[Recent File List]\nFile1=\nFile2=\nFile3=\n"
                                "File4=\n[Settings]\nPreviewPages=0\n");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Database not found. Press Ok to locate Database.");
    EXPECT_EQ(theApp.GetCurrentDbPath(), f.database);
    EXPECT_EQ(theApp.defaultDbPath, f.database);
    EXPECT_TRUE(theApp.mainFrame->isMaximized());
    EXPECT_EQ(theApp.mainFrame->windowTitle().toStdString(),
              "Domvik - House Library (" + f.database + ")");
    EXPECT_FALSE(theApp.mainFrame->IsDeveloper());
    // With no recent file the menu shows one disabled placeholder instead of nothing.
    EXPECT_EQ(RecentFileItems(*theApp.mainFrame), (Items{{"Recent File", false}}));

    theApp.DestroyMainFrame();
    theApp.ExitInstance();
    // The exit writes the chosen path to CurrentDb and drops the recent-file section, which has no
    // entry to keep.
    EXPECT_EQ(f.Settings(), std::string("[Domvik]\n") + loadedSettings + "CurrentDb=" + f.database +
                                "\n[Settings]\nPreviewPages=0\n");
}

TEST(StartUp, RecentFilesAndDeveloperModeComeFromTheSettingsFile) {
    StartFixture f("");
    // The settings file recorded in the registry.
    EXPECT_TRUE(theApp.LocateIniFile());
    EXPECT_EQ(theApp.ProfileFile(), f.iniFile);
    // Replaces the empty file, now that the path of the database copy is known. File2 is left out
    // on purpose to make a gap in the list.
    f.work.WriteFile("config/KOVA/Settings/Domvik6.ini",
                     "[Domvik]\ntheCoolest=fern\nCurrentDb=" + f.database +
                         "\n[Recent File List]\nFile1=a.db\nFile3=c.db\n[Settings]\n"
                         "PreviewPages=2\n");
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(theApp.mainFrame->IsDeveloper());
    // Entries keep their slots: the missing File2 reads as empty and c.db stays third. Slots run
    // from 1 to 4, and a number outside them throws.
    EXPECT_EQ(theApp.GetMRUEntry(1), "a.db");
    EXPECT_EQ(theApp.GetMRUEntry(2), "");
    EXPECT_EQ(theApp.GetMRUEntry(3), "c.db");
    EXPECT_EQ(theApp.GetMRUEntry(4), "");
    EXPECT_THROW(theApp.GetMRUEntry(0), std::invalid_argument);
    EXPECT_THROW(theApp.GetMRUEntry(5), std::invalid_argument);
    // The menu leaves out empty slots but does not renumber: c.db is the second item and still
    // carries 3. The ampersand marks the digit as the shortcut key.
    EXPECT_EQ(RecentFileItems(*theApp.mainFrame), (Items{{"&1 a.db", true}, {"&3 c.db", true}}));

    theApp.DestroyMainFrame();
    theApp.ExitInstance();
    const std::string settings = f.Settings();
    EXPECT_NE(settings.find("[Recent File List]\nFile1=a.db\nFile3=c.db\n"), std::string::npos);
    EXPECT_NE(settings.find("[Settings]\nPreviewPages=2\n"), std::string::npos);
    // The gap is kept by leaving the key out, not by writing an empty File2.
    EXPECT_EQ(settings.find("File2"), std::string::npos);
}

TEST(StartUp, DeveloperNamesMatchExactly) {
    // Case matters, so Fern is refused, while the trailing space in the sixth case does not
    // prevent a match.
    const std::pair<const char*, bool> cases[] = {
        {"tulip", true}, {"quillwort", true}, {"marbled", true}, {"fern", true},
        {"Fern", false}, {"fern ", true},     {"none", false},
    };
    for (const auto& [name, developer] : cases) {
        SCOPED_TRACE(name);
        StartFixture f(std::string("[Domvik]\ntheCoolest=") + name + "\n");
        ASSERT_TRUE(theApp.LocateIniFile());
        // A frame made on its own is enough here, without InitInstance, but the settings file must
        // have been located first.
        EXPECT_EQ(CMainFrame().IsDeveloper(), developer);
    }
}

TEST(StartUp, WithoutAUsableDatabaseTheProgramEndsWithCodeOne) {
    enum Way { CancelQuestion, CancelFileDialog, ChosenFileNotADatabase };
    for (const Way way : {CancelQuestion, CancelFileDialog, ChosenFileNotADatabase}) {
        SCOPED_TRACE(way);
        StartFixture f("[Domvik]\nCurrentDb=/nowhere/gone.db\n");
        // This file exists, so the third way gets past the file dialog and fails when the file is
        // opened.
        const std::string junk = f.work.WriteFile("junk.db", "not a database").string();
        ScriptedAnswerer answers;
        if (way == CancelQuestion)
            answers.Message(IDCANCEL).Message(IDOK);
        else if (way == CancelFileDialog)
            answers.Message(IDOK).File(std::nullopt).Message(IDOK);
        else
            answers.Message(IDOK).File(junk).Message(IDOK);
        // InitInstance does not return false in these cases but ends the process; here that end
        // arrives as a ProcessEnded exception carrying the exit code.
        ProcessEndCatcher catcher;
        try {
            theApp.InitInstance();
            ADD_FAILURE() << "start-up went on";
        } catch (const ProcessEnded& ended) {
            EXPECT_EQ(ended.code, 1);
        }
        // The path is part of the message because CurrentDb names one; with an empty CurrentDb the
        // first test gets the text without a path.
        EXPECT_EQ(answers.messages.front().text,
                  "Database /nowhere/gone.db not found. Press Ok to locate Database.");
        // Cancelling the question and cancelling the dialog end with the same message; a file that
        // cannot be opened is named instead.
        EXPECT_EQ(answers.messages.back().text, way == ChosenFileNotADatabase
                                                    ? "Unable to open Database " + junk
                                                    : "Domvik Database not selected");
        if (way == CancelFileDialog) {
            EXPECT_EQ(answers.files.at(0).initialPath, "/nowhere/gone.db");
        }
    }
}

// Another program holds the database as the program starts: the start waits for it as every
// action does, then asks whether to wait on. Retry, once the program has let go, shows the first
// house on a form that works; Cancel ends the start. No empty form is ever shown.
TEST(StartUp, ADatabaseHeldByAnotherProgramIsWaitedForOrTheStartEnds) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "Retry" : "Cancel");
        StartFixture f("");
        f.work.WriteFile("config/KOVA/Settings/Domvik6.ini",
                         "[Domvik]\nCurrentDb=" + f.database + "\n");
        // Limits the wait to 300 milliseconds, so that the question comes soon in both rounds.
        const CDbBusyWait::Scope shortWait(
            {.limit = std::chrono::milliseconds(300), .serveInput = false, .giveUp = {}});
        // Takes the lock on construction, so it must come before InitInstance. It is declared
        // after the fixture and so closes its connection before the fixture goes.
        ProgramHoldingTheFile answers(f.database);
        answers.Message(retry ? IDRETRY : IDCANCEL);
        // Cancel makes InitInstance return false here, unlike a missing database, which ends the
        // process.
        EXPECT_EQ(theApp.InitInstance(), retry);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text,
                  "The database " + f.database +
                      " cannot be opened: the database is locked by another program.\n\nRetry "
                      "waits for the database again; Cancel ends the program.");
        EXPECT_EQ(answers.messages[0].buttons, MsgButtons::RetryCancel);
        if (!retry)
            continue;
        auto* form = dynamic_cast<CInputView*>(theApp.mainFrame->ActiveView());
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->viewDb.IsOpen());
        EXPECT_EQ(theApp.defaultDbPath, f.database);
        EXPECT_GT(form->Control<QComboBox>(IDC_HOUSE_ID_LIST)->count(), 0);
        EXPECT_FALSE(form->Control<QLineEdit>(IDC_HOUSE_NAME)->text().isEmpty());
        EXPECT_FALSE(form->Control<QLineEdit>(IDC_FLOOR_AREA)->text().isEmpty());
    }
}
