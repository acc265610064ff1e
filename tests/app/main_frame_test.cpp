/*
 * These tests run CMainFrame against a temporary settings file and check the database path it
 * keeps, its panes, menus and tool bar, the routing of commands and the showing of views.
 * Constructing a frame reads CurrentDb and destroying it writes the value back, so the tests
 * control a frame's lifetime to play start and exit. Commands go to the shown view first and then
 * on to the frame and the application. The profile file, unit system, splash switch and current
 * folder belong to the whole process, so whatever a test changes is put back.
 */
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/splash_wnd.h"
#include "platform/db_connection.h"
#include "resources/command_ids.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A settings file in force for theApp while the test runs.
struct MainFrameFixture : ::testing::Test {
    TempWorkplace work;
    // Depends on work being initialised first, and is itself ready before the constructor body
    // hands it to theApp.
    std::filesystem::path iniFile = work.WriteFile("Domvik6.ini", "[Domvik]\n");
    // unitSystem is a global that a test changes; the destructor restores this copy for the tests
    // that follow.
    int savedUnitSystem = unitSystem;

    MainFrameFixture() { theApp.SetProfileFile(iniFile); }
    ~MainFrameFixture() override {
        // The destructor body runs before the members are destroyed, so theApp lets go of the
        // settings file while its folder still exists.
        theApp.SetProfileFile({});
        unitSystem = savedUnitSystem;
    }
    std::string Settings() const { return TempWorkplace::ReadFile(iniFile); }
    void WriteSettings(const std::string& text) const { work.WriteFile("Domvik6.ini", text); }
};

using MainFrame = MainFrameFixture;

// The title must include the mnemonic mark, as in "&File". The result is null when no entry has
// that text.
QMenu* FindMenu(CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// A view that takes part in command routing.
class RoutedView : public QWidget, public CCommandTarget {
public:
    RoutedView() {
        commands.On(ID_APP_ABOUT, [this] { ++aboutCount; });
        commands.On(ID_FILE_NEW, [this] { ++newCount; });
        // The command has a handler, but its update function disables it. This separates a command
        // that is refused from one that nobody handles.
        commands.On(
            ID_RECORD_NEXT, [] {}, [](CCmdUI& ui) { ui.Enable(false); });
    }
    const CCommandMap& CommandMap() const override { return commands; }

    CCommandMap commands;
    int aboutCount = 0;
    int newCount = 0;
};

} // namespace

TEST_F(MainFrame, CurrentDbAbsentIsWrittenEmptyAndAChangeIsKept) {
    // Held by pointer so that the test decides when the frame is destroyed, since that is when a
    // changed path reaches the file.
    auto frame = std::make_unique<CMainFrame>();
    EXPECT_EQ(frame->currentDb, "");
    EXPECT_EQ(Settings(), "[Domvik]\nCurrentDb=\n");
    frame->SetLibraryTitle("House Library");
    // The brackets stay in the title even when the path is empty.
    EXPECT_EQ(frame->windowTitle().toStdString(), "Domvik - House Library ()");

    frame->currentDb = (work / "other.db").string();
    frame.reset();
    EXPECT_EQ(Settings(), "[Domvik]\nCurrentDb=" + (work / "other.db").string() + "\n");

    // A missing file keeps its path, so that the house form can name it.
    frame = std::make_unique<CMainFrame>();
    EXPECT_EQ(frame->currentDb, (work / "other.db").string());
    frame->SetLibraryTitle("Window Library");
    EXPECT_EQ(frame->windowTitle().toStdString(),
              "Domvik - Window Library (" + (work / "other.db").string() + ")");
}

TEST_F(MainFrame, RefusedDatabaseIsNotUsed) {
    const auto good = CopySampleDatabase(work);
    const auto bad = work / "empty.db";
    // Leaves a file that opens but has no DomVik content. The temporary connection is destroyed at
    // the end of the statement, before the frame looks at the file.
    CDbConnection().Open(bad.string(), true);
    ScriptedAnswerer answers;
    answers.Message(IDOK);
    WriteSettings("[Domvik]\nCurrentDb=" + bad.string() + "\n");
    // The frame lives only for this statement, so its own writing on exit is over before the
    // settings are replaced below.
    EXPECT_EQ(CMainFrame().currentDb, "") << "the house form asks for another file";
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "File does not appear to be a DomVik database.");

    WriteSettings("[Domvik]\nCurrentDb=" + good.string() + "\n");
    EXPECT_EQ(CMainFrame().currentDb, good.string());
    // Still the one message from the refused file: the good database is accepted silently.
    EXPECT_EQ(answers.messages.size(), 1u);
}

