#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/result_text.h"
#include "house/house_numbers.h"
#include "house/simulator_range.h"
#include "libraries/library_value_rule.h"
#include "platform/data_exchange.h"
#include "platform/stored_line_text.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>

namespace {

// The order in which the data exchange visits the window rows: it decides which refused value
// is reported first.
constexpr std::array<int, 5> uFactorAndShgcVisits = {0, 2, 1, 3, 4};
constexpr std::array<int, 5> airLeakageVisits = {0, 4, 1, 3, 2};

} // namespace

CInputView::CInputView() : CBaseView(inputViewForm) {
    MapNotifications();
}

CInputView::~CInputView() {
    if (houseRecordset && houseRecordset->IsOpen())
        houseRecordset->Close();
    viewDb.Close();
    // The pages are members: they leave the sheet before it deletes its children.
    for (QWidget* page : std::initializer_list<QWidget*>{&wholeHousePage, &annualEnergyPage,
                                                         &energyCostPage, &peakEnergyPage})
        page->setParent(nullptr);
    resultsSheet.reset();
    calcResults.reset();
}

void CInputView::MapNotifications() {
    // Window values: typing, pasting and undoing notify; a text the form sets does not.
    ConnectEditChange(windowRows[0].area, [this] { OnChangeNorthArea(); });
    for (size_t o = 1; o < windowRows.size(); ++o)
        for (int id : {windowRows[o].area, windowRows[o].uFactor, windowRows[o].shgc,
                       windowRows[o].airLeakage})
            ConnectEditChange(id, [this] { OnChangeWindowValue(); });
    // The name and floor area notify also when the form sets them, except during the exchange.
    ConnectTextChanged(IDC_HOUSE_NAME, [this] { OnChangeName(); });
    ConnectTextChanged(IDC_FLOOR_AREA, [this] { OnChangeFloorArea(); });
    ConnectSelChange(IDC_HOUSE_ID_LIST, [this] { OnSelchangeHouseId(); });
    ConnectSelChange(IDC_LOCATION, [this] { OnSelchangeLocation(); });
    ConnectSelChange(IDC_HOUSE_TYPE, [this] { OnSelchangeHouseType(); });
    ConnectSelChange(IDC_ENVELOPE_PACKAGE, [this] { OnSelchangeEnvelopePackage(); });
    ConnectSelChange(IDC_FOUNDATION, [this] { OnSelchangeFoundation(); });
    ConnectSelChange(IDC_HVAC_TYPE, [this] { OnSelchangeHvacType(); });
    ConnectSelChange(IDC_ELECTRIC_RATE_LIST, [this] { OnSelchangeElectricRate(); });
    ConnectSelChange(IDC_GAS_RATE_LIST, [this] { OnSelchangeGasRate(); });
    ConnectClicked(IDC_SET_DEFAULTS, [this] { OnButtonSetDefaults(); });
    ConnectEditChange(windowRows[0].uFactor, [this] { OnChangeNorthUFactor(); });
    ConnectEditChange(windowRows[0].shgc, [this] { OnChangeNorthWindowValue(); });
    ConnectEditChange(windowRows[0].airLeakage, [this] { OnChangeNorthWindowValue(); });
    ConnectEditChange(IDC_DESCRIPTION, [this] { OnChangeDescription(); });
    ConnectTextChanged(IDC_ELECTRIC_COST, [this] { OnChangeElectricRate(); });
    ConnectTextChanged(IDC_GAS_COST, [this] { OnChangeGasRate(); });
    ConnectClicked(IDC_WINDOW_LOCK, [this] { OnWindowLock(); });
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
    for (size_t o = 0; o < windowRows.size(); ++o) {
        ConnectSelChange(windowRows[o].solarGain, [this] { OnSelchangeSolarGain(); });
    }
    // Each window row's type list and pick button have their own handler, in row order.
    using Handler = void (CInputView::*)();
    constexpr std::array<Handler, 5> typeHandlers = {
        &CInputView::OnSelchangeNorthType, &CInputView::OnSelchangeEastType,
        &CInputView::OnSelchangeSouthType, &CInputView::OnSelchangeWestType,
        &CInputView::OnSelchangeSkylightType};
    constexpr std::array<Handler, 5> pickHandlers = {
        &CInputView::OnPickNorthWindow, &CInputView::OnPickEastWindow,
        &CInputView::OnPickSouthWindow, &CInputView::OnPickWestWindow,
        &CInputView::OnPickSkylightWindow};
    for (size_t o = 0; o < windowRows.size(); ++o) {
        ConnectSelChange(windowRows[o].typeList, [this, h = typeHandlers[o]] { (this->*h)(); });
        ConnectClicked(windowRows[o].pickButton, [this, h = pickHandlers[o]] { (this->*h)(); });
    }
    // Leaving and entering an edit come from its focus events.
    for (const WindowRowIds& row : windowRows) {
        Control(row.area)->installEventFilter(this);
        for (int id : {row.uFactor, row.shgc, row.airLeakage})
            Control(id)->installEventFilter(this);
    }
    for (int id : {IDC_DESCRIPTION, IDC_FLOOR_AREA, IDC_ELECTRIC_COST, IDC_GAS_COST})
        Control(id)->installEventFilter(this);
    SetEnterHandler([this] { OnEnter(); });
    ConnectClicked(IDC_SIDE_DATABASE_RADIO, [this] { OnDatabaseWindows(); });
    ConnectClicked(IDC_USER_INPUT_RADIO, [this] { OnUserInputWindows(); });
    ConnectClicked(IDC_BROWSE, [this] { OnBrowseWindowDatabase(); });
    commands.On(ID_CALCULATE_RESULTS, [this] { OnCalculateResults(); });
    commands.On(ID_CALCULATE_BY_ORIENTATION, [this] { OnCalculateByOrientation(); });
    // After No at the save question the edits are dropped before the next house is shown, so
    // that its display probes its neighbours for the Record commands.
    AddRecordCommands([this] {
        recordModified = false;
        valueEdited = false;
    });
    commands.On(ID_SAVE_RECORD, [this] { OnSaveRecord(); });
    commands.On(ID_REPORT, [this] { OnReport(); });
}

