// The main frame's view slots and the switches between the views.

#include "app/main_frame.h"

#include "app/domvik_app.h"
#include "app/menu_mnemonics.h"
#include "app/number_format.h"
#include "app/view_stack.h"
#include "house/input_view.h"
#include "libraries/electric_rates_detail_view.h"
#include "libraries/electric_rates_view.h"
#include "libraries/gas_rates_detail_view.h"
#include "libraries/gas_rates_view.h"
#include "libraries/locations_detail_view.h"
#include "libraries/locations_view.h"
#include "libraries/packages_detail_view.h"
#include "libraries/packages_view.h"
#include "libraries/window_detail_view.h"
#include "libraries/windows_view.h"
#include "platform/db_error_guard.h"
#include "platform/db_exception.h"
#include "platform/db_recordset.h"
#include "platform/prompt.h"
#include "resources/command_ids.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"

namespace {

// The number a rate text starts with; 0 when it starts with none.
double RateValue(const std::string& text) {
    // The flag decides, not the returned value: whatever ParseNumber gives back with failed set is
    // dropped, so a real rate of 0 and an unreadable text look the same to the detail views.
    int failed = 0;
    const double rate = ParseNumber(text, &failed);
    return failed ? 0 : rate;
}

} // namespace

// The frame owns the map these handlers sit in, so the captured pointer is good for as long as the
// map exists. Each handler does nothing while a batch runs: OnLibrariesHouse tests that itself,
// the others leave it to SwitchView.
void CMainFrame::MapViewCommands() {
    frameCommands.On(ID_LIBRARIES_HOUSE, [this] { OnLibrariesHouse(); });
    frameCommands.On(ID_LIBRARIES_LOCATIONS, [this] { OnLibrariesLocations(); });
    frameCommands.On(ID_LIBRARIES_WINDOW, [this] { OnLibrariesWindow(); });
    frameCommands.On(ID_LIBRARIES_PACKAGES, [this] { OnLibrariesPackages(); });
    frameCommands.On(ID_LIBRARIES_RESULTS, [this] { OnLibrariesResults(); });
    frameCommands.On(ID_LIBRARIES_ELECTRIC_RATES, [this] { OnLibrariesElectricRates(); });
    frameCommands.On(ID_LIBRARIES_GAS_RATES, [this] { OnLibrariesGasRates(); });
}

// Adopts the view that is already shown instead of creating one. If the shown widget is not a
// CBaseView, slot 1 stays null, and OnLibrariesHouse then creates the house form on first use.
void CMainFrame::InitViews() {
    viewSlots.fill(nullptr);
    auto* view = dynamic_cast<CBaseView*>(ActiveView());
    viewSlots[inputView] = view;
    // A view that already has a document keeps it. Later switches pass on the document of the view
    // being left, so this choice carries over to the views that follow.
    if (view && !view->GetDocument())
        view->SetDocument(document.get());
    SetLibraryTitle("House Library");
    UpdateUnitsPane();
}

// Hidden views still attached to the document count as well, not just the shown one.
// OnLibrariesHouse relies on this to tell whether other views have joined the house form.
int CMainFrame::CountDocumentViews(const CDomvikDoc& doc) {
    return static_cast<int>(doc.Views().size());
}

// A view is taken out of its slot and the document at once. The shown view may be running the
// handler that got here, so it goes when control returns to the event loop.
void CMainFrame::DestroySlot(int slot) {
    // An index outside the array throws here, while an empty slot is simply left alone, so callers
    // need not test the slot first.
    CBaseView* view = viewSlots.at(static_cast<size_t>(slot));
    if (!view)
        return;
    // The slot is emptied before the view is taken apart, so SlotView cannot hand out a view that
    // is on its way out.
    viewSlots.at(static_cast<size_t>(slot)) = nullptr;
    view->SetDocument(nullptr);
    // This has to be asked before RemoveView, which can change which view counts as shown; asked
    // later, a view still running its handler could be deleted on the spot.
    const bool shown = view == ActiveView();
    views->RemoveView(view);
    if (shown)
        view->deleteLater();
    else
        delete view;
}

// Last step of every switch. The new view is made current before the old one is hidden; hidden may
// be null, or the view itself, and then nothing is hidden. A null caption leaves the title as it
// is.
void CMainFrame::Activate(CBaseView* view, QWidget* hidden, const char* caption) {
    views->SetCurrentView(view);
    view->show();
    if (hidden && hidden != view)
        hidden->hide();
    if (caption)
        SetLibraryTitle(caption);
    // Must come after the view change, because the menu titles give up their mnemonics according
    // to the controls of the view now shown.
    mnemonics->Update();
}

