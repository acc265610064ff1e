/*
 * Builds the main window around a stack of views and decides when it may close. The constructor
 * reads the settings and checks the database before OnCreate maps the commands and builds the
 * menus, tool bar and status bar, which all take their actions from the one router. The close
 * commands, the end of a batch and an outside end request all go through closeEvent, which puts
 * the close off while work is running and then lets the active view save. The database path is
 * read at construction and stored again at destruction.
 */
#include "app/main_frame.h"

#include "app/about_dlg.h"
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/menu_mnemonics.h"
#include "app/splash_wnd.h"
#include "app/units.h"
#include "app/view_stack.h"
#include "platform/db_error_guard.h"
#include "platform/owner_activation.h"
#include "platform/settled_check.h"
#include "resources/main_menu.h"
#include "resources/program_images.h"
#include "resources/string_table.h"
#include "views/base_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <iterator>

namespace {

constexpr const char* settingsSection = "Domvik";
constexpr int toolBarWindowId = 0xE800;
constexpr int statusBarWindowId = 0xE801;
constexpr unsigned idleMessageId = 57345;
constexpr unsigned unitsPaneWidthId = 157;
constexpr unsigned keyIndicatorIds[] = {59137, 59138, 59139};
constexpr int recentFileCount = 4;

std::string StringResource(unsigned id) {
    const char* text = FindStringResource(id);
    // An unknown id gives empty text, since a std::string must not be built from null.
    return text ? text : "";
}

// The prompt of a command: the status-bar text, then after a line break the tool tip.
std::pair<QString, QString> CommandPrompt(int id) {
    const QString prompt = QString::fromStdString(StringResource(static_cast<unsigned>(id)));
    // "Opens a file\nOpen" gives the status text "Opens a file" and the tool tip "Open"; without a
    // line break the tool tip is empty and CreateToolBar sets none.
    const auto lineBreak = prompt.indexOf('\n');
    if (lineBreak < 0)
        return {prompt, QString()};
    return {prompt.left(lineBreak), prompt.mid(lineBreak + 1)};
}

// Shows the status-bar texts of the commands in the message pane, the idle text otherwise.
class CStatusTipFilter : public QObject {
public:
    // The pane is also the filter's parent, so the filter is deleted with the label it writes to.
    explicit CStatusTipFilter(QLabel* pane) : QObject(pane), pane(pane) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::StatusTip)
            return false;
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        pane->setText(tip.isEmpty() ? QString::fromStdString(StringResource(idleMessageId)) : tip);
        // Stops the event here; QMainWindow would otherwise show the tip as a temporary message,
        // which covers the ordinary widgets of the bar.
        return true;
    }

private:
    QLabel* pane;
};

} // namespace

CMainFrame::CMainFrame()
    : views(new CViewStack(this)),
      router(new CCommandRouter(
          [this] {
              // Looked up on each call, because the active view changes. With no view, or one that
              // takes no commands, the first place holds null.
              const auto* view = dynamic_cast<const CCommandTarget*>(ActiveView());
              return std::vector<const CCommandMap*>{view ? &view->CommandMap() : nullptr,
                                                     &document->CommandMap(), &frameCommands,
                                                     &applicationCommands};
          },
          this)) {
    setCentralWidget(views);
    const std::string coolest = theApp.GetProfileString(settingsSection, "theCoolest", "none");
    static const char* const developers[] = {"tulip", "quillwort", "marbled", "fern"};
    // The match is exact, letter case included; the default "none" is not in the list, so the mode
    // is then off.
    developerMode =
        std::find(std::begin(developers), std::end(developers), coolest) != std::end(developers);
    currentDb = theApp.GetProfileString(settingsSection, "CurrentDb", currentDb);
    CheckCurrentDatabase();
    OnCreate();
}

CMainFrame::~CMainFrame() {
    // A database switch changes only the member; this write is what lets the next start open the
    // same file.
    theApp.WriteProfileString(settingsSection, "CurrentDb", currentDb);
}

// With no database path the house form asks the user to locate one, instead of failing later
// inside a recordset.
void CMainFrame::CheckCurrentDatabase() {
    std::error_code error;
    // The path is dropped only for an existing file that was refused for a reason other than a
    // lock. A locked file keeps its path so that it can be waited for. DatabaseWasLocked speaks of
    // the last check, so it must come after CheckDatabase.
    if (!theApp.CheckDatabase(currentDb, false) && !theApp.DatabaseWasLocked() &&
        std::filesystem::exists(currentDb, error))
        currentDb.clear();
}

void CMainFrame::OnCreate() {
    setWindowIcon(QIcon(AppIconPixmap(32)));
    MapCommands();
    CreateMenuBar();
    CreateToolBar();
    CreateStatusBar();
    // Needs the units pane, so it has to follow CreateStatusBar.
    UpdateUnitsPane();
    CSplashWnd::ShowSplashScreen(this);
}

