// The house form's house recordset, the display of the house on show and the choice of a house
// in the ID list.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/showable_number.h"
#include "app/sql_literals.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "database/rs_window_list.h"
#include "engine/house_number_rules.h"
#include "engine/result_text.h"
#include "house/house_numbers.h"
#include "house/shown_edit_text.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "platform/single_range.h"
#include "platform/stored_line_text.h"
#include "resources/input_view_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

void SetEditText(QWidget* edit, const std::string& text) {
    ShowEditText(*static_cast<QLineEdit*>(edit), text);
}

// Selects the item whose whole text equals the text, ignoring case; without one the selection
// stays.
void SelectEqual(QComboBox* list, const std::string& text) {
    const int index = list->findText(QString::fromStdString(text), Qt::MatchFixedString);
    if (index >= 0)
        list->setCurrentIndex(index);
}

// Selects the item of a lookup list that stands for the row with this ID; a stored ID without
// one leaves no selection, so that no other row's name stands for it.
void ShowLookup(QComboBox* list, int32_t id) {
    list->setCurrentIndex(list->findData(id));
}

} // namespace

void CInputView::QueryTable() {
    if (!houseRecordset || !houseRecordset->IsOpen()) {
        OpenViewRecordset(std::make_unique<CrsHouse>(), "[DOMVIK_House]");
        houseRecordset = static_cast<CrsHouse*>(viewRecordset.get());
    }
    if (houseRecordset->IsBOF()) {
        houseRecordset->Close();
        InsertSampleHouse();
        houseRecordset->Open("[DOMVIK_House]");
    }
}

void CInputView::InsertSampleHouse() {
    CDbTransaction transaction(viewDb);
    viewDb.Execute(std::string("insert into DOMVIK_House") +
                   " (ID, Name, HouseTypeID, LocationID, FoundationType, HVACSystemType, "
                   "TotalFloorArea, TotalWindowArea," +
                   " ElecCostID, ElectCost, GasCostID, GasCost, " +
                   " Description, Template, WindowLock, Status ) " + " values " + "(" + "1, " +
                   SqlText("Default", true) + SqlLong(0, true) + SqlLong(0, true) +
                   SqlLong(0, true) + SqlLong(0, true) +
                   SqlFloat(static_cast<float>(FromIPUnits(1500, AREA_QUANTITY)), true) +
                   SqlFloat(static_cast<float>(FromIPUnits(250, AREA_QUANTITY)), true) +
                   SqlLong(0, true) + SqlFloat(0.1f, true) + SqlLong(0, true) +
                   SqlFloat(0.5f, true) + SqlText("Sample house", true) + SqlText("", true) +
                   SqlYesNo(false, true) + SqlLong(0, false) + ")");
    viewDb.Execute("delete from DOMVIK_WindowList where HouseID = 1");
    for (int i = 0; i < 5; ++i)
        viewDb.Execute(std::string("insert into DOMVIK_WindowList ") +
                       " (HouseID, iWindow, WindowID, Orientation, Area, " +
                       " Ufactor, SHGC, Infiltration, SolarGainControl) " + " values " + " ( " +
                       "1, " + SqlLong(i, true) + SqlLong(-1, true) +
                       SqlText(orientationNames[static_cast<size_t>(i)], true) +
                       SqlFloat(static_cast<float>(FromIPUnits(50, AREA_QUANTITY)), true) +
                       SqlFloat(static_cast<float>(FromIPUnits(0.65, UFACTOR_QUANTITY)), true) +
                       SqlFloat(0.8f, true) + SqlFloat(1.0f, true) + SqlLong(0, false) + " )");
    transaction.Commit();
}

