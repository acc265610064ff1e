#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/house_number_rules.h"
#include "engine/result_text.h"
#include "house/house_numbers.h"
#include "platform/data_exchange.h"
#include "platform/single_range.h"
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != lastValueEdit && isAncestorOf(now))
            lastValueEdit = nullptr;
    });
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
    const bool taken =
        value &&
        HouseNumberRules::FloorArea().Refusal(FromDisplayUnits(*value, AREA_QUANTITY)).empty();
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
    for (int o : uFactorAndShgcVisits) {
        const auto row = static_cast<size_t>(o);
        ExchangeWindowValue(dx, row, windowRows[row].uFactor, windowU[row],
                            HouseNumberRules::UFactor(row, RowValues(row).area > 0),
                            &WindowRowKept::uFactor, UFACTOR_QUANTITY);
    }
    for (int o : uFactorAndShgcVisits) {
        const auto row = static_cast<size_t>(o);
        ExchangeWindowValue(dx, row, windowRows[row].shgc, windowSHGC[row],
                            HouseNumberRules::Shgc(row), &WindowRowKept::shgc, 0);
    }
    for (int o : airLeakageVisits) {
        const auto row = static_cast<size_t>(o);
        ExchangeNumber(dx, windowRows[row].airLeakage, windowAirLeakage[row],
                       HouseNumberRules::AirLeakage(row), AIR_LEAKAGE_QUANTITY,
                       dx.saveAndValidate ? KeptRowNumbers(row).airLeakage : std::nullopt,
                       StoredRowNumbers(row).airLeakage);
    }
    dx.Text(IDC_SIDE_DATABASE_PATH, sideDatabasePath);
    ExchangeRate(dx, IDC_GAS_COST, gasRate, HouseNumberRules::GasCost(), gasShown,
                 storedHouse.gasCost);
    ExchangeRate(dx, IDC_ELECTRIC_COST, electricRate, HouseNumberRules::ElectricCost(),
                 electricShown, storedHouse.electCost);
    if (dx.saveAndValidate)
        CheckHouseNumbers(dx);
}

void CInputView::ExchangeNumber(CDataExchange& dx, int id, float& field, const CValueRule& rule,
                                int quantity, std::optional<float> held,
                                std::optional<float> stored) {
    if (!dx.saveAndValidate) {
        dx.Text(id, field);
        return;
    }
    if (held) {
        if (JudgesHeld(*held, stored))
            rule.Check(dx, id, *held);
        field = static_cast<float>(ToDisplayUnits(*held, quantity, -1));
        return;
    }
    double typed = 0;
    dx.Text(id, typed);
    rule.Check(dx, id, FromDisplayUnits(typed, quantity));
    field = static_cast<float>(typed);
}

void CInputView::ExchangeRate(CDataExchange& dx, int id, float& field, const CValueRule& rule,
                              const ShownRate& rate, float stored) {
    if (!dx.saveAndValidate || TextOfEdit(id) != rateShown.Text(rate.shown))
        return ExchangeNumber(dx, id, field, rule, 0);
    // A save writes the house's cost; the calculation takes the rate on show.
    const float held = saving ? rate.kept : rate.shown;
    if (JudgesHeld(held, stored))
        rule.Check(dx, id, held);
    field = rate.shown;
}

void CInputView::ExchangeWindowValue(CDataExchange& dx, size_t orientation, int id, float& field,
                                     const CValueRule& rule,
                                     std::optional<float> WindowRowKept::*kept, int quantity) {
    if (dx.saveAndValidate) {
        // The number a save would store: the one the edit stands for while it shows the text the
        // form set, else the typed one. A library window's is not typed over: its refusal points
        // at the row's window type.
        const std::optional<float> held = KeptRowNumbers(orientation).*kept;
        double typed = 0;
        if (!held)
            dx.Text(id, typed);
        if (held && !JudgesHeld(*held, StoredRowNumbers(orientation).*kept))
            return;
        const bool fromLibrary = held && Control<QLineEdit>(id)->isReadOnly();
        rule.Check(dx, fromLibrary ? windowRows.at(orientation).typeList : id,
                   held ? *held : FromDisplayUnits(typed, quantity));
    }
    dx.Text(id, field);
}

void CInputView::CheckHouseNumbers(CDataExchange& dx) {
    // The floor area and the areas are read as doubles, so that a number too large for any float
    // is refused by its rule too, naming the field. The floor area comes first, as the shares of
    // percent mode are taken of it. A number still shown as the form set it is judged as held.
    const CValueRule floorRule = HouseNumberRules::FloorArea();
    if (TextOfEdit(IDC_FLOOR_AREA) == floorAreaShown.Text(shownFloorArea)) {
        if (JudgesHeld(shownFloorArea, shownFloorArea))
            floorRule.Check(dx, IDC_FLOOR_AREA, shownFloorArea);
    } else {
        double floorArea = 0;
        dx.Text(IDC_FLOOR_AREA, floorArea);
        floorRule.Check(dx, IDC_FLOOR_AREA, FromDisplayUnits(floorArea, AREA_QUANTITY));
    }
    const bool shares = theSettings.windowAreaAsPercent;
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const int id = windowRows[o].area;
        const CValueRule areaRule = HouseNumberRules::WindowArea(o);
        if (const std::optional<float> held = KeptRowNumbers(o).area) {
            if (JudgesHeld(*held, StoredRowNumbers(o).area))
                areaRule.Check(dx, id, *held);
            continue;
        }
        double area = 0;
        dx.Text(id, area);
        if (shares)
            HouseNumberRules::WindowAreaShare(o, HouseFloorArea()).Check(dx, id, area);
        else
            areaRule.Check(dx, id, FromDisplayUnits(area, AREA_QUANTITY));
    }
}

bool CInputView::JudgesHeld(float held, std::optional<float> stored) const {
    if (saving)
        return !stored || !SameSingle(held, *stored);
    return !leaving;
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