void CInputView::OnChangeName() {
    if (houseRecordset)
        houseRecordset->Name = StoredOrTypedText(*Control<QLineEdit>(IDC_HOUSE_NAME));
    recordModified = true;
}

void CInputView::OnChangeFloorArea() {
    const std::string text = TextOfEdit(IDC_FLOOR_AREA);
    const std::optional<double> value = SingleRangeNumber(text);
    // A number the exchange will refuse never reaches the shares of percent mode, which would
    // turn every window area into a share of it: they count the floor area as shown until the
    // typed one is taken (not "1e30" on the way to "1e300", nor 0 on the way to "0.5e4").
    const bool taken = value && floorAreaRange.Takes(*value);
    if (houseRecordset)
        houseRecordset->TotalFloorArea =
            taken ? static_cast<float>(floorAreaShown.Kept(shownFloorArea, text, *value))
                  : shownFloorArea;
    valueEdited = true;
    SetModified();
    if (theSettings.windowAreaAsPercent)
        UpdateTotalWindowArea();
}

// Every keystroke marks the house, so that a save, the save question and the record moves
// take a value typed just now, whether or not its edit was left.
void CInputView::OnChangeNorthArea() {
    valueEdited = true;
    northAreaEdited = true;
    recordModified = true;
}

void CInputView::OnChangeWindowValue() {
    valueEdited = true;
    recordModified = true;
}

void CInputView::DoDataExchange(CDataExchange& dx) {
    CBaseView::DoDataExchange(dx);
    for (int o : uFactorAndShgcVisits)
        dx.Text(windowRows[o].uFactor, windowU[o]);
    for (int o : uFactorAndShgcVisits)
        dx.Text(windowRows[o].shgc, windowSHGC[o]);
    for (int o : airLeakageVisits)
        dx.Text(windowRows[o].airLeakage, windowAirLeakage[o]);
    dx.Text(IDC_SIDE_DATABASE_PATH, sideDatabasePath);
    dx.Text(IDC_GAS_COST, gasRate);
    dx.Text(IDC_ELECTRIC_COST, electricRate);
    if (dx.saveAndValidate)
        CheckHouseNumbers(dx);
}