void CInputView::ShowCurrentRecord() {
    if (!OnRecord())
        return;
    lastValueEdit = nullptr;
    const bool wasModified = recordModified;
    const bool wasEdited = valueEdited;
    // The neighbours are probed before the display writes its values into the house record:
    // every move reloads the record from the stored row.
    if (!wasModified)
        UpdateNavigationState();
    CrsHouse& house = *houseRecordset;
    storedHouse = {house.TotalWindowArea, house.ElectCost, house.GasCost};

    ShowLookup(Control<QComboBox>(IDC_LOCATION), house.LocationID);
    ShowLookup(Control<QComboBox>(IDC_HOUSE_TYPE), house.HouseTypeID);
    ShowLookup(Control<QComboBox>(IDC_ENVELOPE_PACKAGE), house.EnvelopePackage);
    OfferDefaultFoundation(false, true);
    ShowLookup(Control<QComboBox>(IDC_HVAC_TYPE), house.HVACSystemType);

    // A library rate is shown by the ID the house stores: two rates may share a name.
    const auto showRate = [this](int listId, int editId, int32_t costId, float& member, float& cost,
                                 ShownRate& shown) {
        auto* list = Control<QComboBox>(listId);
        const int index = list->findData(costId);
        list->setCurrentIndex(std::max(index, 0));
        if (index > 0)
            return TakeLibraryRate(listId, editId, member, cost, shown);
        shown = {cost, cost};
        SetEditText(Control(editId), rateShown.Text(cost));
    };
    showRate(IDC_ELECTRIC_RATE_LIST, IDC_ELECTRIC_COST, house.ElecCostID, electricRate,
             house.ElectCost, electricShown);
    showRate(IDC_GAS_RATE_LIST, IDC_GAS_COST, house.GasCostID, gasRate, house.GasCost, gasShown);

    SelectEqual(Control<QComboBox>(IDC_HOUSE_ID_LIST),
                std::to_string(house.ID) + " - " + house.Name);
    ShowStoredText(*Control<QLineEdit>(IDC_HOUSE_NAME), house.Name);
    ShowEditText(*Control<QPlainTextEdit>(IDC_DESCRIPTION), house.Description);
    Control<QCheckBox>(IDC_WINDOW_LOCK)->setChecked(house.WindowLock);
    ApplyWindowLock();
    // The record as shown, from the very rows the form takes its values from.
    CShownRecord shown = HouseRecord(house.ID);
    shown.AddRow(house, houseColumns);
    for (int o = 0; o < 5; ++o)
        ShowWindowRow(o, shown);

    shownFloorArea = house.TotalFloorArea;
    SetEditText(Control(IDC_FLOOR_AREA), floorAreaShown.Text(shownFloorArea));
    // The stored areas, for the per-area values of the stored results.
    for (size_t o = 0; o < 5; ++o)
        lastAreaText[o] = RunAreaText(o);
    const float floor = static_cast<float>(ToDisplayUnits(house.TotalFloorArea, AREA_QUANTITY, -1));
    const float total =
        static_cast<float>(ToDisplayUnits(house.TotalWindowArea, AREA_QUANTITY, -1));
    SetEditText(Control(IDC_TOTAL_WINDOW_AREA), FormatShown(total, -3));
    const float ratio = floor > 0 ? total / floor : 0;
    Control<QLabel>(IDC_WINDOW_AREA_SHARE)
        ->setText(QString::fromStdString(
            FormatShown(ToDisplayUnits(ratio, PERCENT_QUANTITY, -1), 1) + "% of floor area"));

    LoadStoredResults(std::to_string(house.ID));
    TakeShownRecord(std::move(shown));
    SetUnitLabels();
    ApplyTypeReadOnly();
    recordModified = wasModified;
    valueEdited = wasEdited;
    NameRefusedStoredNumbers();
}

std::vector<std::string> CInputView::RefusedStoredNumbers() const {
    std::vector<std::string> lines;
    const auto judge = [&lines](const CValueRule& rule, float number) {
        if (std::string refusal = rule.Refusal(number); !refusal.empty())
            lines.push_back(std::move(refusal));
    };
    judge(HouseNumberRules::FloorArea(), shownFloorArea);
    const auto rate = [this, &lines, &judge](const CValueRule& rule, const char* field, int listId,
                                             const ShownRate& shown) {
        if (Control<QComboBox>(listId)->currentIndex() > 0 && !ShowableNumber(shown.shown, 0))
            lines.push_back(std::string(field) + ": the library rate " + TextOfList(listId) +
                            " cannot be used as it is stored. The house keeps its own cost of " +
                            rateShown.Text(shown.kept) +
                            " until you pick another rate or type one.");
        else
            judge(rule, shown.kept);
    };
    rate(HouseNumberRules::ElectricCost(), "Electric Cost", IDC_ELECTRIC_RATE_LIST, electricShown);
    rate(HouseNumberRules::GasCost(), "Gas Cost", IDC_GAS_RATE_LIST, gasShown);
    // A row's numbers as the form holds them, where they are the row's own stored ones.
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowKept kept = KeptRowNumbers(o);
        const WindowRowKept stored = StoredRowNumbers(o);
        const auto row = [&judge](const CValueRule& rule, const std::optional<float>& number,
                                  const std::optional<float>& own) {
            if (number && own && SameSingle(*number, *own))
                judge(rule, *number);
        };
        row(HouseNumberRules::WindowArea(o), kept.area, stored.area);
        row(HouseNumberRules::UFactor(o, stored.area.value_or(0) > 0), kept.uFactor,
            stored.uFactor);
        row(HouseNumberRules::Shgc(o), kept.shgc, stored.shgc);
        row(HouseNumberRules::AirLeakage(o), kept.airLeakage, stored.airLeakage);
    }
    return lines;
}