void CMainFrame::MapCommands() {
    // The handlers read toolBar when they run, not now, so they can be mapped before the bar
    // exists. isHidden concerns the bar itself, whereas isVisible is also false while the whole
    // window is off screen.
    frameCommands.On(
        ID_VIEW_TOOLBAR, [this] { toolBar->setVisible(toolBar->isHidden()); },
        [this](CCmdUI& ui) { ui.SetCheck(!toolBar->isHidden()); });
    frameCommands.On(
        ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this](CCmdUI& ui) { ui.SetCheck(!statusBar()->isHidden()); });
    // Closing the one document closes the main window, which ends the program.
    frameCommands.On(ID_FILE_CLOSE, [this] { close(); });
    applicationCommands.On(ID_APP_EXIT, [this] { close(); });
    applicationCommands.On(ID_APP_ABOUT, [] { ShowAboutBox(); });
    MapViewCommands();
}

void CMainFrame::CreateMenuBar() {
    for (const MenuPopup& popup : mainMenu) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuItem& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = router->Action(item.id);
            action->setText(QString::fromUtf8(item.text));
            const auto [statusTip, toolTip] = CommandPrompt(item.id);
            action->setStatusTip(statusTip);
            menu->addAction(action);
            if (item.id == ID_FILE_MRU_FILE1)
                AddRecentFileItems(*menu);
        }
        router->UpdateOnShow(menu);
        // Only the menu with the placeholder refreshes the recent files; doing so at each opening
        // picks up paths added since.
        if (menu->actions().contains(router->Action(ID_FILE_MRU_FILE1)))
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateRecentFileMenu(); });
    }
    for (const Accelerator& accelerator : mainAccelerators) {
        QAction* action = router->Action(accelerator.id);
        // Adds to the keys already set, so a command listed with two accelerators keeps both.
        action->setShortcuts(action->shortcuts() << QKeySequence(accelerator.key));
        addAction(action); // keys without a menu item work as well
    }
    mnemonics = new CMenuMnemonics(*menuBar(), [this] { return ActiveView(); });
    new COwnerActivation(*this);
}

// The placeholder item is followed by the other three recent-file commands; all four show the
// recent files when the menu opens.
void CMainFrame::AddRecentFileItems(QMenu& menu) {
    // Its status tip is already set, as CreateMenuBar does that before calling here; the other
    // three have no menu item of their own to take one from.
    QAction* placeholder = router->Action(ID_FILE_MRU_FILE1);
    for (int index = 1; index < recentFileCount; ++index) {
        QAction* action = router->Action(ID_FILE_MRU_FILE1 + index);
        action->setStatusTip(placeholder->statusTip());
        menu.addAction(action);
    }
}

// Each recent file as "&N path"; with none, the placeholder "Recent File" alone, disabled.
void CMainFrame::UpdateRecentFileMenu() {
    bool any = false;
    for (int index = 0; index < recentFileCount; ++index) {
        // Recent files count from 1 and index 0 would raise an exception, while the command ids
        // are offset from 0.
        const std::string path = theApp.GetMRUEntry(index + 1);
        QAction* action = router->Action(ID_FILE_MRU_FILE1 + index);
        action->setVisible(!path.empty());
        if (path.empty())
            continue;
        any = true;
        QString text = QString::fromStdString(path);
        // The second file "/data/a&b.db" becomes "&2 /data/a&&b.db": the single ampersand makes 2
        // the access key, the doubled one shows as one. The path is inserted last, so a "%1"
        // within it stays as it is.
        action->setText(QString("&%1 %2").arg(index + 1).arg(text.replace('&', "&&")));
    }
    if (!any) {
        // The loop has hidden all four items, so the first is shown again, with its text reset
        // from any earlier path.
        QAction* placeholder = router->Action(ID_FILE_MRU_FILE1);
        placeholder->setText("Recent File");
        placeholder->setVisible(true);
        placeholder->setEnabled(false);
    }
}