void CInputView::CheckHouseNumbers(CDataExchange& dx) {
    // Each number within the range the simulator takes, named as the form labels it. The floor
    // area and the window areas are read as doubles, so that a number too large for any float is
    // refused by its range too, naming the field. The floor area comes first, as the shares of
    // percent mode are taken of it.
    double floorArea = 0;
    dx.Text(IDC_FLOOR_AREA, floorArea);
    floorAreaRange.Rule("Floor Area").Check(dx, IDC_FLOOR_AREA, floorArea);
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowIds& row = windowRows[o];
        double number = 0;
        dx.Text(row.area, number);
        const std::string field = std::string(orientationNames[o]) + " Area";
        (theSettings.windowAreaAsPercent ? windowAreaRange.ShareRule(field, HouseFloorArea())
                                         : windowAreaRange.Rule(field))
            .Check(dx, row.area, number);
    }
    for (size_t o = 0; o < windowRows.size(); ++o)
        airLeakageRange.Rule(std::string(orientationNames[o]) + " Air Leakage")
            .Check(dx, windowRows[o].airLeakage, windowAirLeakage[o]);
    CLibraryValueRule::Rate("Electric Cost", "$/kWh").Check(dx, IDC_ELECTRIC_COST, electricRate);
    CLibraryValueRule::Rate("Gas Cost", "$/Therm").Check(dx, IDC_GAS_COST, gasRate);
    // The typed-in window values (a library window's come checked) as a save would store them;
    // a U-factor only where there is a window, as a row without one shows 0.
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowIds& row = windowRows[o];
        if (Control<QLineEdit>(row.uFactor)->isReadOnly())
            continue;
        const WindowRowValues values = RowValues(o);
        if (values.area > 0)
            CLibraryValueRule::UFactor(std::string(orientationNames[o]) + " U-factor")
                .Check(dx, row.uFactor, values.uFactor);
        CLibraryValueRule::Shgc().Check(dx, row.shgc, values.shgc);
    }
}

void CInputView::CreateResultsSheet() {
    resultsSheet = std::make_unique<QTabWidget>(this);
    resultsSheet->addTab(&wholeHousePage,
                         QString::fromUtf8(wholeHousePage.Controls().Template().title));
    AddWindowPages();
    connect(resultsSheet.get(), &QTabWidget::currentChanged, this, [this] {
        if (resultsSheet->currentWidget() == &wholeHousePage)
            wholeHousePage.OnSetActive();
    });
    PositionResultsSheet();
    resultsSheet->show();
}

void CInputView::AddWindowPages() {
    if (!resultsSheet)
        return;
    int index = resultsSheet->indexOf(&wholeHousePage);
    for (CWindowResultsPage* page : std::initializer_list<CWindowResultsPage*>{
             &annualEnergyPage, &energyCostPage, &peakEnergyPage}) {
        if (resultsSheet->indexOf(page) < 0)
            resultsSheet->insertTab(index + 1, page,
                                    QString::fromUtf8(page->Controls().Template().title));
        index = resultsSheet->indexOf(page);
    }
}

void CInputView::RemoveWindowPages() {
    if (!resultsSheet)
        return;
    for (QWidget* page :
         std::initializer_list<QWidget*>{&annualEnergyPage, &energyCostPage, &peakEnergyPage}) {
        const int index = resultsSheet->indexOf(page);
        if (index >= 0)
            resultsSheet->removeTab(index);
    }
}

void CInputView::SetModified() {
    QWidget* focused = QApplication::focusWidget();
    resultsPageMode = resultsSheet && resultsSheet->count() == 4 ? 1 : 0;
    calcResults = std::make_unique<CCalcResults>(resultsPageMode);
    RedisplayResults(calcResults.get());
    if (focused)
        focused->setFocus();
    recordModified = true;
}

void CInputView::resizeEvent(QResizeEvent* event) {
    CBaseView::resizeEvent(event);
    OnSize(0, width(), height());
}

void CInputView::OnSize(int /*type*/, int /*cx*/, int /*cy*/) {
    PositionResultsSheet();
}

void CInputView::PositionResultsSheet() {
    QWidget* box = Control(IDC_RESULTS_BOX);
    if (!box || !resultsSheet)
        return;
    const QRect area = box->geometry();
    resultsSheet->setGeometry(area.x(), area.y(), area.width() + 20, area.height() + 20);
}

std::string CInputView::TextOfEdit(int id) const {
    return Control<QLineEdit>(id)->text().toStdString();
}

std::string CInputView::TextOfList(int id) const {
    return Control<QComboBox>(id)->currentText().toStdString();
}