void CInputView::NameRefusedStoredNumbers() {
    const int32_t id = houseRecordset->ID;
    if (id != namedHouseId) {
        namedHouseId = id;
        namedRefusals.clear();
    }
    std::string named;
    for (const std::string& line : RefusedStoredNumbers())
        if (namedRefusals.insert(line).second)
            named += line + "\n";
    if (named.empty())
        return;
    // After the house is on the screen, and before the user's next click or key.
    const std::string text =
        "Some numbers of house " + std::to_string(id) + " cannot be used as they are stored:\n\n" +
        named + "\nEach stays as stored until you change it; a calculation refuses it.";
    QTimer::singleShot(0, this, [text] { CPrompt::AppMessageBox(text); });
}

void CInputView::ShowWindowRow(int orientation, CShownRecord& shown) {
    const WindowRowIds& ids = windowRows.at(static_cast<size_t>(orientation));
    const CrsHouse& house = *houseRecordset;
    CrsWindowList rs;
    rs.Open();
    const bool found =
        rs.FindFirst("HouseID=" + std::to_string(house.ID) + " and Orientation=" +
                     SqlText(orientationNames[static_cast<size_t>(orientation)], false));
    auto* solarGain = Control<QComboBox>(ids.solarGain);
    auto* type = Control<QComboBox>(ids.typeList);
    std::optional<WindowRowValues>& stored = storedWindows.at(static_cast<size_t>(orientation));
    pickedWindows.at(static_cast<size_t>(orientation)).reset();
    std::optional<int32_t>& unlistedWindow = unlistedWindowIds.at(static_cast<size_t>(orientation));
    std::optional<int32_t>& unlistedSolarGain =
        unlistedSolarGainIds.at(static_cast<size_t>(orientation));
    unlistedWindow.reset();
    unlistedSolarGain.reset();
    if (!found) {
        stored.reset();
        for (int id : {ids.area, ids.uFactor, ids.shgc, ids.airLeakage})
            SetEditText(Control(id), "0.00");
        solarGain->setCurrentIndex(-1);
        type->setCurrentIndex(-1);
        rs.Close();
        return;
    }
    shown.AddRow(rs, windowColumns,
                 std::string(orientationNames[static_cast<size_t>(orientation)]) + " ");
    stored = WindowRowValues{rs.Area, rs.Ufactor, rs.SHGC, rs.Infiltration};
    const WindowRowTexts texts = stored->DisplayTexts(house.TotalFloorArea);
    SetEditText(Control(ids.area), texts.area);
    SetEditText(Control(ids.uFactor), texts.uFactor);
    SetEditText(Control(ids.shgc), texts.shgc);
    SetEditText(Control(ids.airLeakage), texts.airLeakage);

    // A control or window the library lacks shows no item, so that no other row's name stands
    // for it; the row keeps its ID.
    const int solarGainIndex = solarGain->findData(rs.SolarGainControl);
    solarGain->setCurrentIndex(solarGainIndex);
    if (solarGainIndex < 0)
        unlistedSolarGain = rs.SolarGainControl;
    // A negative ID stands for a window the user typed in.
    if (rs.WindowID < 0) {
        type->setCurrentIndex(0);
    } else {
        const int typeIndex = type->findText(
            QString::fromStdString(std::to_string(rs.WindowID) + ":"), Qt::MatchStartsWith);
        type->setCurrentIndex(typeIndex);
        if (typeIndex < 0)
            unlistedWindow = rs.WindowID;
    }
    rs.Close();
}

