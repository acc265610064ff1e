#pragma once

// The main window: the menu bar, the tool bar, the status bar with its units pane, and one view
// shown at a time. It holds the path of the open database file (currentDb, kept in the settings
// file as CurrentDb) and the developer-mode flag, both read when the frame is constructed. The
// title names the shown library and the database:
//     theApp.mainFrame->SetLibraryTitle("House Library");  // "Domvik - House Library (path)"
// Commands go to the shown view first (when it is a CCommandTarget), then the frame, then the
// application; a command that none of them handles is disabled.

#include "app/domvik_doc.h"
#include "platform/command_router.h"
#include "platform/termination_signals.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

class CBaseView;
class CMenuMnemonics;
class QLabel;
class QMenu;
class CViewStack;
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

    // While a calculation serves events (a batch between and during its houses, the house form
    // during its run) the frame switches no view and no database, and closing the window cancels
    // the calculation and closes once it has returned.
    void BeginBatch(std::function<void()> cancel);
    void EndBatch();
    bool IsBatchRunning() const { return static_cast<bool>(batchCancel); }

    // How a request to end the program from outside is answered while the frame lives: a
    // calculation is cancelled at once, and the frame closes, asking whether to save the shown
    // view's edit.
    CTerminationSignals::Answer EndRequestAnswer();

    QToolBar* ToolBar() const { return toolBar; }
    // The five status-bar panes in order: message, units, caps lock, num lock, scroll lock.
    QLabel* StatusPane(int index) const { return statusPanes.at(static_cast<size_t>(index)); }

    std::string currentDb;

    // View slots and switching (main_frame_views.cpp). One slot per kind of view; a switch
    // creates the target view afresh, hands it its values, runs its first update, shows it and
    // hides the view it leaves, which stays in its slot until its successor replaces it.
    enum ViewSlot {
        inputView = 1,
        locationsView = 2,
        packagesView = 3,
        windowsView = 4,
        windowDetailView = 5,
        locationsDetailView = 6,
        resultsView = 8,
        packagesDetailView = 9,
        electricRatesView = 10,
        electricRatesDetailView = 11,
        gasRatesView = 12,
        gasRatesDetailView = 13,
        inputListView = 14,
    };
    // Has the database of currentDb checked (and upgraded). A file the check refuses is not
    // used: currentDb is emptied, unless the file is missing (the house form then names it) or
    // another program holds it for now, which is not told here (see CDomvikApp::InitInstance).
    void CheckCurrentDatabase();
    // Once at start-up: the shown view (the house form) goes into slot 1.
    void InitViews();
    static int CountDocumentViews(const CDomvikDoc& doc);
    CBaseView* SlotView(int slot) const { return viewSlots.at(static_cast<size_t>(slot)); }
    CDomvikDoc& GetDocument() { return *document; }

    void OnLibrariesHouse();
    void OnLibrariesLocations();
    void OnLibrariesWindow();
    void OnLibrariesPackages();
    void OnLibrariesResults();
    void OnLibrariesElectricRates();
    void OnLibrariesGasRates();

    void ShowHouseForm(std::string houseId, int resultsListFlag, int originType,
                       std::string listName);
    void ShowHouseLibrary(std::string id, int viewType);
    void ShowResultLibrary(std::string id, int viewType);
    void ShowLocationLibrary(std::string id);
    void ShowPackageLibrary(std::string id);
    void ShowWindowLibrary(std::string id);
    void ShowElectricRateLibrary(std::string id);
    void ShowGasRateLibrary(std::string id);
    void ShowLocationDetail(std::string id, std::string text2, std::string text3);
    void ShowPackageDetail(std::string id, std::string name, std::string ceil, std::string wall,
                           std::string cslab, std::string cwall, std::string bwall,
                           std::string bflr);
    void ShowWindowDetail(std::string id);
    void ShowElectricRateDetail(std::string id, std::string rate);
    void ShowGasRateDetail(std::string id, std::string rate);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A failure to read the database names the action, "Opening the <caption>" when none is
    // given.
    template <class V, class Hand>
    void SwitchView(int slot, bool savePrompt, const char* caption, Hand hand,
                    std::string action = {});
    // Whether the next view can read the database: another program may hold it for a while, and
    // then the switch waits, with the window served, or stays on the current view and says why,
    // naming the action.
    bool DatabaseReadable(const std::string& action);
    // Whether the house with this ID is in the database, so that the house form can show it;
    // false, after telling the user, when it is not or cannot be read (naming the action).
    bool HouseStored(long id, const std::string& action);
    void DestroySlot(int slot);
    void Activate(CBaseView* view, QWidget* hidden, const char* caption);
    void MapViewCommands();

    std::array<CBaseView*, 16> viewSlots{}; // index 1 to 15; 7 and 15 unused
    std::unique_ptr<CDomvikDoc> document = std::make_unique<CDomvikDoc>();

    void OnCreate();
    void CreateMenuBar();
    void AddRecentFileItems(QMenu& menu);
    void UpdateRecentFileMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void MapCommands();

    bool developerMode = false;
    std::function<void()> batchCancel;
    bool closeAfterBatch = false;
    bool closeAfterWait = false;
    CViewStack* views;
    QToolBar* toolBar = nullptr;
    CMenuMnemonics* mnemonics = nullptr;
    std::vector<QLabel*> statusPanes;
    CCommandMap frameCommands;
    CCommandMap applicationCommands;
    CCommandRouter* router;
};