void CMainFrame::CreateToolBar() {
    toolBar = addToolBar("Standard");
    toolBar->setObjectName(QString::number(toolBarWindowId));
    toolBar->setIconSize(QSize(toolBarImageWidth, toolBarImageHeight));
    std::vector<QAction*> buttons;
    // Advances for buttons only, not separators, so the images must stand in the order of the
    // buttons in mainToolBar.
    int image = 0;
    for (const int id : mainToolBar) {
        if (id == 0) {
            toolBar->addSeparator();
            continue;
        }
        QAction* action = router->Action(id);
        action->setIcon(QIcon(ToolBarImage(image++)));
        const auto [statusTip, toolTip] = CommandPrompt(id);
        action->setStatusTip(statusTip);
        if (!toolTip.isEmpty())
            action->setToolTip(toolTip);
        toolBar->addAction(action);
        buttons.push_back(action);
    }
    // Unlike a menu, the tool bar has no moment of opening at which to refresh its buttons, so
    // that is done when idle.
    router->UpdateWhenIdle(std::move(buttons));
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString::number(statusBarWindowId));
    bar->setSizeGripEnabled(true);
    auto* message = new QLabel(QString::fromStdString(StringResource(idleMessageId)), bar);
    bar->addWidget(message, 1);
    statusPanes.push_back(message);
    installEventFilter(new CStatusTipFilter(message));

    // Indicator panes are as wide as their resource text; the key-lock panes stay static.
    const auto addIndicator = [&](unsigned widthId, const QString& text) {
        auto* pane = new QLabel(text, bar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        const QString widthText = QString::fromStdString(StringResource(widthId));
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(widthText) + 8);
        bar->addPermanentWidget(pane);
        // The order of creation fixes the pane numbers: 0 message, 1 units, 2 to 4 key locks.
        // UpdateUnitsPane counts on units being 1.
        statusPanes.push_back(pane);
        return pane;
    };
    addIndicator(unitsPaneWidthId, QString());
    for (const unsigned id : keyIndicatorIds)
        addIndicator(id, QString::fromStdString(StringResource(id)))->setEnabled(false);
}

void CMainFrame::BeginBatch(std::function<void()> cancel) {
    batchCancel = std::move(cancel);
}

void CMainFrame::EndBatch() {
    batchCancel = {};
    if (closeAfterBatch) {
        // Cleared before the close, so that the request does not carry over to a later batch.
        closeAfterBatch = false;
        // Queued, so the window closes from the event loop after the caller of EndBatch has
        // returned, not underneath it.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
}

CTerminationSignals::Answer CMainFrame::EndRequestAnswer() {
    // The callbacks look at the view and the batch when they are called, not when this answer is
    // built. The last one uses close, so the checks in closeEvent still apply.
    return {.editUnsaved =
                [this] {
                    const auto* active = dynamic_cast<const CBaseView*>(ActiveView());
                    return active && active->recordModified;
                },
            .stopWork =
                [this] {
                    if (IsBatchRunning())
                        batchCancel();
                },
            .end = [this] { close(); }};
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (IsBatchRunning()) {
        // Set before the cancel call, which may reach EndBatch at once; EndBatch closes the window
        // only if it finds this flag.
        closeAfterBatch = true;
        batchCancel();
        event->ignore();
        return;
    }
    // A request that comes in the middle of a handler (while a database action waits for the
    // file, a child program runs) is answered once the handler has told its outcome and returned,
    // when what became of its action is known.
    if (!CSettledCheck::IsSettled()) {
        event->ignore();
        // Several close requests during one wait register a single retry.
        if (!closeAfterWait) {
            closeAfterWait = true;
            CSettledCheck::WhenSettled(this, [this] {
                // Reset before close, so that if another handler is running by then, closeEvent
                // can register a new retry.
                closeAfterWait = false;
                close();
            });
        }
        return;
    }
    // Unsaved edits are saved or dropped as the user says; Cancel, or a save that did not
    // succeed, keeps the program open.
    auto* active = dynamic_cast<CBaseView*>(ActiveView());
    bool saved = true;
    // Both results count: an exception during the save leaves saved at true and shows only in what
    // Run returns, while a Cancel shows only in saved. Without an active form the close goes
    // straight on.
    if (active &&
        (!CDbErrorGuard::Run([active, &saved] { saved = active->SaveIfModified(); }) || !saved)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::SetLibraryTitle(const std::string& caption) {
    // The path is copied into the title, so a later change of currentDb shows only after another
    // call.
    setWindowTitle(
        QString::fromStdString(StringResource(128) + " - " + caption + " (" + currentDb + ")"));
}

void CMainFrame::UpdateUnitsPane() {
    QLabel* pane = StatusPane(1);
    // The test also guards the array index; any other unit system leaves the pane blank.
    pane->setText(unitSystem == 0 || unitSystem == 1 ? unitSystemNames[unitSystem] : "");
    // Paints at once instead of at the next pass of the event loop, so the new text shows even if
    // long work follows.
    pane->repaint();
}

void CMainFrame::ShowView(QWidget* view) {
    views->AddView(view);
    views->SetCurrentView(view);
    // Comes last because the mnemonics ask ActiveView, which returns the new view only after the
    // switch.
    mnemonics->Update();
}

QWidget* CMainFrame::ActiveView() const {
    return views->CurrentView();
}