// All steps that can refuse the switch come before DestroySlot, so a refusal leaves the slots
// untouched. Going from the location list (slot 2) to its detail (slot 6) destroys the old view in
// slot 6, fills the slot anew and hides the list, which stays in slot 2. The caption may be null
// only if an action is given, since the default action text is built from it.
template <class V, class Hand>
void CMainFrame::SwitchView(int slot, bool savePrompt, const char* caption, Hand hand,
                            std::string action) {
    if (IsBatchRunning())
        return;
    // Null when the shown widget is not a CBaseView; the save prompt and the same-view test are
    // then skipped, and the frame's own document is used.
    auto* active = dynamic_cast<CBaseView*>(ActiveView());
    // Without savePrompt the view being left is not asked at all, and its edit stays with it while
    // it is hidden in its slot.
    if (savePrompt && active && !active->SaveIfModified())
        return;
    // A view that is already shown is not rebuilt, so hand never runs and its values are dropped.
    // The save prompt has been answered by then.
    if (active && active == SlotView(slot))
        return;
    if (!DatabaseReadable(action.empty() ? std::string("Opening the ") + caption : action))
        return;
    CDomvikDoc* doc = active && active->GetDocument() ? active->GetDocument() : document.get();
    // The view is made before its predecessor goes, so a failure leaves everything as it was.
    std::unique_ptr<V> created;
    try {
        created = std::make_unique<V>();
    } catch (const std::exception& error) {
        CPrompt::AppMessageBox(std::string("Unable to create the view: ") + error.what());
        return;
    }
    DestroySlot(slot);
    V* view = created.release();
    // From here on the slot keeps track of the view, and DestroySlot is what deletes it when a
    // successor arrives.
    viewSlots.at(static_cast<size_t>(slot)) = view;
    views->AddView(view);
    view->SetDocument(doc);
    // The start values have to be in the view's fields before OnInitialUpdate, which would
    // otherwise run with the defaults from construction.
    hand(*view);
    view->OnInitialUpdate();
    Activate(view, active, caption);
}

// Probes the file with a small query on SQLite's schema table. Even that read needs a shared lock,
// so it fails as busy while another connection holds the file exclusively. Only that case stops
// the switch.
bool CMainFrame::DatabaseReadable(const std::string& action) {
    CDbConnection& db = theApp.sharedDb;
    if (!db.IsOpen())
        return true;
    try {
        db.Execute("SELECT count(*) FROM sqlite_schema");
    } catch (const CDbException& error) {
        // Any other failure is the new view's to report, as it opens the file.
        if (!error.IsBusy())
            return true;
        CPrompt::AppMessageBox(CDbErrorGuard::FailureText(action, error));
        return false;
    }
    return true;
}

bool CMainFrame::HouseStored(long id, const std::string& action) {
    CDbConnection& db = theApp.sharedDb;
    if (!db.IsOpen())
        return true; // the form opens the file itself and says what it finds
    // The recordset lives inside the try block, so it is gone before either message box below
    // waits for the user.
    try {
        CDbRecordset house(&db);
        // Only the existence of a row matters, so the query selects a constant: one row means the
        // house is there, and an immediate end means it is not.
        house.Open("SELECT 1 FROM DOMVIK_House WHERE ID = " + std::to_string(id));
        if (!house.IsEOF())
            return true;
    } catch (const CDbException& error) {
        // Only a busy file is answered here. Other database errors leave through ShowHouseForm,
        // which does not catch them, whereas DatabaseReadable lets the switch go on in that case.
        if (!error.IsBusy())
            throw;
        CPrompt::AppMessageBox(CDbErrorGuard::FailureText(action, error));
        return false;
    }
    CPrompt::AppMessageBox(
        "House " + std::to_string(id) +
        " is no longer in the database: it was deleted since the list was read.");
    return false;
}

// Does not go through SwitchView, which returns at once when the target is already shown; choosing
// the House Library while the house form is up must load it again.
void CMainFrame::OnLibrariesHouse() {
    if (IsBatchRunning())
        return;
    auto* active = dynamic_cast<CBaseView*>(ActiveView());
    if (active && !active->SaveIfModified())
        return;
    if (!DatabaseReadable("Opening the House Library"))
        return;
    CDomvikDoc* doc = active && active->GetDocument() ? active->GetDocument() : document.get();
    QWidget* hidden = nullptr;
    // Right after start-up the house form is the only view: it is reloaded in place.
    if (CountDocumentViews(*doc) > 1 || !SlotView(inputView)) {
        // If the house form itself is shown, hidden stays null, because DestroySlot is about to
        // remove that very view and Activate must not be given it.
        if (active != SlotView(inputView))
            hidden = active;
        DestroySlot(inputView);
        auto* view = new CInputView;
        viewSlots[inputView] = view;
        views->AddView(view);
        view->SetDocument(doc);
    }
    // Both paths meet here: the slot now holds either the form just made or the one being
    // reloaded, and OnInitialUpdate fills it either way.
    CBaseView* view = SlotView(inputView);
    view->OnInitialUpdate();
    Activate(view, hidden, "House Library");
}

void CMainFrame::OnLibrariesLocations() {
    ShowLocationLibrary({});
}

void CMainFrame::OnLibrariesWindow() {
    ShowWindowLibrary({});
}

void CMainFrame::OnLibrariesPackages() {
    ShowPackageLibrary({});
}