// A database another program holds locked at start is not forgotten: its path is kept and
// written back on exit.
// The frame says nothing of the lock: the start-up asks whether to wait on.
TEST_F(MainFrame, ALockedDatabaseKeepsItsPath) {
    const auto locked = CopySampleDatabase(work);
    CDbConnection other;
    other.Open(locked.string());
    // The transaction is left open, so the lock lasts until other is destroyed at the end of the
    // test. Both the frame's start and its exit therefore happen while the database is locked.
    other.Execute("BEGIN EXCLUSIVE");
    ScriptedAnswerer answers;
    WriteSettings("[Domvik]\nCurrentDb=" + locked.string() + "\n");
    auto frame = std::make_unique<CMainFrame>();
    EXPECT_EQ(frame->currentDb, locked.string());
    EXPECT_TRUE(theApp.DatabaseWasLocked());
    // No answer is queued, as the frame must not ask anything here.
    EXPECT_TRUE(answers.messages.empty());
    frame.reset();
    EXPECT_EQ(Settings(), "[Domvik]\nCurrentDb=" + locked.string() + "\n");
}

TEST_F(MainFrame, StatusBarShowsTheUnitSystem) {
    // Set before the frame exists, because its panes take their first texts during construction.
    // The value 1 reads SI and 0 reads IP.
    unitSystem = 1;
    CMainFrame frame;
    const char* const texts[] = {"For Help, press F1", "SI", "CAP", "NUM", "SCRL"};
    for (int pane = 0; pane < 5; ++pane)
        EXPECT_EQ(frame.StatusPane(pane)->text().toStdString(), texts[pane]) << pane;
    unitSystem = 0;
    frame.UpdateUnitsPane();
    EXPECT_EQ(frame.StatusPane(1)->text(), "IP");
}

