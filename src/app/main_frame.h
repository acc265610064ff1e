#pragma once

// The main window: the menu bar, the tool bar, the status bar with its units pane, and one view
// shown at a time. It holds the path of the open database file (currentDb, kept in the settings
// file as CurrentDb) and the developer-mode flag, both read when the frame is constructed. The
// title names the shown library and the database:
//     theApp.mainFrame->SetLibraryTitle("House Library");  // "Domvik - House Library (path)"
// Commands go to the shown view first (when it is a CCommandTarget), then the frame, then the
// application; a command that none of them handles is disabled.

#include "platform/command_router.h"

#include <QMainWindow>
#include <string>

class QLabel;
class QStackedWidget;
class QToolBar;

class CMainFrame : public QMainWindow, public CCommandTarget {
public:
    // Reads developer mode and the last database path, has that database checked (and
    // upgraded), then builds the bars and shows the splash window.
    CMainFrame();
    // Writes currentDb back to the settings file.
    ~CMainFrame() override;

    bool IsDeveloper() const { return developerMode; }
    void SetLibraryTitle(const std::string& caption);
    // Shows the current unit system ("IP" or "SI") in the second status-bar pane.
    void UpdateUnitsPane();
    // Takes the view into the frame's view area and shows it.
    void ShowView(QWidget* view);
    QWidget* ActiveView() const;

    // The action of a command ID (menu item, tool-bar button and accelerator keys share it).
    QAction* CommandAction(int id) { return router->Action(id); }
    CCommandRouter& Router() { return *router; }
    const CCommandMap& CommandMap() const override { return frameCommands; }

    QToolBar* ToolBar() const { return toolBar; }
    // The five status-bar panes in order: message, units, caps lock, num lock, scroll lock.
    QLabel* StatusPane(int index) const { return statusPanes.at(static_cast<size_t>(index)); }

    std::string currentDb;

private:
    void CheckCurrentDatabase();
    void OnCreate();
    void CreateMenuBar();
    void CreateToolBar();
    void CreateStatusBar();
    void MapCommands();

    bool developerMode = false;
    QStackedWidget* views;
    QToolBar* toolBar = nullptr;
    std::vector<QLabel*> statusPanes;
    CCommandMap frameCommands;
    CCommandMap applicationCommands;
    CCommandRouter* router;
};