void CInputView::SetUnitLabels() {
    const auto setLabel = [this](int id, const std::string& text) {
        Control<QLabel>(id)->setText(QString::fromStdString(text));
    };
    setLabel(IDC_AREA_UNITS,
             theSettings.windowAreaAsPercent ? "%" : GetDisplayUnitLabel(AREA_QUANTITY));
    setLabel(IDC_UFACTOR_UNITS, GetDisplayUnitLabel(UFACTOR_QUANTITY));
    setLabel(IDC_AIR_LEAKAGE_UNITS, GetDisplayUnitLabel(AIR_LEAKAGE_QUANTITY));
    setLabel(IDC_FLOOR_AREA_UNITS, GetDisplayUnitLabel(AREA_QUANTITY));
    setLabel(IDC_TOTAL_AREA_UNITS, GetDisplayUnitLabel(AREA_QUANTITY));
}

void CInputView::ApplyTypeReadOnly() {
    for (size_t o = 0; o < windowRows.size(); ++o)
        ApplyTypeReadOnly(o);
}

void CInputView::ApplyTypeReadOnly(size_t orientation) {
    const WindowRowIds& ids = windowRows.at(orientation);
    const bool lockedRow =
        orientation >= 1 && orientation <= 3 && Control<QCheckBox>(IDC_WINDOW_LOCK)->isChecked();
    // A row without a library window is typed in, as "User defined".
    const bool readOnly = lockedRow || RowWindowID(orientation).has_value();
    Control<QLineEdit>(ids.uFactor)->setReadOnly(readOnly);
    Control<QLineEdit>(ids.shgc)->setReadOnly(readOnly);
}

std::string CInputView::ConvertWindowAreaText(const std::string& areaText, bool toSI) const {
    if (theSettings.windowAreaAsPercent) {
        int failed = 0;
        double value = HouseFloorArea() / 100.0 * ParseNumber(areaText, &failed);
        if (!toSI)
            value = ToDisplayUnits(value, AREA_QUANTITY, -1);
        return FormatFixed(value, 5);
    }
    return toSI ? DisplayTextToSI(areaText, AREA_QUANTITY) : areaText;
}

void CInputView::UpdateTotalWindowArea() {
    if (!OnRecord())
        return;
    // The areas a save stores, so that the stored total is their sum: in percent mode the
    // shares' areas, not the rounded shares.
    double sum = 0;
    for (int o : {0, 2, 1, 3, 4}) {
        const float area = RowValues(static_cast<size_t>(o)).area;
        // An area that would take the total beyond the column's range counts as no number; the
        // save refuses it.
        if (FitsSingle(sum + area))
            sum += area;
    }
    CrsHouse& house = *houseRecordset;
    house.TotalWindowArea = static_cast<float>(sum);
    SetEditText(Control(IDC_TOTAL_WINDOW_AREA),
                FormatShown(ToDisplayUnits(sum, AREA_QUANTITY, -1), 0));
    const float ratio = house.TotalFloorArea > 0 ? house.TotalWindowArea / house.TotalFloorArea : 0;
    Control<QLabel>(IDC_WINDOW_AREA_SHARE)
        ->setText(QString::fromStdString(
            FormatShown(ToDisplayUnits(ratio, PERCENT_QUANTITY, -1), 1) + "% of floor area"));
}

void CInputView::OnSelchangeHouseId() {
    auto* list = Control<QComboBox>(IDC_HOUSE_ID_LIST);
    const int index = list->currentIndex();
    if (index < 0)
        return;
    const auto showEntryOfHouseOnShow = [this, list] {
        // By the ID: the name on show may be an unsaved edit that the list does not hold.
        if (OnRecord())
            list->setCurrentIndex(
                list->findText(QString::fromStdString(std::to_string(houseRecordset->ID) + " - "),
                               Qt::MatchStartsWith));
    };
    // Cancel, or a save that was refused, leaves the list on the house the form keeps.
    if (!SaveIfModified()) {
        showEntryOfHouseOnShow();
        return;
    }
    // The entry is "ID - name"; the house is found by its ID, so any name matches.
    const std::string entry = list->itemText(index).toStdString();
    const size_t split = entry.find_first_of("-:");
    int failed = 0;
    const double id = ParseNumber(entry.substr(0, split), &failed);
    if (split == std::string::npos || failed || !houseRecordset ||
        !houseRecordset->FindID(static_cast<int32_t>(id))) {
        showEntryOfHouseOnShow();
        return;
    }
    recordModified = false;
    valueEdited = false;
    ShowCurrentRecord();
    TellChange();
}