TEST_F(MainFrame, CommandsWithoutAHandlerAreDisabled) {
    CMainFrame frame;
    QMenu* file = FindMenu(frame, "&File");
    QMenu* view = FindMenu(frame, "&View");
    QMenu* window = FindMenu(frame, "&Window");
    ASSERT_TRUE(file && view && window && FindMenu(frame, "&Help"));
    // Menu entries get their state when their menu is about to open; sending the signal by hand
    // does this without putting a menu on the screen.
    for (QMenu* menu : {file, view, window})
        Q_EMIT menu->aboutToShow();
    // No view is shown, so the enabled entries are those the frame or the application handles by
    // itself.
    const std::pair<int, bool> cases[] = {
        {ID_FILE_PRINT, false},     {ID_FILE_PRINT_SETUP, false}, {ID_FILE_PRINT_PREVIEW, false},
        {ID_WINDOW_CASCADE, false}, {ID_WINDOW_TILE_HORZ, false}, {ID_WINDOW_ARRANGE, false},
        {ID_FILE_CLOSE, true},      {ID_APP_EXIT, true},          {ID_VIEW_TOOLBAR, true},
        {ID_VIEW_STATUS_BAR, true},
    };
    for (const auto& [id, enabled] : cases)
        EXPECT_EQ(frame.CommandAction(id)->isEnabled(), enabled) << id;

    QAction* toolbar = frame.CommandAction(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_TRUE(frame.ToolBar()->isHidden());
    // The check mark is brought up to date as on a new opening of the menu, and must then agree
    // with the hidden tool bar.
    Q_EMIT view->aboutToShow();
    EXPECT_FALSE(toolbar->isChecked());
}

TEST_F(MainFrame, ToolBarButtonsAndKeys) {
    CMainFrame frame;
    std::vector<int> buttons;
    // Separators are noted as 0 and buttons by the command ID in their data, so one comparison
    // covers both order and grouping.
    for (QAction* action : frame.ToolBar()->actions())
        buttons.push_back(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(buttons,
              (std::vector<int>{ID_FILE_OPEN, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                                ID_RECORD_FIRST, ID_RECORD_PREV, ID_RECORD_NEXT, ID_RECORD_LAST, 0,
                                ID_APP_ABOUT, ID_CALCULATE_RESULTS, ID_CALCULATE_BY_ORIENTATION}));
    EXPECT_EQ(frame.CommandAction(ID_FILE_OPEN)->toolTip(), "Open");
    // Both calculation buttons tell what they do, in the status bar and as a tool tip.
    for (const int id : {ID_CALCULATE_RESULTS, ID_CALCULATE_BY_ORIENTATION}) {
        EXPECT_FALSE(frame.CommandAction(id)->statusTip().isEmpty()) << id;
        EXPECT_FALSE(frame.CommandAction(id)->toolTip().isEmpty()) << id;
    }
    EXPECT_EQ(frame.CommandAction(ID_CALCULATE_RESULTS)->statusTip(), "Calculate Results");
    // Buttons have no opening menu to refresh them, so the router is asked to update all commands.
    // About is handled without a view; the calculation is not.
    frame.Router().UpdateAll();
    EXPECT_TRUE(frame.CommandAction(ID_APP_ABOUT)->isEnabled());
    EXPECT_FALSE(frame.CommandAction(ID_CALCULATE_RESULTS)->isEnabled());

    const auto copyKeys = frame.CommandAction(ID_EDIT_COPY)->shortcuts();
    EXPECT_TRUE(copyKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_C)));
    EXPECT_TRUE(copyKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    EXPECT_EQ(frame.CommandAction(ID_FILE_NEW)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Route() tells by its result whether a handler ran. Printing has none, so the key has no
    // effect.
    EXPECT_FALSE(frame.Router().Route(ID_FILE_PRINT)) << "Ctrl+P does nothing";
}

TEST_F(MainFrame, TheShownViewHandlesCommandsFirst) {
    CMainFrame frame;
    auto* view = new RoutedView;
    frame.ShowView(view);
    // The view's handler takes the command and it goes no further: the counter rises and no About
    // box needs an answer.
    frame.CommandAction(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(view->aboutCount, 1);
    frame.Router().Update(frame.CommandAction(ID_RECORD_NEXT));
    // Disabled by the view's own update function, although a handler is present. Route() consults
    // that state too and refuses to run the empty handler.
    EXPECT_FALSE(frame.CommandAction(ID_RECORD_NEXT)->isEnabled());
    EXPECT_FALSE(frame.Router().Route(ID_RECORD_NEXT)) << "a disabled command does not run";

    // Another view that handles nothing: the application shows the About box.
    frame.ShowView(new QWidget);
    ScriptedAnswerer answers;
    answers.Press(IDOK);
    frame.CommandAction(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(answers.dialogTitles, std::vector<std::string>{"About DomVik"});
    // The earlier view must still exist after another was shown, since its counter is read here;
    // it no longer receives commands.
    EXPECT_EQ(view->aboutCount, 1);
    frame.Router().Update(frame.CommandAction(ID_RECORD_NEXT));
    // Disabled for another reason than before: the new view has no handler for the command, and
    // nobody else has one.
    EXPECT_FALSE(frame.CommandAction(ID_RECORD_NEXT)->isEnabled());
}

TEST_F(MainFrame, AFormLargerThanTheFrameScrollsAndOnlyTheShownViewSetsTheLeastSize) {
    CMainFrame frame;
    auto* form = new QWidget;
    form->setMinimumSize(1300, 900);
    auto* list = new QWidget;
    list->setMinimumSize(200, 150);
    frame.ShowView(form);
    // The order matters: the large form is shown first and then replaced, so a minimum size left
    // behind by it would show up in the hints below.
    frame.ShowView(list);
    // The large form, hidden, does not hold the frame at its size.
    EXPECT_LT(frame.minimumSizeHint().width(), 640);
    EXPECT_LT(frame.minimumSizeHint().height(), 480);

    frame.resize(800, 600);
    frame.show();
    // Layout and resizing are finished by pending events, so sizes are read only after these have
    // run.
    QApplication::processEvents();
    EXPECT_EQ(list->width(), 800) << "a small view fills the pane";

    frame.ShowView(form);
    QApplication::processEvents();
    EXPECT_LT(frame.minimumSizeHint().height(), 480) << "the frame still shrinks";
    // The form's minimum of 1300 by 900 exceeds the 800 by 600 frame in both directions, which is
    // why both scroll bars must appear.
    EXPECT_EQ(form->size(), QSize(1300, 900)) << "the form keeps its size and scrolls";
    auto* pane = frame.findChild<QScrollArea*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(pane->verticalScrollBar()->isVisible());
    EXPECT_EQ(pane->focusPolicy(), Qt::NoFocus) << "Tab never stops on the pane itself";
}

TEST_F(MainFrame, CreationShowsTheSplashWindow) {
    const auto previousFolder = std::filesystem::current_path();
    // The splash picture is looked up in the current folder, so the test moves to its temporary
    // one and returns at the end.
    std::filesystem::current_path(work.Dir());
    QImage(40, 30, QImage::Format_RGB32).save("splash3.bmp", "BMP");
    // Must come before the frame is made, because creating the frame is what shows the splash
    // window.
    CSplashWnd::EnableSplashScreen(true);
    {
        CMainFrame frame;
        auto* view = new RoutedView;
        frame.ShowView(view);
        frame.show();
        frame.activateWindow();
        // Activation is granted by the window system later, and shortcuts work only in an active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        ASSERT_TRUE(CSplashWnd::Instance());
        EXPECT_EQ(CSplashWnd::Instance()->parentWidget(), &frame);
        // The key press that hides the splash window runs no command.
        QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
        EXPECT_FALSE(CSplashWnd::Instance());
        EXPECT_EQ(view->newCount, 0);
        // Once the splash window is gone the frame has to become active again; without this wait
        // the second key press could be lost.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &frame; }));
        QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(view->newCount, 1);
    }
    // The frame's scope has closed by now, and later tests create their frames without a splash
    // window.
    CSplashWnd::EnableSplashScreen(false);
    std::filesystem::current_path(previousFolder);
}