// Sets no start values, so the view keeps its own defaults; ShowResultLibrary would overwrite both
// startId and viewType.
void CMainFrame::OnLibrariesResults() {
    SwitchView<CInputResultsView>(resultsView, true, "Result Library", [](CInputResultsView&) {});
}

void CMainFrame::OnLibrariesElectricRates() {
    ShowElectricRateLibrary({});
}

void CMainFrame::OnLibrariesGasRates() {
    ShowGasRateLibrary({});
}

void CMainFrame::ShowHouseForm(std::string houseId, int resultsListFlag, int originType,
                               std::string listName) {
    if (IsBatchRunning())
        return;
    // A house the list shows but the file no longer holds is not opened: the form would show
    // another one in its place.
    const std::optional<long> id = ParseWholeNumber(houseId);
    // An ID of "12" gives "Opening house 12". Text that is no whole number skips the existence
    // check and leaves the action empty, so SwitchView falls back to "Opening the House Library".
    const std::string action = id ? "Opening house " + houseId : std::string();
    // Runs before SwitchView, so a missing house is reported without first asking the user to save
    // the current edit.
    if (id && !HouseStored(*id, action))
        return;
    // The title names the view shown, whichever list the form came from.
    SwitchView<CInputView>(
        inputView, true, "House Library",
        [&](CInputView& view) {
            // The lambda captures the parameters by reference, which holds because SwitchView
            // calls it before returning and does not keep it.
            view.startHouseId = houseId;
            view.resultsListFlag = resultsListFlag;
            view.origin = originType;
            view.resultsListName = listName;
        },
        action);
}

// The list has slot 14 and the house form slot 1, so both can exist at once although they share a
// title.
void CMainFrame::ShowHouseLibrary(std::string id, int viewType) {
    SwitchView<CInputListView>(inputListView, true, "House Library", [&](CInputListView& view) {
        view.startIdText = id;
        view.originViewType = viewType;
    });
}

void CMainFrame::ShowResultLibrary(std::string id, int viewType) {
    SwitchView<CInputResultsView>(resultsView, true, "Result Library",
                                  [&](CInputResultsView& view) {
                                      view.startId = id;
                                      view.viewType = viewType;
                                  });
}

void CMainFrame::ShowLocationLibrary(std::string id) {
    SwitchView<CLocationsView>(locationsView, true, "Location Library",
                               [&](CLocationsView& view) { view.startIdText = id; });
}

void CMainFrame::ShowPackageLibrary(std::string id) {
    SwitchView<CPackagesView>(packagesView, true, "Package Library",
                              [&](CPackagesView& view) { view.startIdText = id; });
}

void CMainFrame::ShowWindowLibrary(std::string id) {
    SwitchView<CWindowsView>(windowsView, true, "Window Library",
                             [&](CWindowsView& view) { view.selectedId = id; });
}

void CMainFrame::ShowElectricRateLibrary(std::string id) {
    SwitchView<CElectricRatesView>(electricRatesView, true, "Electric Rate Library",
                                   [&](CElectricRatesView& view) { view.startIdText = id; });
}

void CMainFrame::ShowGasRateLibrary(std::string id) {
    SwitchView<CGasRatesView>(gasRatesView, true, "Gas Rate Library",
                              [&](CGasRatesView& view) { view.startIdText = id; });
}

// Passes false for savePrompt, as the package and window details do: opening the detail does not
// ask the list to save.
void CMainFrame::ShowLocationDetail(std::string id, std::string text2, std::string text3) {
    SwitchView<CLocationsDetailView>(locationsDetailView, false, "Location Library",
                                     [&](CLocationsDetailView& view) {
                                         view.idText = id;
                                         view.cityName = text2;
                                         view.weatherFile = text3;
                                     });
}

void CMainFrame::ShowPackageDetail(std::string id, std::string name, std::string, std::string,
                                   std::string, std::string, std::string, std::string) {
    SwitchView<CPackagesDetailView>(packagesDetailView, false, "Package Library",
                                    [&](CPackagesDetailView& view) {
                                        view.idText = id;
                                        view.nameText = name;
                                    });
}

void CMainFrame::ShowWindowDetail(std::string id) {
    SwitchView<CWindowDetailView>(windowDetailView, false, "Window Library",
                                  [&](CWindowDetailView& view) { view.idText = id; });
}

// Unlike the location, package and window details, the rate details do ask the view being left to
// save first.
void CMainFrame::ShowElectricRateDetail(std::string id, std::string rate) {
    SwitchView<CElectricRatesDetailView>(electricRatesDetailView, true, "Electric Rate Library",
                                         [&](CElectricRatesDetailView& view) {
                                             view.idText = id;
                                             view.rate = RateValue(rate);
                                         });
}

void CMainFrame::ShowGasRateDetail(std::string id, std::string rate) {
    SwitchView<CGasRatesDetailView>(gasRatesDetailView, true, "Gas Rate Library",
                                    [&](CGasRatesDetailView& view) {
                                        view.idText = id;
                                        // The rate arrives as text and is stored as a number; text
                                        // that cannot be parsed opens the view with a rate of 0
                                        // instead of stopping the switch.
                                        view.rate = RateValue(rate);
                                    });
}
